# The report service taking a day's upload from many accounts at once, over loopback, on
# SQLite and on a PostgreSQL the benchmark starts (as the tests do).
add_executable(report_bench ${CMAKE_CURRENT_LIST_DIR}/report_bench.cpp
               ${PROJECT_SOURCE_DIR}/tests/support/postgres_server.cpp)
target_include_directories(report_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUMORA_BENCH_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(report_bench PRIVATE lumora_report_core lumora_online benchmark::benchmark
                      PkgConfig::LUMORA_BENCH_HTTPLIB)
