# The History window over a year of stored days, and the export of that year (see README.md).
# It fills its database with the tests' generated year, so it is built with the tests.
if(TARGET lumora_testsupport)
  add_executable(history_bench ${CMAKE_CURRENT_LIST_DIR}/history_bench.cpp)
  target_link_libraries(history_bench PRIVATE lumora_app benchmark::benchmark)
  target_include_directories(history_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/support
                             ${CMAKE_BINARY_DIR}/tests/support)
  add_dependencies(history_bench lumora_template_database)
endif()
