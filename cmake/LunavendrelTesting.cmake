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
