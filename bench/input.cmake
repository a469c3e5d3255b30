# One keyboard probe against the X11 key-state source; needs an X server (see README.md).
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUMORA_BENCH_XTST REQUIRED IMPORTED_TARGET x11 xtst)
add_executable(input_bench ${CMAKE_CURRENT_LIST_DIR}/input_bench.cpp)
target_link_libraries(input_bench PRIVATE lumora_util PkgConfig::LUMORA_BENCH_XTST benchmark::benchmark_main)

# One probe against each backend of the desktop's idle time; starts the compositors and the
# stand-ins the idle tests use, so it is built with the tests.
if(TARGET lumora_idle_desktop)
add_executable(idle_bench ${CMAKE_CURRENT_LIST_DIR}/idle_bench.cpp)
target_link_libraries(idle_bench PRIVATE lumora_idle_desktop lumora_util benchmark::benchmark_main)
endif()
