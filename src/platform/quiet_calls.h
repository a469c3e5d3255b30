#pragma once

#include <string>
#include <vector>

#include "platform/quiet_camera.h"
#include "platform/quiet_inhibitors.h"
#include "platform/quiet_microphone.h"
#include "platform/quiet_programs.h"
#include "platform/quiet_source.h"

namespace lumora {

// The user's calls and chosen programs, asked in this order: the microphone, the camera, an
// idle inhibitor of another program, a listed program. The first that holds gives the reason.
class CallQuiet final : public CallQuietSource {
 public:
  struct Places {
    std::string sound_server;  // libpulse's server text; empty: the user's own
    std::string system_bus;    // D-Bus address; empty: the machine's system bus
    std::string session_bus;   // D-Bus address; empty: the user's session bus
    std::string proc_root = "/proc";
    std::string dev_root = "/dev";
  };
  CallQuiet() : CallQuiet(Places{}) {}
  explicit CallQuiet(const Places& places);

  std::string call_reason(const std::vector<std::string>& listed_programs) override;

 private:
  MicrophoneQuiet microphone_;
  CameraQuiet camera_;
  IdleInhibitorQuiet inhibitors_;
  ListedProgramsQuiet programs_;
};

}  // namespace lumora
