# The engine's heartbeat in its steady seconds and in the seconds that save, a whole day of
# ticks, the recalculation and a schedule move (see README.md).
add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE lumora_engine benchmark::benchmark_main)
target_compile_definitions(engine_bench PRIVATE LUMORA_BENCH_BIN_DIR="${LUMORA_BIN_DIR}")
if(TARGET lumora_template_database)
  add_dependencies(engine_bench lumora_template_database)
endif()
