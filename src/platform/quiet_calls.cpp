/*
 * Asks the four detectors one after another and returns the first non-empty reason, so the later
 * ones are not queried once one holds.
 */
#include "platform/quiet_calls.h"

namespace lumora {

CallQuiet::CallQuiet(const Places& places)
    : microphone_(places.sound_server),
      camera_(places.proc_root, getuid(), places.dev_root),
      inhibitors_(places.system_bus, places.session_bus),
      programs_(places.proc_root) {}

std::string CallQuiet::call_reason(const std::vector<std::string>& listed_programs) {
  for (QuietSource* source :
       {static_cast<QuietSource*>(&microphone_), static_cast<QuietSource*>(&camera_),
        static_cast<QuietSource*>(&inhibitors_)}) {
    std::string reason = source->quiet_reason();
    if (!reason.empty()) return reason;
  }
  // Asked separately because this detector needs the caller's list; its answer, empty or not, is
  // final.
  return programs_.quiet_reason(listed_programs);
}

}  // namespace lumora
