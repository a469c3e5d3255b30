/*
 * Holds an advisory flock on a per-session file, so that a later start in the same session can
 * tell that another process is running. The default constructor walks the candidate paths and
 * hands each to take(), stopping at the first file that opens and passes the ownership checks,
 * even when its lock is already held. A lock won sets owns_; a lock held elsewhere leaves owns_
 * false and problem_ empty; an unusable file leaves its reason in problem_. The descriptor stays
 * open for the object's life, because closing it gives the lock up.
 */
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

// Session "3" gives "lumora-3.lock"; with no session id and DISPLAY ":0" it is "lumora-_0.lock",
// and with neither set "lumora-default.lock".
std::string lock_file_name() {
  std::string session = environment("XDG_SESSION_ID");
  if (session.empty()) session = environment("DISPLAY");
  return "lumora-" + file_name_part(session) + ".lock";
}

// A folder only this user can reach: a real folder (not a link), owned by this user, closed
// to group and others.
bool is_private_folder(const fs::path& folder) {
  struct stat info {};
  // lstat judges a link itself, not its target, so a link to a private folder fails S_ISDIR below.
  if (lstat(folder.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 0077) == 0;
}

// A private folder made here when missing; empty when what is there is not private.
fs::path made_private_folder(const fs::path& folder) {
  // EEXIST is no failure: the folder of an earlier run is used again, provided the check below
  // accepts it.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return is_private_folder(folder) ? folder : fs::path();
}

fs::path cache_home() {
  const std::string cache = environment("XDG_CACHE_HOME");
  if (!cache.empty() && fs::path(cache).is_absolute()) return cache;
  const std::string home = environment("HOME");
  if (!home.empty() && fs::path(home).is_absolute()) return fs::path(home) / ".cache";
  return {};
}

fs::path tmp_folder() { return fs::path("/tmp") / ("lumora-" + std::to_string(getuid())); }

}  // namespace

fs::path SingleInstance::lock_file_path() {
  const std::string runtime = environment("XDG_RUNTIME_DIR");
  if (!runtime.empty() && fs::path(runtime).is_absolute())
    return fs::path(runtime) / lock_file_name();
  const fs::path folder = made_private_folder(tmp_folder());
  return folder.empty() ? fs::path() : folder / lock_file_name();
}

std::vector<fs::path> SingleInstance::lock_file_candidates() {
  std::vector<fs::path> candidates;
  const std::string runtime = environment("XDG_RUNTIME_DIR");
  if (!runtime.empty() && fs::path(runtime).is_absolute() && is_private_folder(runtime))
    candidates.push_back(fs::path(runtime) / lock_file_name());
  if (const fs::path folder = made_private_folder(tmp_folder()); !folder.empty())
    candidates.push_back(folder / lock_file_name());
  if (const fs::path cache = cache_home(); !cache.empty()) {
    // The error can be dropped: without the cache folder the mkdir for "lumora-lock" fails too,
    // and the candidate is left out.
    std::error_code ignored;
    fs::create_directories(cache, ignored);
    if (const fs::path folder = made_private_folder(cache / "lumora-lock"); !folder.empty())
      candidates.push_back(folder / lock_file_name());
  }
  return candidates;
}

SingleInstance::SingleInstance() {
  std::string problems;
  for (const fs::path& candidate : lock_file_candidates()) {
    if (take(candidate)) {
      if (!problems.empty()) problem_.clear();
      return;
    }
    problems += (problems.empty() ? "" : "; ") + problem_;
  }
  problem_ = problems.empty()
                 ? "no private folder for the lock file could be made (XDG_RUNTIME_DIR, /tmp, "
                   "XDG_CACHE_HOME)"
                 : problems;
}

SingleInstance::SingleInstance(const fs::path& path) {
  if (path.empty()) {
    problem_ = "no private folder for the lock file could be made under /tmp";
    return;
  }
  take(path);
}

bool SingleInstance::take(const fs::path& path) {
  problem_.clear();
  // O_NOFOLLOW refuses a link in the file's place, and O_CLOEXEC keeps a program started from here
  // from inheriting the descriptor and holding the lock after this process ends.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    problem_ = "cannot open the lock file " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  // Someone else's file, or one with a second name elsewhere, could be held or removed by
  // them and would turn the check off unseen.
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid() ||
      info.st_nlink != 1) {
    problem_ = "the lock file " + path.string() + " is not a private file of this user";
    close(fd);
    return false;
  }
  // EWOULDBLOCK means another holder, which still counts as a usable file: returning true stops
  // the constructor from taking a free lock at the next candidate and running a second copy.
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    owns_ = true;
  } else if (errno != EWOULDBLOCK) {
    problem_ = "cannot lock " + path.string() + ": " + std::strerror(errno);
    close(fd);
    return false;
  }
  fd_ = fd;
  path_ = path;
  return true;
}

SingleInstance::~SingleInstance() {
  // The file itself stays: removing it would let a new start lock a fresh file of the same name
  // while another process still holds the old one.
  if (fd_ >= 0) close(fd_);
}

}  // namespace lumora
