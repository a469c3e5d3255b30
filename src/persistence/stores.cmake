# The settings and usage stores, the usage database and the debug log.
find_package(SQLiteCpp REQUIRED)

target_sources(lumora_persistence PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/settings_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usage_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usage_database.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clsLogWriter.cpp
)
target_link_libraries(lumora_persistence PUBLIC SQLiteCpp)

# The empty usage database lme.lmt is made from the schema at build time and placed beside
# the program, where the engine's first start copies it to lme.lml.
add_executable(lumora_make_template ${CMAKE_CURRENT_LIST_DIR}/make_template.cpp)
target_link_libraries(lumora_make_template PRIVATE SQLiteCpp)

set(LUMORA_TEMPLATE_DATABASE ${LUMORA_BIN_DIR}/lme.lmt)
set(LUMORA_TEMPLATE_SCHEMA ${CMAKE_CURRENT_LIST_DIR}/lme_schema.sql)
add_custom_command(
  OUTPUT ${LUMORA_TEMPLATE_DATABASE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMORA_BIN_DIR}
  COMMAND lumora_make_template ${LUMORA_TEMPLATE_SCHEMA} ${LUMORA_TEMPLATE_DATABASE}
  DEPENDS lumora_make_template ${LUMORA_TEMPLATE_SCHEMA}
  COMMENT "Making the empty usage database lme.lmt"
  VERBATIM)
add_custom_target(lumora_template_database ALL DEPENDS ${LUMORA_TEMPLATE_DATABASE})

# The read-only history of the stored days and their export as CSV.
target_sources(lumora_persistence PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/usage_history.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usage_csv.cpp
)
