/*
 * Sends one POST through libcurl and hands back the status and body, or throws HttpError. Each
 * call builds its own handle, header list and body buffer, and the owning pointers free the first
 * two on every way out, exceptions included. While the transfer runs, libcurl passes the reply
 * piece by piece to a callback that fills the buffer up to the caller's limit. Only the library's
 * global initialisation is shared between calls, and it has to come before the first handle.
 */
#include "transfer/curl_post.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace lumora {

namespace {

// If the initialisation throws, call_once leaves the flag unset, so the next request tries again.
void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw HttpError("the HTTP library could not be initialised");
    }
  });
}

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct BodySink {
  std::string body;
  std::size_t limit = 0;
  bool over_limit = false;
};

// With a limit of 10 and 8 bytes held, a piece of 2 is taken and one of 3 refused. The body never
// outgrows the limit, so the subtraction cannot wrap below zero.
std::size_t collect_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const std::size_t bytes = size * count;
  if (bytes > sink->limit - sink->body.size()) {
    sink->over_limit = true;
    return 0;  // makes libcurl end the transfer with a write error
  }
  sink->body.append(data, bytes);
  return bytes;
}

void check(CURLcode code, const char* what) {
  if (code != CURLE_OK) {
    throw HttpError(std::string(what) + ": " + curl_easy_strerror(code));
  }
}

}  // namespace

HttpReply curl_post(const HttpRequest& request, const HttpLimits& limits) {
  init_curl_once();
  if (!is_web_address(request.url)) {
    throw HttpError("only http and https addresses are used");
  }
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) throw HttpError("no HTTP handle");
  CURL* h = curl.get();

  std::unique_ptr<curl_slist, SlistDeleter> headers;
  auto add_header = [&headers](const std::string& line) {
    // On failure the append returns null and leaves the old list intact, still owned by headers.
    // On success it returns the head, usually the same pointer, so ownership is released first;
    // reset() alone would free the list just extended.
    curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
    if (!grown) throw HttpError("out of memory for the request headers");
    (void)headers.release();
    headers.reset(grown);
  };
  for (const HttpHeader& header : request.headers) add_header(header.name + ": " + header.value);
  // libcurl would otherwise wait for a "100 Continue" before sending a larger body.
  add_header("Expect:");

  BodySink sink;
  sink.limit = limits.max_reply_bytes;
  const long connect_ms = static_cast<long>(limits.connect_timeout.count());
  // libcurl's total time includes connecting, hence the sum: 5000 and 20000 give 25000.
  const long total_ms = static_cast<long>((limits.connect_timeout + limits.reply_timeout).count());

  char error_text[CURL_ERROR_SIZE] = {};
  check(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_text), "error buffer");
  check(curl_easy_setopt(h, CURLOPT_URL, request.url.c_str()), "address");
  check(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https"), "protocols");
  // A redirect therefore comes back as an ordinary reply with its 3xx status.
  check(curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L), "redirects");
  check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L), "certificate check");
  check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L), "host name check");
  check(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L), "signals");
  check(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connect_ms), "connect limit");
  check(curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, total_ms), "reply limit");
  // Stops early when the server announces too large a size; collect_body() covers replies that
  // announce none.
  check(curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(limits.max_reply_bytes)),
        "reply size limit");
  check(curl_easy_setopt(h, CURLOPT_POST, 1L), "method");
  // libcurl keeps this pointer without copying, so the request must stay unchanged until the
  // transfer ends. The explicit size lets the body contain zero bytes.
  check(curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data()), "body");
  check(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size())),
        "body size");
  check(curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get()), "headers");
  check(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect_body), "reply reader");
  check(curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink), "reply buffer");

  const CURLcode result = curl_easy_perform(h);
  // Tested before the general result, because a refusal by collect_body() would otherwise surface
  // as a mere write error.
  if (sink.over_limit || result == CURLE_FILESIZE_EXCEEDED) {
    throw HttpError("the reply is larger than " + std::to_string(limits.max_reply_bytes) +
                    " bytes");
  }
  if (result != CURLE_OK) {
    throw HttpError(error_text[0] != '\0' ? std::string(error_text)
                                          : std::string(curl_easy_strerror(result)));
  }
  HttpReply reply;
  // A status such as 404 or 500 is returned as a reply, not thrown; judging it is up to the
  // caller.
  check(curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply.status), "status");
  reply.body = std::move(sink.body);
  return reply;
}

}  // namespace lumora
