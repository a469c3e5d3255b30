# The first start of an installed copy: finding the template and filling the user's folder.
lumora_add_test(lumora_installed_template_tests
  SOURCES installed_template_test.cpp
  LIBS lumora_platform)

# The installed layout, checked by installing this very build tree into temporary prefixes.
lumora_add_test(lumora_install_tests
  SOURCES install_layout_test.cpp
  LIBS lumora_platform lumora_online
  LABELS install
  TIMEOUT 300)
find_program(LUMORA_RSVG_CONVERT rsvg-convert)
if(LUMORA_RSVG_CONVERT)
  set(lumora_png_icons 1)
else()
  set(lumora_png_icons 0)
endif()
target_compile_definitions(lumora_install_tests PRIVATE
  LUMORA_BUILD_DIR="${CMAKE_BINARY_DIR}"
  LUMORA_CMAKE_COMMAND="${CMAKE_COMMAND}"
  LUMORA_PNG_ICONS=${lumora_png_icons})
# What the install rules copy must exist before the test installs it.
add_dependencies(lumora_install_tests lumora lumora-transfer lumora_template_database lumora_icons lumora_docs)
