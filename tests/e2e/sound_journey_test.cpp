// The real program and its break sounds, against a PulseAudio server of the test's own with
// a null sink: with the setting on, a sound as a break starts and one as it ends; with it
// off, libcanberra is never loaded; without the library, one line and breaks as ever.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "journey.h"
#include "pulse_server.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

constexpr int kMinute0948 = 9 * 60 + 48;  // the first Micro Pause of the 21-minute grid after 09:47
const std::string kNoLibrary = "lumora: no break sounds: libcanberra.so.0 could not be loaded";

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

int minute_of(const std::string& at) {
  return std::stoi(at.substr(0, 2)) * 60 + std::stoi(at.substr(3, 2));
}

// `pactl subscribe` against the server: every stream it is asked to play, as it announces it.
class StreamWatch {
 public:
  StreamWatch(const PulseServer& server, fs::path file) : file_(std::move(file)) {
    pid_ = spawn({"pactl", "subscribe"}, server.client_environment(), file_);
    // Subscribed once it tells of another client coming.
    ready_ = wait_until([&] {
      server.pactl({"info"});
      return read_text(file_).find("'new' on client") != std::string::npos;
    });
  }
  ~StreamWatch() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  StreamWatch(const StreamWatch&) = delete;
  StreamWatch& operator=(const StreamWatch&) = delete;

  bool ready() const { return ready_; }
  int streams() const { return count_of(read_text(file_), "'new' on sink-input"); }
  std::string text() const { return read_text(file_); }

 private:
  fs::path file_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

class SoundJourney : public Journey {
 protected:
  bool libcanberra_mapped() {
    return read_text("/proc/" + std::to_string(desk_->program()) + "/maps").find("libcanberra") !=
           std::string::npos;
  }
};

TEST_F(SoundJourney, SoundsWhenTheSettingIsOnAndNoLibraryWhenItIsOff) {
  struct Case {
    const char* name;
    const char* setting;  // break_sound in the user's hive; null: as the first run writes it
    bool library = true;  // false: libcanberra's file is hidden from the program
    bool sounds = false;  // asked for, at the start and the end
    bool loaded = false;  // libcanberra mapped once the break is over
  };
  const Case cases[] = {
      {.name = "off by default", .setting = nullptr},
      {.name = "on", .setting = "True", .sounds = true, .loaded = true},
      // Last: without a private mount here the case is skipped.
      {.name = "on, no libcanberra", .setting = "True", .library = false, .sounds = true},
  };
  const fs::path root = std::getenv("LUMORA_TEST_ROOT") ? std::getenv("LUMORA_TEST_ROOT") : "/tmp";
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "sound-" + std::to_string(++number);
    breaks_seen_.clear();
    break_showing_ = false;
    desk_ = std::make_unique<DesktopSession>(root / ("desktop-" + name));
    PulseServer server(root / ("pulse-" + name));
    ASSERT_TRUE(server.running()) << server.reason();
    StreamWatch watch(server, root / ("streams-" + name + ".txt"));
    ASSERT_TRUE(watch.ready()) << watch.text();
    const int streams_before = watch.streams();
    if (c.setting) write_settings({{"break_sound", c.setting}});
    if (!c.library) {
      const std::string file = fs::canonical("/usr/lib/x86_64-linux-gnu/libcanberra.so.0").string();
      desk_->set_launch_wrapper({"unshare", "-m", "--propagation", "private", "sh", "-c",
                                 "mount --bind /dev/null '" + file + "' && exec \"$0\" \"$@\""});
    }
    desk_->launch({local_epoch(2011, 2, 5, 9, 32), 40, "", false}, {kDebugSwitch},
                  server.client_environment());
    ASSERT_TRUE(wait_until([&] { return desk_->main_window().has_value() || !desk_->running(); }))
        << desk_->log_text();
    if (!c.library && !desk_->running() && desk_->log_text().find("mount") != std::string::npos)
      GTEST_SKIP() << "no private mount here: " << desk_->log_text();
    ASSERT_TRUE(desk_->running()) << desk_->log_text();
    EXPECT_FALSE(libcanberra_mapped()) << "nothing played yet";

    // The 09:48 Micro Pause is taken in full: the typist rests while its window shows.
    ASSERT_TRUE(drive([&] { return !debug_lines("iMinsOver").empty(); }, true))
        << desk_->log_text();
    const auto raised = debug_lines("Raising break");
    ASSERT_EQ(raised.size(), 1u) << desk_->log_text();
    EXPECT_EQ(minute_of(raised[0].second), kMinute0948);
    const auto sounds = debug_lines("Break sound ::");
    if (c.sounds) {
      ASSERT_EQ(sounds.size(), 2u) << desk_->log_text();
      EXPECT_EQ(sounds[0].first, "Break sound :: bell");
      EXPECT_EQ(minute_of(sounds[0].second), kMinute0948);
      EXPECT_EQ(sounds[1].first, "Break sound :: complete");
      EXPECT_EQ(minute_of(sounds[1].second), kMinute0948 + 1) << "a minute's break";
    } else {
      EXPECT_TRUE(sounds.empty()) << sounds[0].first;
    }
    if (c.loaded) {
      ASSERT_TRUE(wait_until([&] { return watch.streams() >= streams_before + 2; }))
          << watch.text();
    }
    if (!c.library) {
      ASSERT_TRUE(wait_until([&] {
        return desk_->log_text().find(kNoLibrary) != std::string::npos;
      })) << desk_->log_text();
    }
    EXPECT_EQ(libcanberra_mapped(), c.loaded);
    // The program beats on: its clock moves past the break.
    ASSERT_TRUE(drive_to_minute(kMinute0948 + 2, true)) << desk_->log_text();
    ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
    EXPECT_EQ(count_of(desk_->log_text(), kNoLibrary), c.library ? 0 : 1) << desk_->log_text();
    if (!c.loaded) {
      EXPECT_EQ(watch.streams(), streams_before) << watch.text();
    }
  }
}

}  // namespace
}  // namespace lumora::test
