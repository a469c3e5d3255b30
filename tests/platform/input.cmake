# The key-state table, the evdev decoder, the key maps and the choice of source: no
# display or input device needed.
lumora_add_test(lumora_input_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/key_state_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/virtual_key_map_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/evdev_decoder_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_source_choice_test.cpp
  LIBS lumora_platform)

# The X11 source against a real Xvfb that each test starts and stops, typed at with xdotool,
# probed by the real keyboard probe.
lumora_add_test(lumora_x11_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/xvfb_server.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_state_x11_test.cpp
  LIBS lumora_platform lumora_util
  LABELS x11)
