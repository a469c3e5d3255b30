#pragma once

#include <filesystem>
#include <string>

namespace lumora::test {

// Saves what the X display shows (its root window) as a PNG file; true on success.
bool save_screenshot(const std::string& display, const std::filesystem::path& file);

}  // namespace lumora::test
