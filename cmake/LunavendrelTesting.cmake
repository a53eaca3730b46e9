# Every test runs headless (offscreen Qt) in a session of its own,
# tests/support/test_session.sh: scratch HOME, XDG and runtime folders, a
# private session bus with its own keyring and a private sound server. So a
# test started in any way (ctest in any build tree, an IDE, scripts/test)
# never reaches the developer's keyring, settings or data folder.
# The software rasterizer draws each window with one thread: ctest already
# runs a test per core, and a playing app's 60 frames a second on a thread per
# core each took over two cores of a busy machine.
set(LUNAVENDREL_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "QT_LOGGING_RULES=qt.qpa.*=false"
  "LC_ALL=C.UTF-8"
  "LP_NUM_THREADS=1")
set(LUNAVENDREL_TEST_SESSION ${PROJECT_SOURCE_DIR}/tests/support/test_session.sh)

# lunavendrel_add_session_test(<name> [NO_SOUND_SERVER] COMMAND <command> [<argument>...])
# Registers a test whose command runs in its own session; a command that names
# an executable target runs that target's file. NO_SOUND_SERVER leaves the
# session without a sound server, for tests of that case or with their own.
function(lunavendrel_add_session_test name)
  cmake_parse_arguments(T "NO_SOUND_SERVER" "" "COMMAND" ${ARGN})
  list(POP_FRONT T_COMMAND program)
  if(TARGET ${program})
    set(program $<TARGET_FILE:${program}>)
  endif()
  set(options)
  if(T_NO_SOUND_SERVER)
    list(APPEND options --no-sound-server)
  endif()
  add_test(NAME ${name} COMMAND ${LUNAVENDREL_TEST_SESSION} ${options} -- ${program} ${T_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${LUNAVENDREL_TEST_ENVIRONMENT}")
  set_property(GLOBAL APPEND PROPERTY LUNAVENDREL_SESSION_TESTS ${name})
endfunction()

# Stops the configuration when a test of <dir> or below was added with a bare
# add_test(), outside a session of its own.
function(lunavendrel_check_test_sessions dir)
  get_property(in_session GLOBAL PROPERTY LUNAVENDREL_SESSION_TESTS)
  get_directory_property(tests DIRECTORY ${dir} TESTS)
  foreach(test ${tests})
    if(NOT test IN_LIST in_session)
      message(FATAL_ERROR "The test ${test} (${dir}) runs outside a session of its own: "
        "add it with lunavendrel_add_session_test().")
    endif()
  endforeach()
  get_directory_property(subdirectories DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    lunavendrel_check_test_sessions(${subdirectory})
  endforeach()
endfunction()

# lunavendrel_add_test(<name> SOURCES <files...> LIBS <targets...>)
# Builds a Qt Test executable and registers it with CTest.
function(lunavendrel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    LUNAVENDREL_TEST_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    LUNAVENDREL_PACKAGE_RESOURCES_DIR="${LUNAVENDREL_PACKAGE_RESOURCES_DIR}")
  lunavendrel_add_session_test(${name} COMMAND ${name})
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
  lunavendrel_add_session_test(${name} COMMAND ${name} -import ${CMAKE_BINARY_DIR}/qml -input ${qml_dir})
endfunction()
