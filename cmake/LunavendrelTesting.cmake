# Every test runs headless: offscreen Qt, its own scratch HOME and runtime folder.
set(LUNAVENDREL_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "QT_LOGGING_RULES=qt.qpa.*=false"
  "LC_ALL=C.UTF-8")

# lunavendrel_add_test(<name> SOURCES <files...> LIBS <targets...>)
# Builds a Qt Test executable and registers it with CTest.
function(lunavendrel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    LUNAVENDREL_TEST_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    LUNAVENDREL_PACKAGE_RESOURCES_DIR="${LUNAVENDREL_PACKAGE_RESOURCES_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${LUNAVENDREL_TEST_ENVIRONMENT}")
endfunction()

# Adds every listed subdirectory that holds a CMakeLists.txt, so each folder of
# the tree can arrive on its own.
function(lunavendrel_add_present_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# lunavendrel_add_quick_test(<name> QML_DIR <dir> [SOURCES <files...>] [LIBS <targets...>])
# Builds a Qt Quick test runner with every QML module of the app and the test
# environment module, and registers it with CTest, headless. It runs each
# tst_*.qml file of <dir>; a test file imports Lunavendrel.Testing and makes a
# ScreenEnvironment (tests/support/ScreenEnvironment.h) for a scratch store,
# engine and services. SOURCES and LIBS add C++ of the test's own.
function(lunavendrel_add_quick_test name)
  cmake_parse_arguments(T "" "QML_DIR" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/support/QuickTestMain.cpp ${T_SOURCES})
  target_link_libraries(${name} PRIVATE lv_test_support lv_test_supportplugin lv_qml_plugins ${T_LIBS})
  target_compile_definitions(${name} PRIVATE LUNAVENDREL_QUICK_TEST_NAME="${name}")
  get_filename_component(qml_dir ${T_QML_DIR} ABSOLUTE)
  add_test(NAME ${name} COMMAND ${name} -import ${CMAKE_BINARY_DIR}/qml -input ${qml_dir})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${LUNAVENDREL_TEST_ENVIRONMENT}")
endfunction()
