# The key-state table, the evdev decoder, the key maps and the choice of source: no
# display or input device needed.
lumora_add_test(lumora_input_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/key_state_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/virtual_key_map_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/evdev_decoder_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_source_choice_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_state_evdev_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/idle_time_reader_test.cpp
  LIBS lumora_platform lumora_util)

# The X11 source against a real Xvfb that each test starts and stops, typed at with xdotool,
# probed by the real keyboard probe.
lumora_add_test(lumora_x11_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/xvfb_server.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_state_x11_test.cpp
  LIBS lumora_platform lumora_util
  LABELS x11)

# The desktop's idle time: the sources against stand-in services on a private bus and a
# stand-in compositor on a private socket, and the choice of source as one table (with a
# private Xvfb for its X11 rows).
enable_language(C)  # the generated Wayland protocol glue
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUMORA_IDLE_TEST_DEPS REQUIRED IMPORTED_TARGET libsystemd wayland-server wayland-client)
pkg_get_variable(LUMORA_TEST_WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
find_program(LUMORA_TEST_WAYLAND_SCANNER wayland-scanner REQUIRED)
set(LUMORA_TEST_WAYLAND_GENERATED ${CMAKE_BINARY_DIR}/generated/wayland-server)
file(MAKE_DIRECTORY ${LUMORA_TEST_WAYLAND_GENERATED})
add_custom_command(
  OUTPUT ${LUMORA_TEST_WAYLAND_GENERATED}/ext-idle-notify-v1-server-protocol.h
  COMMAND ${LUMORA_TEST_WAYLAND_SCANNER} server-header
          ${LUMORA_TEST_WAYLAND_PROTOCOLS_DIR}/staging/ext-idle-notify/ext-idle-notify-v1.xml
          ${LUMORA_TEST_WAYLAND_GENERATED}/ext-idle-notify-v1-server-protocol.h
  VERBATIM)
# KWin's fake-input protocol (Debian's plasma-wayland-protocols), to move KWin's pointer.
set(LUMORA_FAKE_INPUT_XML /usr/share/plasma-wayland-protocols/fake-input.xml)
add_custom_command(
  OUTPUT ${LUMORA_TEST_WAYLAND_GENERATED}/fake-input-client-protocol.h
         ${LUMORA_TEST_WAYLAND_GENERATED}/fake-input-protocol.c
  COMMAND ${LUMORA_TEST_WAYLAND_SCANNER} client-header ${LUMORA_FAKE_INPUT_XML}
          ${LUMORA_TEST_WAYLAND_GENERATED}/fake-input-client-protocol.h
  COMMAND ${LUMORA_TEST_WAYLAND_SCANNER} private-code ${LUMORA_FAKE_INPUT_XML}
          ${LUMORA_TEST_WAYLAND_GENERATED}/fake-input-protocol.c
  DEPENDS ${LUMORA_FAKE_INPUT_XML}
  VERBATIM)
add_library(lumora_idle_desktop STATIC
  ${CMAKE_CURRENT_LIST_DIR}/idle_desktop.cpp
  ${LUMORA_TEST_WAYLAND_GENERATED}/ext-idle-notify-v1-server-protocol.h
  ${LUMORA_TEST_WAYLAND_GENERATED}/fake-input-client-protocol.h
  ${LUMORA_TEST_WAYLAND_GENERATED}/fake-input-protocol.c)
target_include_directories(lumora_idle_desktop PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${LUMORA_TEST_WAYLAND_GENERATED})
# The protocol's interface tables come from lumora_platform.
target_link_libraries(lumora_idle_desktop PUBLIC lumora_testsupport lumora_platform PkgConfig::LUMORA_IDLE_TEST_DEPS)

lumora_add_test(lumora_idle_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/idle_source_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_source_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xvfb_server.cpp
  LIBS lumora_idle_desktop lumora_util
  LABELS idle)

# The idle sources against real compositors from Debian: headless mutter (GNOME's idle
# monitor, input through its remote-desktop interface) and KWin (ext-idle-notify-v1). Each
# test starts its own compositor on its own bus and socket (under a second here).
lumora_add_test(lumora_wayland_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/real_compositor_idle_test.cpp
  LIBS lumora_idle_desktop lumora_util
  LABELS wayland
  TIMEOUT 180)

# The quiet sources: full screen against a private Xvfb with Debian's openbox, and
# do-not-disturb against a notification server and a desktop portal standing in on a
# private bus.
lumora_add_test(lumora_quiet_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/quiet_source_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xvfb_server.cpp
  LIBS lumora_idle_desktop lumora_util
  LABELS x11)
