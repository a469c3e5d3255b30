#include "platform/quiet_camera.h"

#include <string_view>
#include <system_error>
#include <utility>

#include "platform/own_processes.h"

namespace lumora {

namespace {

// "/dev/video0", "/dev/video12": the kernel's video capture devices.
bool is_video_device(const std::string& target) {
  constexpr std::string_view kPrefix = "/dev/video";
  if (!target.starts_with(kPrefix) || target.size() == kPrefix.size()) return false;
  for (std::size_t at = kPrefix.size(); at < target.size(); ++at)
    if (target[at] < '0' || target[at] > '9') return false;
  return true;
}

bool holds_video_device(const std::filesystem::path& process) {
  std::error_code error;
  std::filesystem::directory_iterator descriptors(process / "fd", error);
  if (error) return false;
  for (const std::filesystem::directory_entry& descriptor : descriptors) {
    const std::filesystem::path target = std::filesystem::read_symlink(descriptor.path(), error);
    if (!error && is_video_device(target.string())) return true;
  }
  return false;
}

}  // namespace

CameraQuiet::CameraQuiet(std::filesystem::path proc_root, uid_t uid)
    : proc_root_(std::move(proc_root)), uid_(uid) {}

std::string CameraQuiet::quiet_reason() {
  if (any_own_process(proc_root_, uid_, holds_video_device)) return std::string(kCameraInUse);
  return {};
}

}  // namespace lumora
