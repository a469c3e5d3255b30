// A private application folder for a benchmark: the built lme.lmt under app/, and the two hive
// files beside it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/folders.h"

namespace lumora::bench {

// Makes the folder under the system's temporary folder; `name` tells whose it is.
inline std::filesystem::path make_bench_folder(const std::string& name) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / (name + ".XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a bench folder");
  const fs::path root = pattern;
  fs::create_directories(root / "app");
  fs::copy_file(fs::path(LUMORA_BENCH_BIN_DIR) / "lme.lmt", root / "app" / "lme.lmt");
  return root;
}

// The two hive files of a folder made by make_bench_folder.
inline HiveLocations bench_hives(const std::filesystem::path& root) {
  return {root / "user.reg", root / "system.reg"};
}

}  // namespace lumora::bench
