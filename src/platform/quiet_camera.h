#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/quiet_source.h"

namespace lumora {

// Quiet while a process of the user holds a video device (/dev/video*) open: a call or a
// recording uses the camera. PipeWire holds the device itself while one of its camera nodes
// runs, and it is the user's process too. Only the user's own processes are looked at.
class CameraQuiet final : public QuietSource {
 public:
  // Reads the process tree at `proc_root` for the processes of `uid`.
  explicit CameraQuiet(std::filesystem::path proc_root = "/proc", uid_t uid = getuid());
  // kCameraInUse, or empty.
  std::string quiet_reason() override;

 private:
  std::filesystem::path proc_root_;
  uid_t uid_;
};

}  // namespace lumora
