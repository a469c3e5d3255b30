# Key-state sources: X11 (XInput2 raw events), evdev and the desktop's idle time, and the
# choice between them.
enable_language(C)  # the generated Wayland protocol glue
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUMORA_INPUT_DEPS REQUIRED IMPORTED_TARGET x11 xi)
# libevdev is loaded at run time by the evdev source only; its headers give the calls' types.
pkg_check_modules(LUMORA_LIBEVDEV REQUIRED libevdev)
# sd-bus for the session-bus idle clocks: libsystemd is on every Debian system already.
pkg_check_modules(LUMORA_IDLE_DEPS REQUIRED IMPORTED_TARGET libsystemd wayland-client)
pkg_check_modules(LUMORA_WAYLAND_PROTOCOLS REQUIRED wayland-protocols)
pkg_get_variable(LUMORA_WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
find_program(LUMORA_WAYLAND_SCANNER wayland-scanner REQUIRED)

# The idle-notification protocol's client glue, generated from Debian's wayland-protocols.
set(LUMORA_IDLE_NOTIFY_XML ${LUMORA_WAYLAND_PROTOCOLS_DIR}/staging/ext-idle-notify/ext-idle-notify-v1.xml)
set(LUMORA_WAYLAND_GENERATED ${CMAKE_BINARY_DIR}/generated/wayland)
file(MAKE_DIRECTORY ${LUMORA_WAYLAND_GENERATED})
add_custom_command(
  OUTPUT ${LUMORA_WAYLAND_GENERATED}/ext-idle-notify-v1-client-protocol.h
         ${LUMORA_WAYLAND_GENERATED}/ext-idle-notify-v1-protocol.c
  COMMAND ${LUMORA_WAYLAND_SCANNER} client-header ${LUMORA_IDLE_NOTIFY_XML}
          ${LUMORA_WAYLAND_GENERATED}/ext-idle-notify-v1-client-protocol.h
  COMMAND ${LUMORA_WAYLAND_SCANNER} private-code ${LUMORA_IDLE_NOTIFY_XML}
          ${LUMORA_WAYLAND_GENERATED}/ext-idle-notify-v1-protocol.c
  DEPENDS ${LUMORA_IDLE_NOTIFY_XML}
  VERBATIM)

target_sources(lumora_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/key_state_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/virtual_key_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/evdev_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_state_evdev.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_state_x11.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_notices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/idle_time_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session_bus_query.cpp
  ${CMAKE_CURRENT_LIST_DIR}/idle_mutter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/idle_screensaver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/idle_ext_notify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_state_idle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_source_choice.cpp
  ${LUMORA_WAYLAND_GENERATED}/ext-idle-notify-v1-protocol.c
)
target_include_directories(lumora_platform PRIVATE ${LUMORA_WAYLAND_GENERATED} ${LUMORA_LIBEVDEV_INCLUDE_DIRS})
target_link_libraries(lumora_platform PRIVATE PkgConfig::LUMORA_INPUT_DEPS PkgConfig::LUMORA_IDLE_DEPS ${CMAKE_DL_LIBS})
