#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lumora {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Keeps a session name safe as part of a file name ("localhost:10.0" and the like).
std::string file_name_part(const std::string& text) {
  std::string safe;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.';
    safe += plain ? c : '_';
  }
  return safe.empty() ? std::string("default") : safe;
}

// /tmp/lumora-<uid>, created private; refuses a folder someone else could have planted.
fs::path private_tmp_folder() {
  const fs::path folder = fs::path("/tmp") / ("lumora-" + std::to_string(getuid()));
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0) return {};
  if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 0077) != 0) return {};
  return folder;
}

}  // namespace

fs::path SingleInstance::lock_file_path() {
  std::string session = environment("XDG_SESSION_ID");
  if (session.empty()) session = environment("DISPLAY");
  const std::string name = "lumora-" + file_name_part(session) + ".lock";
  const std::string runtime = environment("XDG_RUNTIME_DIR");
  if (!runtime.empty() && fs::path(runtime).is_absolute()) return fs::path(runtime) / name;
  const fs::path folder = private_tmp_folder();
  return folder.empty() ? fs::path() : folder / name;
}

SingleInstance::SingleInstance(const fs::path& path) {
  if (path.empty()) {
    problem_ = "no private folder for the lock file could be made under /tmp";
    return;
  }
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    problem_ = "cannot open the lock file " + path.string() + ": " + std::strerror(errno);
    return;
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    owns_ = true;
  } else if (errno != EWOULDBLOCK) {
    problem_ = "cannot lock " + path.string() + ": " + std::strerror(errno);
  }
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace lumora
