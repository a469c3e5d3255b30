#pragma once

#include <filesystem>
#include <memory>

#include "online/http_transport.h"

namespace lumora {

// The program's transport: each exchange is one run of the small helper program
// lumora-transfer, which does the HTTP and TLS work with libcurl and ends. The program
// itself never loads libcurl or a TLS library: they would stay mapped for the whole day
// after the first upload, since TLS libraries cannot be unloaded, and a fault in them cannot
// take the program down with it.
class TransferProcessTransport final : public HttpTransport {
 public:
  explicit TransferProcessTransport(std::filesystem::path program, HttpLimits limits = {});
  // Throws HttpError when the helper cannot be started.
  std::unique_ptr<HttpExchange> start(const HttpRequest& request) override;

  const std::filesystem::path& program() const { return program_; }
  const HttpLimits& limits() const { return limits_; }

 private:
  std::filesystem::path program_;
  HttpLimits limits_;
};

// The helper of a program in program_folder: beside it (a build tree or a portable copy),
// else in <prefix>/libexec/lumora/ for a program in <prefix>/bin. The first place when
// neither holds it, so that the failure names where it was looked for.
std::filesystem::path find_transfer_program(const std::filesystem::path& program_folder);

}  // namespace lumora
