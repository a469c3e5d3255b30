#include "platform/own_processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace lumora {

namespace {

// Read with plain system calls: a scan reads a file or two of every process, and the
// streams' set-up would cost more than the reading.
bool is_process_folder_name(const char* name) {
  if (*name == '\0') return false;
  for (const char* c = name; *c != '\0'; ++c)
    if (*c < '0' || *c > '9') return false;
  return true;
}

// The real user of the process, from the "Uid:" line of its status file.
std::optional<uid_t> real_user_of(int proc, const char* process) {
  char path[64];
  const int length = std::snprintf(path, sizeof path, "%s/status", process);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return std::nullopt;
  const int file = openat(proc, path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  // The Uid line comes in the first lines, well within this.
  char text[2048];
  const ssize_t got = read(file, text, sizeof text - 1);
  close(file);
  if (got <= 0) return std::nullopt;
  const std::string_view status(text, static_cast<std::size_t>(got));
  const std::size_t at = status.starts_with("Uid:") ? 0 : status.find("\nUid:");
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t digits = status.find_first_not_of(" \t", at + (at == 0 ? 4 : 5));
  if (digits == std::string_view::npos) return std::nullopt;
  unsigned long long real = 0;
  const auto [end, error] =
      std::from_chars(status.data() + digits, status.data() + status.size(), real);
  if (error != std::errc() || end == status.data() + digits) return std::nullopt;
  return static_cast<uid_t>(real);
}

}  // namespace

bool any_own_process(const std::filesystem::path& proc_root, uid_t uid,
                     const std::function<bool(const std::filesystem::path&)>& visit) {
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(proc_root.c_str()), &closedir);
  if (!folder) return false;
  const int proc = dirfd(folder.get());
  while (const dirent* entry = readdir(folder.get())) {
    if (!is_process_folder_name(entry->d_name)) continue;
    // The folder belongs to the process's effective user: a cheap first sieve before the
    // status file, which the kernel writes out in full for every read.
    struct stat folder_status {};
    if (fstatat(proc, entry->d_name, &folder_status, 0) != 0 || folder_status.st_uid != uid)
      continue;
    if (real_user_of(proc, entry->d_name) != uid) continue;
    if (visit(proc_root / entry->d_name)) return true;
  }
  return false;
}

}  // namespace lumora
