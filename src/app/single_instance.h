#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumora {

// One Lumora per logon session: an advisory lock (flock) on a lock file named for the
// session. The kernel drops the lock when the process ends, however it ends.
class SingleInstance {
 public:
  // Where the lock file lives: $XDG_RUNTIME_DIR when set, else a private per-user folder
  // under /tmp. The name carries XDG_SESSION_ID, else DISPLAY.
  static std::filesystem::path lock_file_path();
  // The places tried in turn: lock_file_path(), then the /tmp folder, then a private folder
  // under $XDG_CACHE_HOME that Lumora makes for itself, for when a folder before it was
  // planted by someone else or reached through a link.
  static std::vector<std::filesystem::path> lock_file_candidates();

  // Takes the lock in the first place of lock_file_candidates() that is sound.
  SingleInstance();
  // Tries to take the lock at `path` only; owns() tells whether it was taken.
  explicit SingleInstance(const std::filesystem::path& path);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this process holds the lock. False when another process holds it.
  bool owns() const { return owns_; }
  // True when no lock file could be used at all (then the caller decides); the reason is
  // in problem().
  bool failed() const { return !problem_.empty(); }
  const std::string& problem() const { return problem_; }
  // The lock file in use; empty when failed().
  const std::filesystem::path& path() const { return path_; }

 private:
  // Opens and locks the file; false (with the reason in problem_) when it is not a sound
  // lock file of this user.
  bool take(const std::filesystem::path& path);

  int fd_ = -1;
  bool owns_ = false;
  std::string problem_;
  std::filesystem::path path_;
};

}  // namespace lumora
