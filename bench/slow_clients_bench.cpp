// What /health and an upload take while slow clients trickle: 0 or 200 connections, each
// from an address of its own and sending one byte of its request head every 5 s, opened
// again whenever the service closes it at its deadline (as an attacker would). The service
// runs with its defaults: 16 workers, 10 s for a request, 16 connections an address.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include "online/soap_message.h"
#include "report/account_numbers.h"
#include "report/report_server.h"
#include "report/report_store.h"

namespace {

using namespace lumora;
using namespace lumora::report;
using namespace std::chrono_literals;

// Half the service's 10 s for a request, so a connection is never silent for the whole of that
// time.
constexpr auto kTrickleInterval = 5s;
constexpr auto kProbeGap = 100ms;

// Opens a connection and sends the start of a request that is never finished. The caller owns the
// returned descriptor and must close it.
int slow_connection(int index, int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(0x7F010000u + 1 + static_cast<unsigned>(index));  // 127.1.0.x
  ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(static_cast<std::uint16_t>(port));
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server);
  // The head stops inside a header value, without the blank line that would end it. Each later "a"
  // only makes the value longer, so the service goes on waiting for the rest.
  const std::string head = "POST /soap HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
  ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
  return fd;
}

// The service, one account, and the tricklers around it.
class Setting {
 public:
  // Returns once the slow connections are open on the service's side, so the first probe already
  // meets them.
  explicit Setting(int slow) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("lumora-slow-bench-" + std::to_string(getpid()) + "-" + std::to_string(slow));
    std::filesystem::create_directories(folder);
    store_ = open_store((folder / "lumora-report.db").string());
    store_->migrate();
    account_ = random_account_number();
    store_->add_account(
        {account_, "user@example.org", "user", "01-Jan-2040", utc_now_text(), "127.0.0.1"});
    ServerOptions options;
    options.port = 0;
    server_ = std::make_unique<ReportServer>(options, *store_);
    server_->start_in_background();
    for (int i = 0; i < slow; ++i) sockets_.push_back(slow_connection(i, server_->port()));
    // Connecting succeeds before the service has taken a connection up, so its own count is
    // awaited. After 10 s the setup goes on with what there is, and the fewest_open counter shows
    // the shortage.
    const auto limit = std::chrono::steady_clock::now() + 10s;
    while (server_->open_connections() < static_cast<std::size_t>(slow) &&
           std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(1ms);
    }
    // Started last, because the thread uses the server and the socket list; from here until the
    // join it alone touches that list.
    trickler_ = std::thread([this] { trickle(); });
  }
  ~Setting() {
    // The thread must have ended before the sockets are closed, or it could send on a closed
    // descriptor or open new ones. The join may wait out one poll of 200 ms.
    stop_ = true;
    trickler_.join();
    for (const int fd : sockets_) ::close(fd);
  }
  int port() const { return server_->port(); }
  std::int64_t account() const { return account_; }
  std::size_t open_connections() const { return server_->open_connections(); }

 private:
  // A byte on every connection each interval; a connection the service closes is opened
  // again at once, so 200 are always there.
  void trickle() {
    // Rounds follow a fixed schedule: the interval is added to the planned time, not to the time a
    // round really ran, so delays do not add up.
    auto next_round = std::chrono::steady_clock::now() + kTrickleInterval;
    while (!stop_) {
      // Built anew on each pass, since a reconnect changes a descriptor; entry i always belongs to
      // socket i. With no slow clients the poll is just a 200 ms sleep, and its limit also bounds
      // how late a stop or a round is noticed.
      std::vector<pollfd> watched;
      for (const int fd : sockets_) watched.push_back({fd, POLLIN, 0});
      ::poll(watched.data(), watched.size(), 200);
      for (std::size_t i = 0; i < sockets_.size(); ++i) {
        if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char answer[512];
        // Bytes of an answer are thrown away and the socket is looked at again on the next pass.
        // Zero means that the service closed the connection and a negative result an error; both
        // lead to a new connection.
        if (::recv(sockets_[i], answer, sizeof answer, MSG_DONTWAIT) > 0) continue;
        ::close(sockets_[i]);
        // The same index gives the same local address again, so the number of addresses stays
        // constant.
        sockets_[i] = slow_connection(static_cast<int>(i), server_->port());
        ++reconnects_;
      }
      if (std::chrono::steady_clock::now() < next_round) continue;
      next_round += kTrickleInterval;
      // Without MSG_NOSIGNAL, a send to a connection the service has just closed would end the
      // program with SIGPIPE.
      for (const int fd : sockets_) ::send(fd, "a", 1, MSG_NOSIGNAL);
    }
  }

  // Declared before the server so that it is destroyed after it, as the server works on this
  // store.
  std::unique_ptr<ReportStore> store_;
  std::int64_t account_ = 0;
  std::unique_ptr<ReportServer> server_;
  std::vector<int> sockets_;
  std::atomic<bool> stop_{false};
  std::thread trickler_;

 public:
  std::atomic<int> reconnects_{0};
};

