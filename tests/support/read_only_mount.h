#pragma once

// Makes one file read-only for this process, even for root, whom file modes do not stop: a
// read-only bind mount of the file over itself in a mount namespace of this process's own,
// so nothing outside the test sees it and it goes when the process ends.
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace lumora::test {

// Empty on success, else why it could not be done here (then the caller skips).
inline std::string make_read_only_in_private_namespace(const std::filesystem::path& file) {
  if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("private mounts: ") + std::strerror(errno);
  if (::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0)
    return std::string("bind mount: ") + std::strerror(errno);
  if (::mount(nullptr, file.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return std::string("read-only remount: ") + std::strerror(errno);
  return {};
}

}  // namespace lumora::test
