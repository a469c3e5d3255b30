# Tests of the settings table, the usage database, its template and the debug log.
lumora_add_test(lumora_stores_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/settings_values_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/usage_values_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/usage_database_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/usage_history_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clsLogWriter_test.cpp
  LIBS lumora_persistence)
# The tests copy the template the build makes beside the program.
add_dependencies(lumora_stores_tests lumora_template_database)
