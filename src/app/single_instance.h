#pragma once

#include <filesystem>
#include <string>

namespace lumora {

// One Lumora per logon session: an advisory lock (flock) on a lock file named for the
// session. The kernel drops the lock when the process ends, however it ends.
class SingleInstance {
 public:
  // Where the lock file lives: $XDG_RUNTIME_DIR when set, else a private per-user folder
  // under /tmp. The name carries XDG_SESSION_ID, else DISPLAY.
  static std::filesystem::path lock_file_path();

  // Tries to take the lock at `path`; owns() tells whether it was taken.
  explicit SingleInstance(const std::filesystem::path& path = lock_file_path());
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this process holds the lock. False when another process holds it.
  bool owns() const { return owns_; }
  // True when the lock file could not be used at all (then the caller decides); the
  // reason is in problem().
  bool failed() const { return !problem_.empty(); }
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  bool owns_ = false;
  std::string problem_;
};

}  // namespace lumora
