// Several processes at one hive: a writer killed at any moment, and writers side by side.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "persistence/clsRegistry.h"
#include "persistence/registry_hive.h"
#include "registry_test_folder.h"

namespace lumora {
namespace {

constexpr const char* kApp = "Quarnel\\Lumora";
// The endless writer cycles through these 40 names, so a long run overwrites its own saves: save
// 43 goes to value_3 again.
constexpr int kValues = 40;

std::string value_name(int i) { return "value_" + std::to_string(i); }

// Every value of the Configuration section, read the way the program reads them.
std::map<std::string, std::string> stored_values(const test::RegistryFolder& folder) {
  std::map<std::string, std::string> values;
  clsRegistry registry(folder.hives());
  for (int i = 0; i < kValues; ++i) {
    // A value that is missing still gets an entry, holding the default passed here, so every map
    // has all 40 names and before.at() in the kill test finds each one.
    values[value_name(i)] =
        registry.GetStringSetting(HKEY_CURRENT_USER, kApp, "Configuration", value_name(i), "");
  }
  return values;
}

// Runs body in a child process that ends with status 0 when body returns normally.
template <typename Body>
pid_t start_child(Body body) {
  const pid_t child = ::fork();
  // The child works on a copy of the parent's memory, so its results reach the parent only through
  // files, pipes and the exit status. It leaves through _exit: returning into the test would run
  // the destructor of RegistryFolder here and delete the folder the parent still uses.
  if (child == 0) {
    int status = 0;
    try {
      body();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "child failed: %s\n", error.what());
      status = 1;
    }
    ::_exit(status);
  }
  return child;
}

int wait_for(pid_t child) {
  // Blocks until the child has ended and reaps it. The result is the raw waitpid status, to be
  // taken apart with WIFSIGNALED, WIFEXITED or WEXITSTATUS, not an exit code.
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

std::vector<std::string> temporary_files(const test::RegistryFolder& folder) {
  std::vector<std::string> names;
  for (const auto& name : folder.file_names()) {
    if (name.find(".tmp.") != std::string::npos) names.push_back(name);
  }
  return names;
}

TEST(RegistryProcesses, WriterKilledAtAnyMomentLeavesAWholeHive) {
  test::RegistryFolder folder;
  clsRegistry registry(folder.hives());
  // With a text under every name from the start, a value lost in round 0 shows up too: it no
  // longer reads "old" and does not begin with the round's prefix either.
  for (int i = 0; i < kValues; ++i) {
    registry.SaveStringSetting(HKEY_CURRENT_USER, kApp, "Configuration", value_name(i), "old");
  }
  // The fixed seed repeats the same delays on each run; where exactly a kill lands still depends
  // on scheduling.
  std::mt19937 random(20110205);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::map<std::string, std::string> before = stored_values(folder);
    // The word after the number keeps rounds apart: "round 1 save " is not the start of "round 10
    // save 5".
    const std::string fresh = "round " + std::to_string(round) + " save ";
    // No byte is ever sent through this pipe. The parent waits for end of file, which comes once
    // the child closes the last write end after its first save.
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t writer = start_child([&] {
      ::close(started[0]);
      clsRegistry child_registry(folder.hives());
      for (long n = 0;; ++n) {
        // Name and length both change with n: save 100 goes to value_20 (100 % 40) with 3 dashes
        // (100 % 97), while save 96 went to value_16 with 96 dashes.
        child_registry.SaveStringSetting(HKEY_CURRENT_USER, kApp, "Configuration",
                                         value_name(static_cast<int>(n % kValues)),
                                         fresh + std::to_string(n) + std::string(n % 97, '-'));
        // Closed once only, since a later close of the same number could hit a file opened under
        // it in the meantime.
        if (n == 0) ::close(started[1]);
      }
    });
    ::close(started[1]);
    // The parent's own copy of the write end had to be closed first, or this read would wait
    // forever.
    char ignored;
    ASSERT_EQ(::read(started[0], &ignored, 1), 0);  // the first save is done
    ::close(started[0]);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
    ::kill(writer, SIGKILL);
    const int status = wait_for(writer);
    // A writer that ended by itself, for example with status 1 after an exception, stops the test
    // here, so the checks below concern a writer that was really cut off.
    ASSERT_TRUE(WIFSIGNALED(status));

    // The file parses, and each value is either what it was or one of this round's texts.
    ASSERT_NO_THROW(HiveFile(folder.user_hive(), "HKEY_CURRENT_USER", 0600).read());
    const std::map<std::string, std::string> after = stored_values(folder);
    int changed = 0;
    for (const auto& [name, text] : after) {
      if (text == before.at(name)) continue;
      ++changed;
      // Searching back from position 0 tries only the start of the text, so 0 means that it begins
      // with fresh.
      EXPECT_EQ(text.rfind(fresh, 0), 0u) << name << " = " << text;
    }
    // Save 0 was complete before the kill, so at least value_0 must hold a text of this round.
    EXPECT_GE(changed, 1);
    // The save that was cut off may leave one file. Leftovers must not add up, because each
    // round's first save completes and has to clear what the round before left.
    EXPECT_LE(temporary_files(folder).size(), 1u);
  }
  // The lock died with the writer, and the next save sweeps away what it left.
  registry.SaveStringSetting(HKEY_CURRENT_USER, kApp, "Configuration", "after", "done");
  EXPECT_EQ(registry.GetStringSetting(HKEY_CURRENT_USER, kApp, "Configuration", "after"), "done");
  EXPECT_TRUE(temporary_files(folder).empty());
}

// The day's date and its pattern are saved together; a kill must never split them.
TEST(RegistryProcesses, ValuesSavedTogetherSurviveAKillTogether) {
  test::RegistryFolder folder;
  std::mt19937 random(20111231);
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t writer = start_child([&] {
      ::close(started[0]);
      clsRegistry child_registry(folder.hives());
      for (long n = 0;; ++n) {
        const std::string stamp = std::to_string(round) + ":" + std::to_string(n);
        // Both texts begin with the same stamp, such as "3:17", so a split pair would show a date
        // from one save beside a pattern from another.
        child_registry.SaveStringSettings(
            HKEY_CURRENT_USER, kApp, "Statistics",
            {{"pattern_date", stamp}, {"pattern_value", stamp + std::string(1440, 'A')}});
        if (n == 0) ::close(started[1]);
      }
    });
    ::close(started[1]);
    char ignored;
    ASSERT_EQ(::read(started[0], &ignored, 1), 0);
    ::close(started[0]);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    ::kill(writer, SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(wait_for(writer)));

    clsRegistry registry(folder.hives());
    const std::string date =
        registry.GetStringSetting(HKEY_CURRENT_USER, kApp, "Statistics", "pattern_date");
    const std::string value =
        registry.GetStringSetting(HKEY_CURRENT_USER, kApp, "Statistics", "pattern_value");
    // The first save was complete before the kill, so the stamp must be from this round; a pair
    // that is missing altogether cannot pass as a matching one.
    EXPECT_EQ(date.rfind(std::to_string(round) + ":", 0), 0u) << date;
    EXPECT_EQ(value, date + std::string(1440, 'A'));
  }
}