// Made once for each number of slow clients and kept to the end of the program, so the health and
// upload benchmarks with the same argument share one service.
Setting& setting(int slow) {
  static std::map<int, std::unique_ptr<Setting>> settings;
  auto& found = settings[slow];
  if (!found) found = std::make_unique<Setting>(slow);
  return *found;
}

// The probe gets a new client and the setting, and answers whether the reply was the expected one.
// Connecting is part of the time.
template <typename Probe>
void time_probes(benchmark::State& state, Probe probe) {
  Setting& s = setting(static_cast<int>(state.range(0)));
  double slowest = 0;
  std::size_t fewest_open = s.open_connections();
  for (auto _ : state) {
    // Read before the probe connects, so the probe's own connection does not hide a missing
    // trickler.
    fewest_open = std::min(fewest_open, s.open_connections());
    const auto begin = std::chrono::steady_clock::now();
    httplib::Client client("127.0.0.1", s.port());
    client.set_read_timeout(30, 0);
    if (!probe(client, s)) state.SkipWithError("a probe was not answered");
    // Taken before the pause below, which therefore does not count as probe time.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    slowest = std::max(slowest, seconds);
    state.SetIterationTime(seconds);
    // Spread over more than the 10 s deadline, so probes also meet the tricklers' reconnects.
    std::this_thread::sleep_for(kProbeGap);
  }
  state.counters["slowest_ms"] = slowest * 1000;
  state.counters["fewest_open"] = static_cast<double>(fewest_open);
  // Counted since the setting was made, not since this benchmark began: an upload run includes the
  // reconnects of the health run before it.
  state.counters["reconnects"] = static_cast<double>(s.reconnects_.load());
}

void BM_Health(benchmark::State& state) {
  time_probes(state, [](httplib::Client& client, Setting&) {
    const auto reply = client.Get("/health");
    return reply && reply->status == 200;
  });
}

void BM_Upload(benchmark::State& state) {
  // Kept outside the probe so that it goes on from one call to the next.
  int day = 0;
  time_probes(state, [&](httplib::Client& client, Setting& s) {
    const UsageRecord record{std::to_string(s.account()),
                             "desk7",
                             "user",
                             std::to_string(1 + day++ % 28) + "-Mar-2026",
                             "8:0",
                             "16:59",
                             420,
                             240,
                             510,
                             "480X120A30L120A60L120A30L60A420X"};
    const auto reply =
        client.Post("/soap", {{"SOAPAction", std::string(kSoapAction)}},
                    insert_version_elements(usage_record_message(record), 1, 0), "text/xml");
    return reply && usage_accepted(dodata_result(reply->body));
  });
}

// 120 probes of each, 100 ms apart: past two trickle periods and the 10 s deadline.
BENCHMARK(BM_Health)->Arg(0)->Arg(200)->Iterations(120)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_Upload)->Arg(0)->Arg(200)->Iterations(120)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
