// The break sounds through the real libcanberra, against a PulseAudio server of the test's
// own with a null sink: nothing is loaded before the first sound, and the sound asked for
// reaches the server as a stream.
#include "platform/event_sound.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop_process.h"
#include "pulse_server.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool libcanberra_mapped() {
  return read_text("/proc/self/maps").find("libcanberra") != std::string::npos;
}

int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class EventSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.running()) << server_.reason();
    // This process is the sound's client: it finds the server as a program started
    // against it would.
    for (const std::string& setting : server_.client_environment()) {
      const auto equals = setting.find('=');
      ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
    // Every stream the server is asked for, as it announces them.
    events_ = spawn({"pactl", "subscribe"}, server_.client_environment(), events_file_);
    ASSERT_GT(events_, 0);
    // Subscribed once the server tells of another client coming.
    ASSERT_TRUE(wait_until([&] {
      server_.pactl({"info"});
      return read_text(events_file_).find("'new' on client") != std::string::npos;
    })) << "pactl subscribe did not start";
    before_ = count_of(read_text(events_file_), "'new' on sink-input");
  }
  void TearDown() override {
    if (events_ > 0) {
      ::kill(events_, SIGTERM);
      int status = 0;
      while (::waitpid(events_, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }
  int new_streams() { return count_of(read_text(events_file_), "'new' on sink-input") - before_; }

  const fs::path root_ = std::getenv("LUMORA_TEST_ROOT") ? std::getenv("LUMORA_TEST_ROOT") : "/tmp";
  PulseServer server_{root_ / "pulse"};
  const fs::path events_file_ = root_ / "pulse-events.txt";
  pid_t events_ = -1;
  int before_ = 0;
};

TEST_F(EventSoundTest, TheLibraryIsLoadedAtTheFirstSoundAndEachSoundReachesTheServer) {
  EventSound sound;
  EXPECT_FALSE(libcanberra_mapped()) << "made, but nothing asked for yet";

  sound.play("bell", "A break starts");
  ASSERT_TRUE(wait_until([&] { return new_streams() >= 1; })) << read_text(events_file_);
  EXPECT_TRUE(libcanberra_mapped());
  sound.play("complete", "The break is over");
  ASSERT_TRUE(wait_until([&] { return new_streams() >= 2; })) << read_text(events_file_);
}

}  // namespace
}  // namespace lumora::test