TEST(RegistryProcesses, WritersSideBySideLoseNoSave) {
  test::RegistryFolder folder;
  clsRegistry registry(folder.hives());
  // Neither writer touches this section, so any other reading means a file caught half written or
  // a save that dropped what it did not change.
  registry.SaveStringSetting(HKEY_CURRENT_USER, kApp, "Statistics", "anchor", "steady");
  constexpr int kSaves = 150;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> writers;
  for (const std::string prefix : {"a", "b"}) {
    writers.push_back(start_child([&, prefix] {
      ::close(go[1]);
      char ignored;
      // End of file needs every write end closed: the parent's and the copies the children
      // inherited. Writer a therefore cannot begin before b has closed its copy.
      if (::read(go[0], &ignored, 1) != 0) throw std::runtime_error("no start signal");
      clsRegistry child_registry(folder.hives());
      for (int i = 0; i < kSaves; ++i) {
        // The prefixes keep the names apart (a0 to a149, b0 to b149), so a value missing at the
        // end was wiped out by the other writer's save, not replaced under its own name.
        child_registry.SaveStringSetting(HKEY_CURRENT_USER, kApp, "Configuration",
                                         prefix + std::to_string(i),
                                         prefix + " text " + std::to_string(i));
      }
    }));
  }
  ::close(go[0]);
  ::close(go[1]);  // both writers start now

  // Meanwhile a reader never sees a torn or missing file.
  std::vector<int> statuses(writers.size(), -1);
  // Polls without blocking and keeps the status of each writer it reaps. A reaped pid must not be
  // waited for again, so -1 marks those still to come.
  const auto still_writing = [&] {
    bool running = false;
    for (std::size_t i = 0; i < writers.size(); ++i) {
      if (statuses[i] != -1) continue;
      int status = 0;
      if (::waitpid(writers[i], &status, WNOHANG) == writers[i]) {
        statuses[i] = status;
      } else {
        running = true;
      }
    }
    return running;
  };
  do {
    ASSERT_EQ(registry.GetStringSetting(HKEY_CURRENT_USER, kApp, "Statistics", "anchor", "torn"),
              "steady");
  } while (still_writing());
  for (int status : statuses) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const std::string prefix : {"a", "b"}) {
    for (int i = 0; i < kSaves; ++i) {
      EXPECT_EQ(registry.GetStringSetting(HKEY_CURRENT_USER, kApp, "Configuration",
                                          prefix + std::to_string(i), "lost"),
                prefix + " text " + std::to_string(i));
    }
  }
  EXPECT_TRUE(temporary_files(folder).empty());
}

}  // namespace
}  // namespace lumora
