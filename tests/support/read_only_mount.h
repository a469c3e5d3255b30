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

// Makes `folder` read-only for this process and the children it starts from now on: a
// read-only bind mount of the folder over itself in a mount namespace of this process's own.
// Empty on success, else why it could not be done here (then the caller skips).
inline std::string make_folder_read_only_for_children(const std::filesystem::path& folder) {
  return make_read_only_in_private_namespace(folder);
}

// Makes a folder made read-only by the calls above writable again, for this process and
// its children alike: the same bind mount, remounted read-write. Empty on success.
inline std::string make_writable_again(const std::filesystem::path& path) {
  if (::mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT, nullptr) != 0)
    return std::string("read-write remount: ") + std::strerror(errno);
  return {};
}

}  // namespace lumora::test
