// A private application folder for a benchmark: the built lme.lmt under app/, and the two hive
// files beside it, pointed at through the variables the program reads.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace lumora::bench {

// Makes the folder under the system's temporary folder; `name` tells whose it is.
inline std::filesystem::path make_bench_folder(const std::string& name) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / (name + ".XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a bench folder");
  const fs::path root = pattern;
  fs::create_directories(root / "app");
  fs::copy_file(fs::path(LUMORA_BENCH_BIN_DIR) / "lme.lmt", root / "app" / "lme.lmt");
  setenv("LUMORA_USER_HIVE", (root / "user.reg").c_str(), 1);
  setenv("LUMORA_SYSTEM_HIVE", (root / "system.reg").c_str(), 1);
  return root;
}

}  // namespace lumora::bench
