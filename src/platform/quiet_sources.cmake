# The quiet sources: the focused full-screen window (X11, through xcb) and the desktop's
# do-not-disturb (sd-bus, which the idle sources already link).
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUMORA_QUIET_DEPS REQUIRED IMPORTED_TARGET xcb libsystemd)
target_sources(lumora_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/quiet_fullscreen_x11.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quiet_do_not_disturb.cpp
)
target_link_libraries(lumora_platform PRIVATE PkgConfig::LUMORA_QUIET_DEPS)
