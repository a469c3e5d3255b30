// The channel a second start uses to ask the running program for its window: real Unix
// sockets, read by the channel as the event loop reports them.
#include "app/single_instance_channel.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "socket_peer.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path scratch(const std::string& name) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  const fs::path folder = fs::path(root ? root : fs::temp_directory_path().string()) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  return folder;
}

// Runs the event loop until `done` holds; the limit only keeps a fault from hanging the run.
bool run_events_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

class SingleInstanceChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch("channel");
    path_ = folder_ / "lumora-test.socket";
  }

  // A channel that counts the requests for the window. Its peers have a minute by default,
  // so that no peer of a test is dropped before the test says so, however busy the machine.
  std::unique_ptr<SingleInstanceChannel> listening_channel(
      std::chrono::milliseconds peer_deadline = 60s) {
    auto channel = std::make_unique<SingleInstanceChannel>(path_, peer_deadline);
    EXPECT_TRUE(channel->listening()) << channel->problem();
    QObject::connect(channel.get(), &SingleInstanceChannel::show_requested, [this] { ++shown_; });
    return channel;
  }

  fs::path folder_;
  fs::path path_;
  int shown_ = 0;
};

TEST_F(SingleInstanceChannelTest, TheSocketSitsBesideTheLockAndOnlyItsOwnerMayOpenIt) {
  EXPECT_EQ(channel_path("/run/user/1000/lumora-c2.lock"), "/run/user/1000/lumora-c2.socket");
  EXPECT_EQ(channel_path("/tmp/lumora-0/lumora-_7.0.lock"), "/tmp/lumora-0/lumora-_7.0.socket");
  EXPECT_EQ(channel_path(""), "");
  const auto channel = listening_channel();
  struct stat info {};
  ASSERT_EQ(lstat(path_.c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SingleInstanceChannelTest, OnlyTheExactRequestAsksForTheWindow) {
  const auto channel = listening_channel();
  const struct {
    const char* name;
    std::string bytes;
    int shows;
  } cases[] = {
      {"the request", "show", 1},
      {"nothing", "", 0},
      {"a part of it", "sho", 0},
      {"another case", "SHOW", 0},
      {"with a line end", "show\n", 0},
      {"a longer word", "shown", 0},
      {"twice", "showshow", 0},
      {"a blank before it", " show", 0},
      {"with a zero byte", std::string("show\0", 5), 0},
      {"a flood", std::string(1 << 20, 's'), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shown_ = 0;
    SocketPeer client(path_);
    ASSERT_TRUE(client.connected());
    client.send_and_finish(c.bytes);
    ASSERT_TRUE(run_events_until([&] { return client.closed_by_other_end(); }));
    EXPECT_EQ(shown_, c.shows);
  }
}

TEST_F(SingleInstanceChannelTest, ASilentPeerHoldsNothingUpAndIsDroppedAfterItsDeadline) {
  {
    const auto channel = listening_channel();
    SocketPeer silent(path_);
    ASSERT_TRUE(silent.connected());
    EXPECT_EQ(send_show_request(path_), std::nullopt);
    ASSERT_TRUE(run_events_until([&] { return shown_ == 1; }));
    EXPECT_FALSE(silent.closed_by_other_end());
  }
  const auto channel = listening_channel(100ms);
  SocketPeer silent(path_);
  ASSERT_TRUE(silent.connected());
  EXPECT_TRUE(run_events_until([&] { return silent.closed_by_other_end(); }));
  EXPECT_EQ(channel->peer_count(), 0);
  EXPECT_EQ(shown_, 1);
}

TEST_F(SingleInstanceChannelTest, PeersBeyondTheLimitAreTurnedAwayAtOnce) {
  const auto channel = listening_channel();
  std::vector<std::unique_ptr<SocketPeer>> silent;
  for (int i = 1; i <= SingleInstanceChannel::kPeerLimit; ++i) {
    silent.push_back(std::make_unique<SocketPeer>(path_));
    ASSERT_TRUE(silent.back()->connected());
    ASSERT_TRUE(run_events_until([&] { return channel->peer_count() == i; }));
  }
  SocketPeer one_more(path_);
  ASSERT_TRUE(one_more.connected());
  one_more.send_and_finish("show");
  EXPECT_TRUE(run_events_until([&] { return one_more.closed_by_other_end(); }));
  EXPECT_EQ(shown_, 0);
  for (const auto& peer : silent) EXPECT_FALSE(peer->closed_by_other_end());
  // Once they have gone, a request gets through again.
  silent.clear();
  ASSERT_TRUE(run_events_until([&] { return channel->peer_count() == 0; }));
  EXPECT_EQ(send_show_request(path_), std::nullopt);
  EXPECT_TRUE(run_events_until([&] { return shown_ == 1; }));
}

TEST_F(SingleInstanceChannelTest, ASocketLeftByAnEarlierRunIsReplacedAnythingElseIsLeftAlone) {
  {
    // An earlier run that ended hard left its socket, with no one listening.
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(stale);
    EXPECT_NE(send_show_request(path_), std::nullopt) << "nobody listens at a stale socket";
    const auto channel = listening_channel();
    EXPECT_EQ(send_show_request(path_), std::nullopt);
    ASSERT_TRUE(run_events_until([&] { return shown_ == 1; }));
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(path_))) << "the channel removes its socket";

  std::ofstream(path_) << "not a socket";
  SingleInstanceChannel channel(path_);
  EXPECT_FALSE(channel.listening());
  EXPECT_NE(channel.problem().find(path_.string()), std::string::npos) << channel.problem();
  std::ifstream in(path_);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a socket");
}

TEST_F(SingleInstanceChannelTest, WithNoChannelTheSecondStartSaysWhyAtOnce) {
  const auto problem = send_show_request(path_);
  ASSERT_NE(problem, std::nullopt);
  EXPECT_NE(problem->find(path_.string()), std::string::npos) << *problem;
  EXPECT_NE(problem->find(std::strerror(ENOENT)), std::string::npos) << *problem;
  const fs::path too_long = folder_ / (std::string(120, 'x') + ".socket");
  EXPECT_NE(send_show_request(too_long), std::nullopt);
  SingleInstanceChannel channel(too_long);
  EXPECT_FALSE(channel.listening());
  EXPECT_NE(channel.problem().find("too long"), std::string::npos) << channel.problem();
}

// Runs `work` in a child process as the user nobody; answers its exit status.
int as_another_user(const std::function<int()>& work, const std::function<void()>& meanwhile) {
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
    _exit(work());
  }
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    meanwhile();
    std::this_thread::sleep_for(2ms);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

TEST_F(SingleInstanceChannelTest, AnotherUserCanNeitherAskForTheWindowNorPoseAsTheChannel) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  // A folder and a socket open to everyone, so only the check of the peer stands in the way
  // (the test's own folder lies in one only its user may enter).
  char open_folder[] = "/tmp/lumora-channel-XXXXXX";
  ASSERT_NE(mkdtemp(open_folder), nullptr);
  const struct Removal {
    fs::path folder;
    ~Removal() { fs::remove_all(folder); }
  } removal{open_folder};
  fs::permissions(open_folder, fs::perms::all);
  path_ = fs::path(open_folder) / "lumora-test.socket";
  {
    const auto channel = listening_channel();
    fs::permissions(path_, fs::perms::all);
    const int status = as_another_user(
        [&] {
          SocketPeer client(path_);
          if (!client.connected()) return 1;
          client.send_and_finish("show");
          for (int i = 0; i < 10000; ++i) {
            if (client.closed_by_other_end()) return 0;
            usleep(1000);
          }
          return 2;
        },
        [] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    EXPECT_EQ(status, 0) << "1: could not connect, 2: never closed";
    EXPECT_EQ(shown_, 0);
  }

  // A socket another user listens on gets no request from this one.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  bool asked = false;
  std::optional<std::string> refusal;
  const int status = as_another_user(
      [&] {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return 1;
        chmod(path_.c_str(), 0666);
        listen(fd, 1);
        if (write(ready[1], "r", 1) != 1) return 4;
        const int peer = accept(fd, nullptr, nullptr);
        char bytes[8] = {};
        const ssize_t got = recv(peer, bytes, sizeof(bytes), 0);
        return got == 0 ? 0 : 3;  // closed without a word
      },
      [&] {
        pollfd entry{ready[0], POLLIN, 0};
        if (asked || poll(&entry, 1, 0) <= 0) return;
        asked = true;
        refusal = send_show_request(path_);
      });
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(status, 0) << "1: could not listen, 3: the request was sent";
  ASSERT_TRUE(refusal.has_value());
  EXPECT_NE(refusal->find("another user"), std::string::npos) << *refusal;
}

}  // namespace
}  // namespace lumora::test
