#pragma once

// A real lumora-report server on 127.0.0.1 over a fresh store, and the desktop program's own
// SOAP client to talk to it.
#include <httplib.h>

#include <memory>
#include <string>

#include "http_recorder.h"
#include "online/clsSOAP.h"
#include "online/http_transport.h"
#include "online/report_address.h"
#include "online/soap_message.h"
#include "online/transfer_process.h"
#include "report/report_server.h"
#include "store_backends.h"
#include "test_paths.h"
#include "util/clsFunctions.h"

namespace lumora::report::test {

class ServerTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    if (IsSkipped()) return;
    start();
  }

  void start() {
    options.host = "127.0.0.1";
    options.port = 0;
    server = std::make_unique<ReportServer>(options, *store);
    server->start_in_background();
  }

  std::string url(const std::string& path) const { return server->base_url() + path; }

  // What the desktop program's transport gets back for a message.
  std::string send(const std::string& message) {
    return clsSOAP(connectivity, transport, SoapVersion{1, 0})
        .f_web_soap_send(url("/soap"), message);
  }

  std::string sign_up(const std::string& logon = "anna") {
    return send(signup_message(logon, "anna@example.org"));
  }

  static UsageRecord record(const std::string& account, const std::string& date = "5-Feb-2011",
                            int usage = 3) {
    return {account, "desk7", "anna",      date, "8:0", "8:2", static_cast<std::int16_t>(usage),
            240,     5,       "480X3A957X"};
  }

  // The report address exactly as the desktop program builds it.
  std::string report_path(const std::string& account, const std::string& logon = "anna",
                          const std::string& stamp = "6-Feb-2011 9:7") {
    return report_address("/report", clsFunctions::f_encode(account), clsFunctions::f_encode(logon),
                          clsFunctions::f_encode(stamp));
  }

  httplib::Result get(const std::string& path) {
    httplib::Client client("127.0.0.1", server->port());
    return client.Get(path.c_str());
  }

  ServerOptions options;
  std::unique_ptr<ReportServer> server;
  lumora::test::FixedConnectivity connectivity{true};
  // The desktop program's own transport: each message one run of its transfer helper.
  TransferProcessTransport transport{lumora::test::kTransferProgram};
};

}  // namespace lumora::report::test
