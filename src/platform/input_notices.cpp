/*
 * Completes the lost and regained notices; the reason must end its own sentence, while the backend
 * name gets its full stop here.
 */
#include "platform/input_notices.h"

namespace lumora {

std::string idle_source_lost_notice(const std::string& reason) {
  return reason +
         " Lumora records every second as idle until the desktop's idle time can be read again.";
}

std::string idle_source_back_notice(const std::string& backend_name) {
  return "The desktop's idle time can be read again, from " + backend_name + ".";
}

}  // namespace lumora
