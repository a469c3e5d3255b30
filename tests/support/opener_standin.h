#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace lumora::test {

// A stand-in xdg-open put first on PATH: it writes the arguments it was given, separated
// by NUL bytes, to a file beside it. Restores PATH when it goes.
class OpenerStandIn {
 public:
  // `installed` false leaves the folder on PATH empty, so no opener can be found at all.
  explicit OpenerStandIn(bool installed = true) {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    folder_ = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) /
              ("opener-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(counter()++));
    std::filesystem::create_directories(folder_ / "bin");
    argv_file_ = folder_ / "argv";
    if (installed) {
      const auto script = folder_ / "bin" / "xdg-open";
      std::ofstream(script) << "#!/bin/sh\n"
                            << "ls /proc/$$/fd > '" << (folder_ / "fds").string() << "'\n"
                            << "printf '%s\\0' \"$@\" > '" << argv_file_.string() << ".part'\n"
                            << "mv '" << argv_file_.string() << ".part' '" << argv_file_.string()
                            << "'\n";
      std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    const char* path = std::getenv("PATH");
    saved_path_ = path ? path : "";
    const std::string new_path =
        installed ? (folder_ / "bin").string() + ":" + saved_path_ : (folder_ / "bin").string();
    setenv("PATH", new_path.c_str(), 1);
  }
  ~OpenerStandIn() {
    setenv("PATH", saved_path_.c_str(), 1);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  OpenerStandIn(const OpenerStandIn&) = delete;
  OpenerStandIn& operator=(const OpenerStandIn&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  // The descriptors the stand-in had open; read after received_arguments().
  std::vector<int> open_descriptors() const {
    std::ifstream in(folder_ / "fds");
    std::vector<int> descriptors;
    for (int fd; in >> fd;) descriptors.push_back(fd);
    return descriptors;
  }

  // The arguments the stand-in received. The opener runs detached, so this waits for its
  // file to appear; the limit only keeps a broken opener from hanging the test.
  std::optional<std::vector<std::string>> received_arguments() const {
    for (int tries = 0; tries < 3000 && !std::filesystem::exists(argv_file_); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(argv_file_, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream content;
    content << in.rdbuf();
    std::vector<std::string> arguments;
    std::string argument;
    for (const char c : content.str()) {
      if (c == '\0') {
        arguments.push_back(argument);
        argument.clear();
      } else {
        argument += c;
      }
    }
    return arguments;
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path folder_;
  std::filesystem::path argv_file_;
  std::string saved_path_;
};

}  // namespace lumora::test
