#pragma once

#include "online/http_transport.h"

namespace lumora {

// One POST with libcurl, http and https only, certificates verified, redirects not
// followed, within the limits. Returns the reply or throws HttpError.
HttpReply curl_post(const HttpRequest& request, const HttpLimits& limits);

}  // namespace lumora
