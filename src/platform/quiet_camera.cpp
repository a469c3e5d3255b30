/*
 * Finds out whether a camera is in use by reading where the open descriptors of the user's
 * processes point. quiet_reason first looks for a video device, then hands holds_video_device to
 * any_own_process, which stops at the first process that answers true. No result is kept, so each
 * call looks afresh.
 */
#include "platform/quiet_camera.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string_view>
#include <utility>

#include "platform/own_processes.h"

namespace lumora {

namespace {

using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;

// "video0", "video12": the kernel's video capture devices, by their name in /dev.
bool is_video_name(std::string_view name) {
  constexpr std::string_view kPrefix = "video";
  // A bare "video" must be refused here, since the digit loop would have nothing to reject.
  if (!name.starts_with(kPrefix) || name.size() == kPrefix.size()) return false;
  for (std::size_t at = kPrefix.size(); at < name.size(); ++at)
    if (name[at] < '0' || name[at] > '9') return false;
  return true;
}

bool any_video_device(const std::filesystem::path& dev_root) {
  const Folder devices(opendir(dev_root.c_str()), &closedir);
  if (!devices) return false;
  while (const dirent* entry = readdir(devices.get()))
    if (is_video_name(entry->d_name)) return true;
  return false;
}

bool holds_video_device(const std::filesystem::path& process) {
  const Folder descriptors(opendir((process / "fd").c_str()), &closedir);
  if (!descriptors) return false;
  const int folder = dirfd(descriptors.get());
  // Links are matched against the real /dev/, whatever dev_root_ is: "/dev/video0" leaves
  // "video0", which passes.
  constexpr std::string_view kDev = "/dev/";
  char target[64];
  while (const dirent* entry = readdir(descriptors.get())) {
    if (entry->d_name[0] == '.') continue;
    const ssize_t length = readlinkat(folder, entry->d_name, target, sizeof target);
    // readlinkat cuts a long target silently and adds no terminating zero, so a filled buffer is
    // skipped as possibly cut.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) continue;
    const std::string_view file(target, static_cast<std::size_t>(length));
    if (file.starts_with(kDev) && is_video_name(file.substr(kDev.size()))) return true;
  }
  return false;
}

}  // namespace

CameraQuiet::CameraQuiet(std::filesystem::path proc_root, uid_t uid, std::filesystem::path dev_root)
    : proc_root_(std::move(proc_root)), uid_(uid), dev_root_(std::move(dev_root)) {}

std::string CameraQuiet::quiet_reason() {
  // A machine without a video device needs no look at the processes.
  if (!any_video_device(dev_root_)) return {};
  if (any_own_process(proc_root_, uid_, holds_video_device)) return std::string(kCameraInUse);
  return {};
}

}  // namespace lumora
