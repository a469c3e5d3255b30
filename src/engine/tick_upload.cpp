// clsLumora: the tick's moment for the hourly upload of online reporting.
#include "engine/clsLumora.h"

namespace lumora {

// Online reporting is not wired into the tick yet; the upload moment does nothing.
void clsLumora::tick_upload_moment() {}

}  // namespace lumora
