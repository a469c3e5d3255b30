# The heartbeat while the hourly upload is under way: a service that trickles its answer,
# and one that answers at once (see README.md).
add_executable(upload_bench ${CMAKE_CURRENT_LIST_DIR}/upload_bench.cpp)
target_link_libraries(upload_bench PRIVATE lumora_engine lumora_testsupport benchmark::benchmark_main)
target_compile_definitions(upload_bench PRIVATE LUMORA_BENCH_BIN_DIR="${LUMORA_BIN_DIR}")
add_dependencies(upload_bench lumora-transfer)
if(TARGET lumora_template_database)
  add_dependencies(upload_bench lumora_template_database)
endif()
