# Saving and loading one value in a hive of a realistic size.
add_executable(registry_bench ${CMAKE_CURRENT_LIST_DIR}/registry_bench.cpp)
target_link_libraries(registry_bench PRIVATE lumora_persistence benchmark::benchmark)
