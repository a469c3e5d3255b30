# lumora_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>]
#                 [TIMEOUT <seconds>] [NO_MAIN] [PROCESSORS <n>])
#
# NO_MAIN: the sources bring their own main (window tests that create a QApplication).
# PROCESSORS: each test counts as <n> of the tests `ctest -j` runs at once (tests of the
#         whole program: its own X server and desktop services beside the program). CTest
#         runs a test that counts for more than -j alone, so a small machine still runs it.
#
# <name> is <folder>_<topic>_test, after the folder of tests/ that defines it
# (app_window_test in tests/app/).
#
# Builds one GoogleTest executable and registers each of its tests with CTest. Every test
# runs through tests/support/isolated, which gives it a fresh temporary HOME,
# XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME, so no test sees the user's own
# settings or another test's files.
set(LUMORA_TEST_WRAPPER ${CMAKE_CURRENT_LIST_DIR}/../tests/support/isolated)

function(lumora_add_test name)
  cmake_parse_arguments(ARG "NO_MAIN" "TIMEOUT;PROCESSORS" "SOURCES;LIBS;LABELS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    # SERIAL is gone: a test of the whole program runs beside others with PROCESSORS 2.
    message(FATAL_ERROR "lumora_add_test(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(NOT name MATCHES "^${folder}_[a-z0-9_]+_test$")
    message(FATAL_ERROR "Test program ${name} in tests/${folder}/: name it ${folder}_<topic>_test")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} lumora_testsupport)
  if(NOT ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${LUMORA_TEST_WRAPPER})
  # Every exchange with a web service, in tests too, is a run of the real transfer helper.
  if(TARGET lumora-transfer)
    add_dependencies(${name} lumora-transfer)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(NOT ARG_PROCESSORS)
    set(ARG_PROCESSORS 1)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    # LABELS last: a program without labels passes an empty value, which must not take the
    # next property's name as its own.
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} PROCESSORS ${ARG_PROCESSORS} LABELS "${ARG_LABELS}")
endfunction()
