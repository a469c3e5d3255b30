// How many flushes a save waits for, counted by strace on a process that makes one save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "persistence/clsRegistry.h"
#include "registry_test_folder.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kApp = "Quarnel\\Lumora";

bool traced(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  }
  return false;
}

// The flush calls (fsync, fdatasync, sync_file_range, syncfs, sync) one save made, as strace
// saw them from a process of its own.
int flushes_of_one_save(const HiveLocations& hives, const fs::path& log, SaveDurability durability,
                        const std::string& value) {
  int go[2];
  if (::pipe(go) != 0) return -1;
  const pid_t saver = ::fork();
  if (saver == 0) {
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    char byte = 0;
    if (::read(go[0], &byte, 1) != 1) ::_exit(2);
    try {
      clsRegistry(hives).SaveStringSettings(
          HKEY_CURRENT_USER, kApp, "Statistics",
          {{"pattern_date", "2011-02-05"}, {"pattern_value", value}}, durability);
    } catch (const std::exception&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  ::close(go[0]);
  const pid_t tracer = ::fork();
  if (tracer == 0) {
    ::execlp("strace", "strace", "-qq", "-f", "-e",
             "trace=fsync,fdatasync,sync_file_range,syncfs,sync", "-o", log.c_str(), "-p",
             std::to_string(saver).c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  for (int i = 0; i < 500 && !traced(saver); ++i) std::this_thread::sleep_for(10ms);
  const bool attached = traced(saver);
  const char byte = 'g';
  [[maybe_unused]] const ssize_t sent = ::write(go[1], &byte, 1);
  ::close(go[1]);
  int status = 0;
  ::waitpid(saver, &status, 0);
  ::waitpid(tracer, nullptr, 0);
  if (!attached || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  std::ifstream in(log);
  int flushes = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find("sync") != std::string::npos && line.find("= 0") != std::string::npos) ++flushes;
  }
  return flushes;
}

TEST(RegistryFlushes, AFrequentSaveFlushesTheFileOnlyAndTheFolderWhenTheFileIsNew) {
  test::RegistryFolder folder;
  clsRegistry registry(folder.hives());
  const struct {
    const char* what;
    bool file_exists;
    SaveDurability durability;
    int flushes;
  } cases[] = {
      {"a frequent save of an existing hive", true, SaveDurability::frequent, 1},
      {"a frequent save that creates the hive", false, SaveDurability::frequent, 2},
      {"a full save of an existing hive", true, SaveDurability::full, 2},
      {"a full save that creates the hive", false, SaveDurability::full, 2},
  };
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(folder.user_hive());
    if (c.file_exists) {
      registry.SaveStringSetting(HKEY_CURRENT_USER, kApp, "Statistics", "pattern_date",
                                 "2011-02-04");
    }
    const std::string value = "round " + std::to_string(++round);
    EXPECT_EQ(
        flushes_of_one_save(folder.hives(), folder.path() / "strace.log", c.durability, value),
        c.flushes);
    // Whatever it flushed, the save is whole.
    EXPECT_EQ(registry.GetStringSetting(HKEY_CURRENT_USER, kApp, "Statistics", "pattern_value"),
              value);
  }
}

}  // namespace
}  // namespace lumora
