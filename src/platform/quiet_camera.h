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
  // Reads the process tree at `proc_root` for the processes of `uid`, once `dev_root` (/dev,
  // or a folder of a test's own) has a video device at all.
  explicit CameraQuiet(std::filesystem::path proc_root = "/proc", uid_t uid = getuid(),
                       std::filesystem::path dev_root = "/dev");
  // kCameraInUse, or empty.
  std::string quiet_reason() override;

 private:
  std::filesystem::path proc_root_;
  uid_t uid_;
  std::filesystem::path dev_root_;
};

}  // namespace lumora
