// clsLumora: the tick's moment for the hourly upload of online reporting.
#include "engine/clsLumora.h"

namespace lumora {

// Every tick takes the answers of an upload under way. Once an hour for a signed-up user
// (every odd minute for client 73) the day's row is saved first so the upload sends it as
// of now.
void clsLumora::tick_upload_moment() {
  web_upload_collect();
  if (!web_upload_due()) return;
  usage_database_save();
  web_upload();
}

}  // namespace lumora
