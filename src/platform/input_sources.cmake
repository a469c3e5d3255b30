# Key-state sources: X11 (XInput2 raw events) and evdev, and the choice between them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUMORA_INPUT_DEPS REQUIRED IMPORTED_TARGET x11 xi libevdev)

target_sources(lumora_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/key_state_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/virtual_key_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/evdev_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_state_evdev.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_state_x11.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_source_choice.cpp
)
target_link_libraries(lumora_platform PRIVATE PkgConfig::LUMORA_INPUT_DEPS)
