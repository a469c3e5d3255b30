# The bare Qt tray program that footprint.sh measures side by side with lumora (see README.md).
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(bare_tray ${CMAKE_CURRENT_LIST_DIR}/bare_tray.cpp)
target_link_libraries(bare_tray PRIVATE Qt6::Widgets)
set_target_properties(bare_tray PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
