// Slow clients: connections that send a byte now and then hold no worker, each has a deadline
// for its whole request, and one address may hold only so many.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "desktop_process.h"
#include "raw_connection.h"
#include "server_fixture.h"

namespace lumora::report::test {
namespace {

using namespace std::chrono_literals;

std::string status_line(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

const std::string kSlowHead = "POST /soap HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";

// Sends one more byte of the head on every connection each `interval`, until stopped.
class Trickle {
 public:
  Trickle(std::vector<std::unique_ptr<RawConnection>>& sockets, std::chrono::milliseconds interval)
      : thread_([this, &sockets, interval] {
          std::unique_lock lock(mutex_);
          while (!stop_) {
            for (auto& socket : sockets) socket->write("a");
            ++rounds_;
            changed_.notify_all();
            changed_.wait_for(lock, interval, [&] { return stop_; });
          }
        }) {}
  ~Trickle() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void wait_for_rounds(int rounds) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return rounds_ >= rounds; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int rounds_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

class SlowClientTest : public ServerTest {
 protected:
  void restart(std::chrono::milliseconds request_time_limit) {
    server.reset();
    options.request_time_limit = request_time_limit;
    start();
  }

  // Opens `count` connections, `per_address` from each of 127.0.1.1, 127.0.1.2, ..., each
  // with the start of a request head.
  std::vector<std::unique_ptr<RawConnection>> slow_connections(int count, int per_address) {
    std::vector<std::unique_ptr<RawConnection>> sockets;
    for (int i = 0; i < count; ++i) {
      const std::string from = "127.0.1." + std::to_string(1 + i / per_address);
      sockets.push_back(std::make_unique<RawConnection>(server->port(), from));
      EXPECT_TRUE(sockets.back()->write(kSlowHead));
    }
    return sockets;
  }

  bool server_holds(std::size_t connections) {
    return lumora::test::wait_until([&] { return server->open_connections() == connections; });
  }

  // A client that gives up after 5 s, which a server whose workers are all held would fail.
  std::unique_ptr<httplib::Client> impatient_client() {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    client->set_connection_timeout(5, 0);
    client->set_read_timeout(5, 0);
    client->set_write_timeout(5, 0);
    return client;
  }
};

// 200 connections each sending a byte of its head every second, from 200 addresses (so no
// per-address limit is what saves the service), well inside the per-read timeout of 5 s the
// HTTP library had: health and uploads are still answered while they trickle.
TEST_P(SlowClientTest, TwoHundredTricklingConnectionsLeaveHealthAndUploadsAnswered) {
  restart(std::chrono::milliseconds(120'000));
  const std::string account = sign_up();
  auto sockets = slow_connections(200, 1);
  ASSERT_TRUE(server_holds(200));
  Trickle trickle(sockets, 1s);
  trickle.wait_for_rounds(2);
  auto client = impatient_client();
  for (int probe = 0; probe < 3; ++probe) {
    SCOPED_TRACE("probe " + std::to_string(probe));
    const auto health = client->Get("/health");
    ASSERT_TRUE(health) << httplib::to_string(health.error());
    EXPECT_EQ(health->status, 200);
    const auto upload =
        client->Post("/soap", {{"SOAPAction", std::string(kSoapAction)}},
                     insert_version_elements(
                         usage_record_message(record(account, "5-Feb-2011", probe + 1)), 1, 0),
                     "text/xml");
    ASSERT_TRUE(upload) << httplib::to_string(upload.error());
    EXPECT_EQ(upload->status, 200);
    EXPECT_TRUE(usage_accepted(dodata_result(upload->body))) << upload->body;
  }
  EXPECT_EQ(store->count_days(), 1);
  // The probes' own connections close just after their answers.
  EXPECT_TRUE(server_holds(200)) << "the slow ones are still there, trickling";
}

// Slow heads are cut off at the request's deadline with 408, however often a byte comes.
TEST_P(SlowClientTest, ATricklingHeadIsAnsweredWithATimeoutAtItsDeadline) {
  restart(std::chrono::milliseconds(1'000));
  auto sockets = slow_connections(20, 1);
  Trickle trickle(sockets, 200ms);
  for (auto& socket : sockets) {
    EXPECT_EQ(status_line(socket->read_all()), "HTTP/1.1 408 Request Timeout");
  }
  EXPECT_TRUE(server_holds(0));
}

// One address holds at most its share of connections; the rest are turned away at once, other
// addresses are served, and the address may connect again once its connections close.
TEST_P(SlowClientTest, OneAddressHoldsOnlyItsShareOfConnections) {
  const int share = options.connections_per_address;
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < share; ++i) {
    held.push_back(std::make_unique<RawConnection>(server->port(), "127.0.2.1"));
    ASSERT_TRUE(held.back()->write(kSlowHead));
  }
  ASSERT_TRUE(server_holds(static_cast<std::size_t>(share)));
  for (int i = 0; i < 10; ++i) {
    RawConnection refused(server->port(), "127.0.2.1");
    EXPECT_EQ(status_line(refused.read_all()), "HTTP/1.1 503 Service Unavailable");
  }
  const auto health = impatient_client()->Get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  held.clear();
  ASSERT_TRUE(server_holds(0));
  RawConnection again(server->port(), "127.0.2.1");
  ASSERT_TRUE(again.write("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  EXPECT_EQ(status_line(again.read_all()), "HTTP/1.1 200 OK");
}

LUMORA_BOTH_STORES(SlowClientTest);

}  // namespace
}  // namespace lumora::report::test
