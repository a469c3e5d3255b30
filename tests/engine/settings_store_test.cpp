/*
 * Checks how the engine's settings travel to and from the registry hives: the defaults of an empty
 * store, the root each value belongs to, the handling of unreadable text, and what a save writes
 * or refuses to write. The tests put texts into the store with save() and look at them with
 * load(), going around the engine, whose own path is settings_load() and settings_save(). Values
 * are stored before settings_load() runs, because that is when the engine takes them over. The
 * last two tests make the computer hive unwritable to pin down the order of a save and its errors.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/clsRegistry.h"
#include "read_only_mount.h"
#include "store_test_engine.h"

namespace lumora {
namespace {

// HKCU holds the user's own settings; HKLM holds the client number and the service addresses, in
// the file that hives().system names.
constexpr auto HKCU = HKEY_CURRENT_USER;
constexpr auto HKLM = HKEY_LOCAL_MACHINE;
const std::string kConfig = "Configuration";
namespace fs = std::filesystem;

// Reads in binary, so the result can be compared byte for byte; a file that cannot be opened gives
// an empty string.
std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SettingsStore : public test::StoreEngineTest {};

TEST_F(SettingsStore, EmptyRegistryLoadsTheDefaults) {
  clsLumora& e = make_engine();
  e.settings_load();
  EXPECT_EQ(e.break1_space_value(), 20);
  EXPECT_EQ(e.break1_mark_value(), 1);
  EXPECT_EQ(e.break1_mark_unit(), 1);
  EXPECT_EQ(e.break1_message(), "Micro Pause");
  EXPECT_EQ(e.break1_cancel, kFlagTrue);
  EXPECT_EQ(e.break1_postpone, kFlagTrue);
  EXPECT_EQ(e.break2_space_value(), 10);
  EXPECT_EQ(e.break2_mark_value(), 5);
  EXPECT_EQ(e.break2_cancel, kFlagTrue);
  EXPECT_EQ(e.break2_postpone, kFlagTrue);
  EXPECT_EQ(e.break2_message(), "Rest Break");
  EXPECT_EQ(e.break2_type(), 1);
  EXPECT_EQ(e.break2_schedule(), "600,900");
  EXPECT_EQ(e.breaks_enabled(), kFlagTrue);
  EXPECT_EQ(e.usage_threshold, 240);
  EXPECT_EQ(e.break_hold_quiet(), kFlagTrue);
  EXPECT_EQ(load(HKCU, kConfig, "break_hold_quiet"), "True")
      << "its default is written on the first run";
  EXPECT_EQ(e.break_sound(), kFlagFalse);
  EXPECT_EQ(load(HKCU, kConfig, "break_sound"), "False")
      << "its default is written on the first run";
  EXPECT_EQ(e.break_hold_calls(), kFlagTrue);
  EXPECT_EQ(load(HKCU, kConfig, "break_hold_calls"), "True")
      << "its default is written on the first run";
  EXPECT_EQ(e.break_hold_programs(), "");
  EXPECT_EQ(load(HKCU, kConfig, "break_hold_programs"), "")
      << "its empty default is written on the first run";
  EXPECT_EQ(e.name_internet, "0");
  EXPECT_EQ(e.web_URL_register, "");
  EXPECT_EQ(e.web_URL_upload, "");
  EXPECT_EQ(e.web_URL_authenticate, "");
  EXPECT_EQ(e.web_URL_newer_versions, "");
  EXPECT_EQ(e.web_URL_online_help, "");
  // The load ends by recalculating.
  EXPECT_EQ(e.break1_space_seconds(), 1200);
  // The 5 minutes of the Rest Break become 5*60 = 300 seconds, as the 20 minutes between Micro
  // Pauses became 1200.
  EXPECT_EQ(e.break2_mark_seconds(), 300);
}

TEST_F(SettingsStore, EveryValueIsReadFromItsOwnRoot) {
  struct Stored {
    std::uint32_t root;
    const char* name;
    const char* text;
  };
  // The texts differ from the defaults, and their spelling varies on purpose: "False", "false",
  // "FALSE" and "0" must all turn a flag off, "true" must turn one on, and the schedule comes
  // unsorted with spaces around it.
  const std::vector<Stored> stored = {
      {HKCU, "break1_space_value", "25"},
      {HKCU, "break1_mark_value", "30"},
      {HKCU, "break1_mark_units", "0"},
      {HKCU, "break1_message", "Stretch"},
      {HKCU, "break1_cancel", "False"},
      {HKCU, "break1_postpone", "false"},
      {HKCU, "break2_space_value", "4"},
      {HKCU, "break2_mark_value", "7"},
      {HKCU, "break2_cancel", "0"},
      {HKCU, "break2_postpone", "FALSE"},
      {HKCU, "break2_message", "Walk"},
      {HKCU, "break2_type", "2"},
      {HKCU, "break2_schedule", " 900,600,720 "},
      {HKCU, "breaks_enabled", "False"},
      {HKCU, "usage_threshold", "300"},
      {HKCU, "break_hold_quiet", "False"},
      {HKCU, "break_sound", "true"},
      {HKCU, "break_hold_calls", "false"},
      {HKCU, "break_hold_programs", "zoom, obs"},
      {HKLM, "config_01", "130"},
      {HKLM, "web_01", "http://s/register"},
      {HKLM, "web_02", "http://s/upload"},
      {HKLM, "web_03", "http://s/report"},
      {HKLM, "web_04", "http://s/newer"},
      {HKLM, "web_05", "http://s/help"},
  };
  for (const auto& s : stored) {
    save(s.root, kConfig, s.name, s.text);
    // The same name under the other root must not be the one read.
    save(s.root == HKCU ? HKLM : HKCU, kConfig, s.name, "9");
  }
  clsLumora& e = make_engine();
  e.settings_load();
  EXPECT_EQ(e.break1_space_value(), 25);
  EXPECT_EQ(e.break1_mark_value(), 30);
  EXPECT_EQ(e.break1_mark_unit(), 0);
  // With unit 0 the mark value already counts seconds, so 30 is not multiplied by 60.
  EXPECT_EQ(e.break1_mark_seconds(), 30);
  EXPECT_EQ(e.break1_message(), "Stretch");
  EXPECT_EQ(e.break1_cancel, kFlagFalse);
  EXPECT_EQ(e.break1_postpone, kFlagFalse);
  EXPECT_EQ(e.break2_space_value(), 4);
  EXPECT_EQ(e.break2_mark_value(), 7);
  EXPECT_EQ(e.break2_cancel, kFlagFalse);
  EXPECT_EQ(e.break2_postpone, kFlagFalse);
  EXPECT_EQ(e.break2_message(), "Walk");
  EXPECT_EQ(e.break2_type(), 2);
  // The stored " 900,600,720 " has been trimmed and sorted by time of day.
  EXPECT_EQ(e.break2_schedule(), "600,720,900");
  EXPECT_EQ(e.breaks_enabled(), kFlagFalse);
  EXPECT_EQ(e.usage_threshold, 300);
  EXPECT_EQ(e.break_hold_quiet(), kFlagFalse);
  EXPECT_EQ(load(HKCU, kConfig, "break_hold_quiet"), "False") << "a stored value is left alone";
  EXPECT_EQ(e.break_sound(), kFlagTrue);
  EXPECT_EQ(e.break_hold_calls(), kFlagFalse);
  // Still in lower case: the load writes a default only where a value is absent and does not
  // rewrite a readable one in the engine's own spelling.
  EXPECT_EQ(load(HKCU, kConfig, "break_hold_calls"), "false") << "a stored value is left alone";
  EXPECT_EQ(e.break_hold_programs(), "zoom, obs");
  EXPECT_EQ(e.name_internet, "130");
  EXPECT_EQ(e.web_URL_register, "http://s/register");
  EXPECT_EQ(e.web_URL_upload, "http://s/upload");
  EXPECT_EQ(e.web_URL_authenticate, "http://s/report");
  EXPECT_EQ(e.web_URL_newer_versions, "http://s/newer");
  EXPECT_EQ(e.web_URL_online_help, "http://s/help");
}

// An empty number must give the same "0" as an absent one, so that the rest of the engine meets a
// single form of "no number".
TEST_F(SettingsStore, EmptyClientNumberLoadsAsZero) {
  save(HKLM, kConfig, "config_01", "");
  clsLumora& e = make_engine();
  e.settings_load();
  EXPECT_EQ(e.name_internet, "0");
}

TEST_F(SettingsStore, UnreadableValueLoadsItsDefaultAndIsNamedOnStandardError) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Each text fails in its own way: no number at all, a number too large to be accepted, a word
  // that is no flag, and a list with one bad entry. The bad entry costs the whole list: "600,noon"
  // loads as the default "600,900", not as "600".
  const Case cases[] = {
      {"break1_space_value", "twenty"},
      {"usage_threshold", "99999"},
      {"break1_cancel", "yes"},
      {"break2_schedule", "600,noon"},
  };
  for (const auto& c : cases) save(HKCU, kConfig, c.name, c.text);
  save(HKCU, kConfig, "break2_mark_value", "8");  // a readable neighbour keeps its value
  clsLumora& e = make_engine();
  ::testing::internal::CaptureStderr();
  e.settings_load();
  // Ends the capture begun just before the load; until then the messages do not reach the real
  // standard error.
  const std::string errors = ::testing::internal::GetCapturedStderr();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(errors.find(std::string(c.name) + " holds \"" + c.text + "\""), std::string::npos)
        << errors;
  }
  EXPECT_EQ(e.break1_space_value(), 20);
  EXPECT_EQ(e.usage_threshold, 240);
  EXPECT_EQ(e.break1_cancel, kFlagTrue);
  EXPECT_EQ(e.break2_schedule(), "600,900");
  EXPECT_EQ(e.break2_mark_value(), 8);
  EXPECT_EQ(errors.find("break2_mark_value"), std::string::npos);
}

TEST_F(SettingsStore, SaveWritesTheEditableValuesAndALoadGivesThemBack) {
  // Stored as the opposite of its default, so that finding False again after the save and the
  // second load shows the stored choice survived.
  save(HKCU, kConfig, "break1_postpone", "False");
  save(HKLM, kConfig, "web_02", "http://s/upload");
  clsLumora& e = make_engine();
  e.settings_load();
  e.break1_space_value(15);
  e.break1_mark_value(45);
  e.break1_mark_unit(0);
  e.break1_message("Look away");
  e.break1_cancel = kFlagFalse;
  e.break2_space_value(3);
  e.break2_mark_value(12);
  e.break2_cancel = kFlagTrue;
  e.break2_message("Stand up");
  e.break2_type(2);
  // Given out of order on purpose; it is stored, and later loaded, as "660,840".
  e.break2_schedule("840,660");
  e.breaks_enabled(kFlagFalse);
  e.usage_threshold = 180;
  e.break_hold_quiet(kFlagFalse);
  e.break_hold_calls(kFlagFalse);
  e.break_hold_programs("teams");
  e.name_internet = "4711";
  e.break2_postpone = kFlagFalse;         // written, so postponing can be turned off
  e.web_URL_upload = "http://elsewhere";  // never written
  e.settings_save();

  const std::vector<std::pair<std::string, std::string>> user_values = {
      {"break1_space_value", "15"},   {"break1_mark_value", "45"},
      {"break1_mark_units", "0"},     {"break1_message", "Look away"},
      {"break1_cancel", "False"},     {"break2_space_value", "3"},
      {"break2_mark_value", "12"},    {"break2_cancel", "True"},
      {"break2_message", "Stand up"}, {"break2_type", "2"},
      {"break2_schedule", "660,840"}, {"breaks_enabled", "False"},
      {"usage_threshold", "180"},     {"break_hold_quiet", "False"},
      {"break_hold_calls", "False"},  {"break_hold_programs", "teams"},
  };
  for (const auto& [name, text] : user_values) EXPECT_EQ(load(HKCU, kConfig, name), text) << name;
  EXPECT_EQ(load(HKLM, kConfig, "config_01"), "4711");
  // The client number belongs to the computer, so a save must leave no copy under the user's root.
  EXPECT_EQ(load(HKCU, kConfig, "config_01"), "<none>");
  EXPECT_EQ(load(HKCU, kConfig, "break1_postpone"), "False");
  EXPECT_EQ(load(HKCU, kConfig, "break2_postpone"), "False");
  // The address changed in memory must not replace the stored one: a save leaves the service
  // addresses as they were set up.
  EXPECT_EQ(load(HKLM, kConfig, "web_02"), "http://s/upload");

  // A fresh engine has none of the values set above in memory, so what it reports below came
  // through the store.
  clsLumora& again = make_engine();
  again.settings_load();
  EXPECT_EQ(again.break1_space_value(), 15);
  EXPECT_EQ(again.break1_mark_seconds(), 45);
  EXPECT_EQ(again.break1_message(), "Look away");
  EXPECT_EQ(again.break1_cancel, kFlagFalse);
  EXPECT_EQ(again.break2_cancel, kFlagTrue);
  EXPECT_EQ(again.break2_schedule(), "660,840");
  EXPECT_EQ(again.breaks_enabled(), kFlagFalse);
  EXPECT_EQ(again.usage_threshold, 180);
  EXPECT_EQ(again.break_hold_quiet(), kFlagFalse);
  EXPECT_EQ(again.break_hold_calls(), kFlagFalse);
  EXPECT_EQ(again.break_hold_programs(), "teams");
  EXPECT_EQ(again.name_internet, "4711");
  EXPECT_EQ(again.break1_postpone, kFlagFalse);
  EXPECT_EQ(again.break2_postpone, kFlagFalse);
}

TEST_F(SettingsStore, SaveThatCannotWriteTheComputerHiveHasSavedTheUserValuesFirst) {
  // A regular file where the computer hive's folder should be: nothing can create it.
  const auto blocked = world_.root / "blocked";
  { std::ofstream(blocked) << "x"; }
  clsLumora& e = make_engine();
  e.settings_load();
  // Redirected only after the load, so the load read the usual hive and just the save meets the
  // blocked path.
  world_.folder.hives().system = blocked / "system.reg";
  e.usage_threshold = 123;
  try {
    e.settings_save();
    ADD_FAILURE() << "the save did not fail";
  } catch (const RegistryError& error) {
    EXPECT_STREQ(error.what(), "Could not open/create registry section");
  }
  // Holds only if the save writes the user's values before it turns to the computer hive; in the
  // other order the exception would lose them.
  EXPECT_EQ(load(HKCU, kConfig, "usage_threshold"), "123");
}

// An administrator's system.reg that this user cannot write (read-only even for root here).
TEST_F(SettingsStore, AReadOnlySystemHiveIsNoErrorUntilTheAccountNumberChanges) {
  struct Case {
    const char* name;
    std::string system_hive;
  };
  const std::string header =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n";
  // The second file has no config_01, which loads as "0" just like the stored "0" in the first. In
  // both cases an unchanged number therefore gives the save nothing to write there.
  const Case cases[] = {
      {"the file holds the number",
       header + "\"config_01\"=\"0\"\n\"web_02\"=\"http://127.0.0.1/up\"\n"},
      {"the file holds only the addresses", header + "\"web_02\"=\"http://127.0.0.1/up\"\n"},
  };
  const fs::path system_hive = world_.folder.hives().system;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case in a child process, so its private read-only mount ends with it.
    const pid_t child = fork();
    // The child must write the hive before mounting it read-only. Truncating matters too: the
    // mount ends with each child, but the file it wrote stays on disk for the next case.
    if (child == 0) {
      { std::ofstream(system_hive, std::ios::trunc) << c.system_hive; }
      const std::string why = test::make_read_only_in_private_namespace(system_hive);
      if (!why.empty()) {
        std::cerr << "cannot mount here: " << why << "\n";
        // Exit code 77 tells the parent that the mount was impossible, which it turns into a skip.
        // _exit leaves without running the cleanup inherited from the parent process.
        _exit(77);
      }
      int failures = 0;
      // A gtest failure recorded in the child would stay in the child's memory, so checks are
      // counted here, explained on standard error and reported through the exit code.
      const auto expect = [&](bool ok, const std::string& what) {
        if (!ok) std::cerr << "FAILED: " << what << "\n";
        failures += ok ? 0 : 1;
      };
      clsLumora& e = make_engine();
      e.settings_load();
      e.usage_threshold = 200;
      try {
        e.settings_save();
      } catch (const std::exception& error) {
        expect(false, std::string("a save with the number unchanged failed: ") + error.what());
      }
      expect(load(HKCU, kConfig, "usage_threshold") == "200", "the user's value is saved");
      // Now the number differs from the one in the file, so the save has to write to the computer
      // hive and must fail.
      e.name_internet = "12345";
      try {
        e.settings_save();
        expect(false, "a new account number was saved into a read-only file");
      } catch (const RegistryError& error) {
        const std::string said = error.detail();
        expect(said.find(system_hive.string()) != std::string::npos, "names the file: " + said);
        expect(said.find("system settings file") != std::string::npos,
               "names the system hive: " + said);
        expect(said.find("read-only") != std::string::npos, "says it is read-only: " + said);
        expect(said.find("config_01") != std::string::npos, "names the value: " + said);
      }
      // A failed save does not roll the engine back to the number in the file.
      expect(e.name_internet == "12345", "the number stays in memory");
      expect(file_text(system_hive) == c.system_hive, "the file is untouched");
      // Dropped by hand because _exit runs no destructors.
      drop_engine();
      // The count is reduced to 0 or 1, so that it can neither be taken for 77 nor wrap round to 0
      // at 256 failures.
      _exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read, so this comes before WEXITSTATUS is
    // used.
    ASSERT_TRUE(WIFEXITED(status));
    // Has to come before the check for 0, which would count 77 as a failure. The skip leaves the
    // whole test, so the remaining case is not tried either.
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private read-only mount here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the lines above";
  }
}

}  // namespace
}  // namespace lumora
