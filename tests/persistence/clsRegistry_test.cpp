/*
 * Drives clsRegistry through real hive files in a scratch folder, one file for the user's root and
 * one for the machine's, and checks both the calls' answers and the bytes left on disk. A save or
 * load names a root, application, section and key; failures come back as RegistryError, whose
 * number is 0x80040000 + 2000 plus a Windows error code or, for a value of the wrong type, the
 * type's number. Tests that depend on file permissions run the call as an unprivileged user,
 * because root passes over them. Damaged or oversized files are written by hand first, then loaded
 * and saved through the class.
 */
#include "persistence/clsRegistry.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "persistence/registry_hive.h"
#include "registry_test_folder.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::read_text;
using test::write_text;

// The backslash makes two key levels of it: the written files show SOFTWARE\Quarnel\Lumora with
// the section below.
constexpr const char* kApp = "Quarnel\\Lumora";

// Members are built in the order they are declared, so folder_ has to stand before registry_,
// which takes its hive paths from it.
class RegistryTest : public ::testing::Test {
 protected:
  test::RegistryFolder folder_;
  clsRegistry registry_{folder_.hives()};

  // The root and section come last so that they can be left out; a bare save goes to the user's
  // Configuration section.
  void save(const std::string& key, const std::string& text, std::uint32_t root = HKEY_CURRENT_USER,
            const std::string& section = "Configuration") {
    registry_.SaveStringSetting(root, kApp, section, key, text);
  }
  // The fallback comes back only when the value is missing, so a test that must tell missing from
  // empty passes a text it can recognise.
  std::string load(const std::string& key, const std::string& fallback = "default",
                   std::uint32_t root = HKEY_CURRENT_USER,
                   const std::string& section = "Configuration") {
    return registry_.GetStringSetting(root, kApp, section, key, fallback);
  }
};

// The error a call raised, as number and message.
template <typename Call>
std::pair<std::uint32_t, std::string> error_of(Call call) {
  // Only RegistryError is turned into a result; any other exception goes on and fails the test.
  try {
    call();
  } catch (const RegistryError& error) {
    return {error.number(), error.what()};
  }
  // Number 0 stands for a call that returned normally, so an expected error cannot match by
  // accident.
  return {0, "no error"};
}

// The count includes the descriptor the listing itself holds open, so it is good only for
// comparing with another count taken the same way.
int open_descriptors() {
  int count = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

TEST_F(RegistryTest, NamesAreCheckedInOrderBeforeAnythingIsTouched) {
  struct Case {
    std::string app, section, key;
    std::uint32_t number;
    std::string message;
  };
  // When several names are blank, the application is reported before the section and the section
  // before the key: the second case has all three empty and must name AppName. Spaces and tabs
  // alone count as empty.
  const std::vector<Case> cases = {
      {"   ", "Configuration", "a", 0x800403E8, "AppName may not be empty"},
      {"", "", "", 0x800403E8, "AppName may not be empty"},
      {kApp, " \t ", "", 0x800403E9, "Section may not be empty"},
      {kApp, "Configuration", "  ", 0x800403EA, "Key may not be empty"},
      {kApp, "Configuration", "", 0x800403EA, "Key may not be empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message + " for [" + c.app + "][" + c.section + "][" + c.key + "]");
    // The last root is one the class does not know, yet the name error must still win, which puts
    // the names ahead of the root in the order of checks.
    for (std::uint32_t root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, 0x12345678u}) {
      const std::pair<std::uint32_t, std::string> expected{c.number, c.message};
      EXPECT_EQ(error_of([&] { registry_.SaveStringSetting(root, c.app, c.section, c.key, "x"); }),
                expected);
      EXPECT_EQ(error_of([&] { registry_.GetStringSetting(root, c.app, c.section, c.key, "d"); }),
                expected);
    }
  }
  // Not even a lock file may be left by a call that was refused for its names.
  EXPECT_TRUE(folder_.file_names().empty());
}

TEST_F(RegistryTest, SeveralValuesAreSavedTogetherOrNotAtAll) {
  registry_.SaveStringSettings(HKEY_CURRENT_USER, kApp, "Statistics",
                               {{"pattern_date", "05022011"}, {"pattern_value", "XLA"}});
  EXPECT_EQ(load("pattern_date", "d", HKEY_CURRENT_USER, "Statistics"), "05022011");
  EXPECT_EQ(load("pattern_value", "d", HKEY_CURRENT_USER, "Statistics"), "XLA");

  // A bad name anywhere in the list stops the save before the first value is written.
  const std::pair<std::uint32_t, std::string> expected{0x800403EA, "Key may not be empty"};
  // The first pair is valid and the second has a blank name. Saving pair by pair would already
  // have stored 06022011 by the time the second was refused.
  EXPECT_EQ(error_of([&] {
              registry_.SaveStringSettings(HKEY_CURRENT_USER, kApp, "Statistics",
                                           {{"pattern_date", "06022011"}, {" ", "LLL"}});
            }),
            expected);
  EXPECT_EQ(load("pattern_date", "d", HKEY_CURRENT_USER, "Statistics"), "05022011");
}

// 0x800407D6 is 0x80040000 + 2000 + 6, and 6 is Windows' ERROR_INVALID_HANDLE. Saving and loading
// differ in their message but not in the number.
TEST_F(RegistryTest, UnknownRootIsAnInvalidHandle) {
  const std::pair<std::uint32_t, std::string> on_save{0x800407D6,
                                                      "Could not open/create registry section"};
  const std::pair<std::uint32_t, std::string> on_load{0x800407D6,
                                                      "Could not open registry section"};
  EXPECT_EQ(error_of([&] { save("a", "b", 0x80000003); }), on_save);
  EXPECT_EQ(error_of([&] { load("a", "d", 0x80000003); }), on_load);
  // The question whether a key exists has no error to raise: an unknown root is simply answered
  // with false.
  EXPECT_FALSE(registry_.regDoes_Key_Exist(0x80000003, ""));
}

TEST_F(RegistryTest, MissingKeyOrValueGivesTheDefaultAndEmptyTextStaysEmpty) {
  EXPECT_EQ(load("break1_message", "Micro Pause"), "Micro Pause");
  EXPECT_EQ(load("break1_message"), "default");
  // Loading creates nothing; a missing hive reads as one without values.
  EXPECT_FALSE(fs::exists(folder_.user_hive()));

  // From here on the hive exists, so the loads below separate an empty value, a missing value, a
  // missing section and the other root's hive.
  save("config_01", "");
  EXPECT_EQ(load("config_01", "0"), "");
  EXPECT_EQ(load("missing", "fallback"), "fallback");
  EXPECT_EQ(load("config_01", "0", HKEY_CURRENT_USER, "Statistics"), "0");
  EXPECT_EQ(load("config_01", "0", HKEY_LOCAL_MACHINE), "0");
}

// Unlike application and section names, a value name is kept as given: " spaced " and "spaced" are
// two values. A name made of blanks alone is refused all the same.
TEST_F(RegistryTest, ValueNameKeepsItsSpaces) {
  save(" spaced ", "with");
  save("spaced", "without");
  EXPECT_EQ(load(" spaced "), "with");
  EXPECT_EQ(load("spaced"), "without");
  EXPECT_NE(read_text(folder_.user_hive()).find("\" spaced \"=\"with\"\n"), std::string::npos);
}

TEST_F(RegistryTest, ApplicationAndSectionNamesAreTrimmedAndCaseBlind) {
  save("Value", "first");
  // Finds the key and the value written before in spite of blanks and case. The file keeps the
  // spelling of the first save, here Value and Quarnel\Lumora, and takes over only the new text.
  registry_.SaveStringSetting(HKEY_CURRENT_USER, "  quarnel\\LUMORA ", " configuration ", "VALUE",
                              "second");
  EXPECT_EQ(load("value"), "second");
  EXPECT_EQ(read_text(folder_.user_hive()),
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
            "\"Value\"=\"second\"\n\n");
}

TEST_F(RegistryTest, OtherValueTypesAreNotStrings) {
  // The file is written by hand because the class itself saves only strings.
  write_text(folder_.user_hive(),
             "Windows Registry Editor Version 5.00\n\n"
             "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
             "\"number\"=dword:0000000a\n"
             "\"expand\"=hex(2):41,00,00,00\n"
             "\"binary\"=hex:41\n"
             "\"text\"=hex(1):41,00,00,00\n");
  using Expected = std::pair<std::uint32_t, std::string>;
  // The number carries the type found: 2000 is 0x7D0, so 0x7D4 is type 4 (REG_DWORD), 0x7D2 type 2
  // (REG_EXPAND_SZ) and 0x7D3 type 3 (REG_BINARY).
  EXPECT_EQ(error_of([&] { load("number"); }),
            (Expected{0x800407D4, "Registry data not a string"}));
  EXPECT_EQ(error_of([&] { load("expand"); }),
            (Expected{0x800407D2, "Registry data not a string"}));
  EXPECT_EQ(error_of([&] { load("binary"); }),
            (Expected{0x800407D3, "Registry data not a string"}));
  // hex(1) is a string given as bytes: 41,00 is the letter A in UTF-16 little-endian and 00,00 the
  // closing NUL, which is not part of the result.
  EXPECT_EQ(load("text"), "A");
  // Saving over a number makes it a string, as setting a value replaces its type.
  save("number", "10");
  EXPECT_EQ(load("number"), "10");
}

TEST_F(RegistryTest, TrickyTextsReadBackExactly) {
  // Texts and names made of the characters the file format itself uses: quotes, backslashes,
  // brackets, equals signs and line ends, next to non-ASCII text and a value of 1440 characters.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"break1_message", "Take a \"short\" break\\now"},
      {"utf8", "Ruhepause – café ✓ 休憩"},
      {"lines", "line one\r\nline two\nline three\r"},
      {"a=b", "]["},
      {"]", "="},
      {"we\"ird\\name", "\\\""},
      {"pattern_value", std::string(720, 'A') + std::string(720, 'L')},
      {"empty", ""},
  };
  // All are saved before any is read, so an entry that is badly escaped would also spoil its
  // neighbours. The section name has brackets inside, so its header cannot be taken to end at the
  // first closing one.
  for (const auto& [key, text] : cases) save(key, text, HKEY_LOCAL_MACHINE, "Odd ] [ = Section");
  for (const auto& [key, text] : cases) {
    SCOPED_TRACE(key);
    EXPECT_EQ(load(key, "default", HKEY_LOCAL_MACHINE, "Odd ] [ = Section"), text);
  }
}

TEST_F(RegistryTest, TextsAndNamesTheFileCannotHoldAreRefused) {
  using Expected = std::pair<std::uint32_t, std::string>;
  // The byte C3 opens a two-byte UTF-8 sequence and 28 cannot continue it. 1113 is
  // ERROR_NO_UNICODE_TRANSLATION.
  EXPECT_EQ(error_of([&] { save("bad", "\xC3\x28"); }),
            (Expected{0x80040000 + 2000 + 1113, "Could not set key value"}));
  // A name has to fit on one line of the file; 87 is ERROR_INVALID_PARAMETER.
  EXPECT_EQ(error_of([&] { save("two\nlines", "x"); }),
            (Expected{0x80040000 + 2000 + 87, "Could not set key value"}));
  // The same fault in the section name is found while the key is being opened, one step earlier,
  // hence the other message.
  EXPECT_EQ(error_of([&] { save("name", "x", HKEY_CURRENT_USER, "Sec\ntion"); }),
            (Expected{0x80040000 + 2000 + 87, "Could not open/create registry section"}));
  EXPECT_FALSE(fs::exists(folder_.user_hive()));
}

TEST_F(RegistryTest, FirstSaveCreatesThePrivateHiveAndItsFolder) {
  // None of these folders but the outermost exists yet, so the save has to create both levels
  // before the file.
  const fs::path nested = folder_.path() / "deep" / "er" / "user.reg";
  registry_ = clsRegistry({nested, folder_.system_hive()});
  save("break1_space_value", "20");
  save("pattern_date", "05022011", HKEY_CURRENT_USER, "Statistics");
  save("config_01", "0", HKEY_LOCAL_MACHINE);
  struct stat info {};
  ASSERT_EQ(::stat(nested.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // The exact text fixes the layout: a blank line after the header and after each section, and
  // plain LF line ends.
  EXPECT_EQ(read_text(nested),
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
            "\"break1_space_value\"=\"20\"\n\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Statistics]\n"
            "\"pattern_date\"=\"05022011\"\n\n");
  EXPECT_EQ(read_text(folder_.system_hive()),
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
            "\"config_01\"=\"0\"\n\n");
  // The machine's hive too: a sign-up's account number is the only key to the report.
  ASSERT_EQ(::stat(folder_.system_hive().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A rewrite puts a new file in place. One that holds an account number is private whatever
// mode the old file had and whatever umask the program runs with; any other keeps the mode
// a person gave the file (an administrator's hive that all users read stays so).
TEST_F(RegistryTest, ARewriteHoldingAnAccountNumberIsPrivateAndAnyOtherKeepsItsMode) {
  // old_mode is given to the hive by hand, umask is in force during the rewrite, and mode_after is
  // what must come of the two. A "0" in config_01 does not count as an account number, so that
  // hive stays at 0644.
  const struct {
    const char* what;
    std::uint32_t root;
    std::string name, text;
    mode_t old_mode;
    mode_t umask;
    mode_t mode_after;
  } cases[] = {
      {"a sign-up's number in a system hive readable by all", HKEY_LOCAL_MACHINE, "config_01",
       "4711", 0644, 022, 0600},
      {"a number in a system hive readable by its group", HKEY_LOCAL_MACHINE, "config_01", "4712",
       0640, 022, 0600},
      {"a number in a system hive anyone may write, no umask", HKEY_LOCAL_MACHINE, "config_01",
       "4713", 0666, 0, 0600},
      {"a private system hive under a umask that forbids more", HKEY_LOCAL_MACHINE, "config_01",
       "4714", 0600, 077, 0600},
      {"no account in an administrator's system hive", HKEY_LOCAL_MACHINE, "config_01", "0", 0644,
       022, 0644},
      {"an address in an administrator's system hive", HKEY_LOCAL_MACHINE, "web_01",
       "http://127.0.0.1/register", 0644, 022, 0644},
      {"a user hive made readable by hand", HKEY_CURRENT_USER, "break1_message", "Stretch", 0644,
       022, 0644},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path hive =
        c.root == HKEY_LOCAL_MACHINE ? folder_.system_hive() : folder_.user_hive();
    // Each case starts without a hive; one left at another mode by the case before would otherwise
    // be reused.
    fs::remove(hive);
    // Creates the file with a text that differs from the case's own, so the second save has a
    // change to write and cannot be skipped.
    save(c.name, "first", c.root);
    fs::permissions(hive, fs::perms(c.old_mode));
    // The umask belongs to the whole process, so it is changed for the one save and put back
    // directly after it.
    const mode_t before = ::umask(c.umask);
    save(c.name, c.text, c.root);
    ::umask(before);
    struct stat info {};
    ASSERT_EQ(::stat(hive.c_str(), &info), 0);
    // Compared with all mode bits, so a stray set-id or sticky bit would fail as well.
    EXPECT_EQ(info.st_mode & 07777, c.mode_after);
    EXPECT_EQ(load(c.name, "default", c.root), c.text);
  }
}

TEST_F(RegistryTest, SymlinkedHiveStaysALink) {
  fs::create_directory(folder_.path() / "dotfiles");
  // The link points to a file that does not exist yet, in a folder that does. The first save has
  // to create the file through the link and the second to replace it there; a new file renamed
  // over the link itself would end the link.
  fs::create_symlink("dotfiles/lumora.reg", folder_.user_hive());
  save("a", "1");
  save("b", "2");
  EXPECT_TRUE(fs::is_symlink(folder_.user_hive()));
  EXPECT_EQ(load("a"), "1");
  EXPECT_NE(read_text(folder_.path() / "dotfiles" / "lumora.reg").find("\"b\"=\"2\""),
            std::string::npos);
}

TEST_F(RegistryTest, HiveWithoutTheRightToWriteIsRefused) {
  save("config_01", "42", HKEY_LOCAL_MACHINE);
  const std::string before = read_text(folder_.system_hive());
  // Runs one save as the unprivileged user. The body has nothing to report and returns an empty
  // string because run_unprivileged expects one; an error shows in failed, number and message.
  const auto saved = [&](std::string text) {
    return test::run_unprivileged([this, text] {
      registry_.SaveStringSetting(HKEY_LOCAL_MACHINE, kApp, "Configuration", "config_01", text);
      return std::string();
    });
  };
  const auto loaded = [&] {
    return test::run_unprivileged([this] {
      return registry_.GetStringSetting(HKEY_LOCAL_MACHINE, kApp, "Configuration", "config_01",
                                        "default");
    });
  };

  // A read-only file in a folder the user may write.
  fs::permissions(folder_.path(), fs::perms(0777));
  // In a folder open to all, a new file could be renamed over this one despite its 0444, so the
  // save has to respect the file's own mode.
  fs::permissions(folder_.system_hive(), fs::perms(0444));
  test::Outcome outcome = saved("43");
  EXPECT_TRUE(outcome.failed);
  // 0x800407D5 is 0x80040000 + 2000 + 5, and 5 is ERROR_ACCESS_DENIED.
  EXPECT_EQ(outcome.number, 0x800407D5u);
  EXPECT_EQ(outcome.message, "Could not open/create registry section");
  EXPECT_EQ(loaded().result, "42");

  // Saving the value the file already holds needs no right to write: nothing changes.
  EXPECT_FALSE(saved("42").failed);

  // A folder the user may not write, with and without the file.
  fs::permissions(folder_.system_hive(), fs::perms(0644));
  // Now the folder forbids new files while the old one can still be read, so loading keeps
  // working.
  fs::permissions(folder_.path(), fs::perms(0555));
  outcome = saved("43");
  EXPECT_TRUE(outcome.failed);
  EXPECT_EQ(outcome.number, 0x800407D5u);
  EXPECT_EQ(outcome.message, "Could not open/create registry section");
  EXPECT_FALSE(saved("42").failed);
  // After three refused or needless saves the file holds the same bytes as at the start.
  EXPECT_EQ(read_text(folder_.system_hive()), before);
  EXPECT_EQ(loaded().result, "42");

  fs::permissions(folder_.path(), fs::perms(0777));
  fs::remove(folder_.system_hive());
  // The lock file from the first save goes too, so the next attempt finds an empty folder in which
  // it can create nothing.
  fs::remove(folder_.path() / "system.reg.lock");
  fs::permissions(folder_.path(), fs::perms(0555));
  outcome = saved("43");
  EXPECT_EQ(outcome.number, 0x800407D5u);
  EXPECT_EQ(outcome.message, "Could not open/create registry section");
  EXPECT_FALSE(fs::exists(folder_.system_hive()));
  // With no file there, the load gives the default and is not an error, even in a folder closed to
  // writing.
  EXPECT_EQ(loaded().result, "default");
}

TEST_F(RegistryTest, HiveWithoutTheRightToReadFailsLoads) {
  save("pattern_value", "XXX", HKEY_CURRENT_USER, "Statistics");
  // The value is there but cannot be read. Giving the default would pass off a refused read as a
  // missing value, so the load has to fail.
  fs::permissions(folder_.user_hive(), fs::perms(0000));
  const test::Outcome outcome = test::run_unprivileged([this] {
    return registry_.GetStringSetting(HKEY_CURRENT_USER, kApp, "Statistics", "pattern_value",
                                      "default");
  });
  EXPECT_TRUE(outcome.failed);
  EXPECT_EQ(outcome.number, 0x800407D5u);
  EXPECT_EQ(outcome.message, "Could not open registry section");
}

TEST_F(RegistryTest, ADamagedFileIsKeptAsideAndWhatCanBeReadStays) {
  const std::string corrupt =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
      "\"break1_message\"=\"Micro Pause\"\n"
      "\"break2_message\"=\"Rest Break\n"
      "\"usage_threshold\"=\"240\"\n";
  write_text(folder_.user_hive(), corrupt);

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(load("break1_message", "Default message"), "Micro Pause");
  // Just the broken line is lost, so its value falls back to the default.
  EXPECT_EQ(load("break2_message", "Default message"), "Default message");
  EXPECT_EQ(load("usage_threshold", "0"), "240");
  const std::string report = ::testing::internal::GetCapturedStderr();

  // The file as it was, byte for byte, beside a fresh one that reads without fault.
  std::vector<std::string> copies;
  for (const std::string& name : folder_.file_names())
    if (name.rfind("user.reg.damaged-", 0) == 0) copies.push_back(name);
  ASSERT_EQ(copies.size(), 1u);
  // Compared by length with a date and a time in place: a stamp of the same form and nothing added
  // after it.
  EXPECT_EQ(copies[0].size(), std::string("user.reg.damaged-YYYYMMDD-HHMMSS").size()) << copies[0];
  EXPECT_EQ(read_text(folder_.path() / copies[0]), corrupt);
  // parse throws on a faulty text, so this shows that the file now in place has no damage left to
  // report.
  EXPECT_NO_THROW(RegistryHive::parse(read_text(folder_.user_hive()), "HKEY_CURRENT_USER"));
  // Told once, naming the file, the line and the copy.
  EXPECT_NE(report.find(folder_.user_hive().string()), std::string::npos) << report;
  EXPECT_NE(report.find("line 5"), std::string::npos) << report;
  EXPECT_NE(report.find(copies[0]), std::string::npos) << report;

  // The replaced file is an ordinary hive again: a save changes one value and keeps the ones that
  // were rescued.
  save("usage_threshold", "300");
  EXPECT_EQ(load("usage_threshold", "0"), "300");
  EXPECT_EQ(load("break1_message", "Default message"), "Micro Pause");
  EXPECT_TRUE(registry_.regDoes_Key_Exist(HKEY_CURRENT_USER, "SOFTWARE\\Quarnel"));
}

TEST_F(RegistryTest, ADamagedFileThatCannotBeReplacedIsReadAsFarAsItGoesAndLeftAlone) {
  const std::string corrupt =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
      "\"config_01\"=\"42\"\n"
      "garbage\n";
  write_text(folder_.system_hive(), corrupt);
  // With the folder closed, neither a copy nor a fresh file can be made, so reading has to go on
  // from the damaged file itself.
  fs::permissions(folder_.path(), fs::perms(0555));
  const auto loaded = test::run_unprivileged([this] {
    return registry_.GetStringSetting(HKEY_LOCAL_MACHINE, kApp, "Configuration", "config_01", "0");
  });
  EXPECT_FALSE(loaded.failed) << loaded.message;
  EXPECT_EQ(loaded.result, "42");
  // Saving what it holds is no change and no error.
  EXPECT_FALSE(test::run_unprivileged([this] {
                 registry_.SaveStringSetting(HKEY_LOCAL_MACHINE, kApp, "Configuration", "config_01",
                                             "42");
                 return std::string();
               }).failed);
  // Opened again, since a folder without the right to write could not be emptied by an ordinary
  // user.
  fs::permissions(folder_.path(), fs::perms(0777));
  EXPECT_EQ(read_text(folder_.system_hive()), corrupt);
  // No copy, lock or half-written file was left beside the hive.
  EXPECT_EQ(folder_.file_names(), (std::vector<std::string>{"system.reg"}));
}

TEST_F(RegistryTest, FilesTheHiveCannotBeAreRefusedWithTheirCauseAndAHugeOneIsKeptAside) {
  // A folder or a FIFO where the file should be: refused at once, never waited on.
  fs::create_directories(folder_.user_hive());
  auto [number, message] = error_of([&] { load("a"); });
  EXPECT_EQ(number, 0x800407D5u);
  // Loads a second time because error_of keeps the number and the message but not detail(), where
  // the cause and the path stand.
  try {
    load("a");
  } catch (const RegistryError& error) {
    EXPECT_NE(error.detail().find("not a regular file"), std::string::npos) << error.detail();
    EXPECT_NE(error.detail().find(folder_.user_hive().string()), std::string::npos)
        << error.detail();
  }
  fs::remove(folder_.user_hive());
  // Opening a FIFO to read normally waits until someone opens it to write. Nobody does here, so a
  // plain open would hang the test.
  ASSERT_EQ(::mkfifo(folder_.user_hive().c_str(), 0600), 0);
  std::tie(number, message) = error_of([&] { load("a"); });
  EXPECT_EQ(number, 0x800407D5u) << message;
  fs::remove(folder_.user_hive());

  // More than 1 MiB: not read; defaults stand, and the file is kept aside untouched.
  const std::string huge =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
      "\"a\"=\"" +
      std::string(kMaxHiveBytes, 'x') + "\"\n";
  // The filler alone is as long as the limit, so the header and the quotes around it push the file
  // over.
  write_text(folder_.user_hive(), huge);
  ::testing::internal::CaptureStderr();
  // The value is present in the file but is not read, so the default stands.
  EXPECT_EQ(load("a", "default"), "default");
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("more than the 1048576 bytes"), std::string::npos) << report;
  std::vector<std::string> copies;
  for (const std::string& name : folder_.file_names())
    if (name.rfind("user.reg.damaged-", 0) == 0) copies.push_back(name);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(fs::file_size(folder_.path() / copies[0]), huge.size());
  // The fresh file in its place holds hardly more than the header line.
  EXPECT_LT(fs::file_size(folder_.user_hive()), 100u);
}

// A user.reg of `total` bytes: a small value, then a filler value of `fill` bytes (one
// character, repeated) that brings the file to exactly that size, and `tail` lines after.
std::string hive_of_size(std::size_t total, char fill, const std::string& eol,
                         const std::string& tail = "") {
  // The part before the filler ends inside its opening quote, and its length depends on eol: with
  // LF it is 131 bytes, with CRLF 135.
  const std::string head = "Windows Registry Editor Version 5.00" + eol + eol +
                           "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]" + eol +
                           "\"break1_space_value\"=\"7\"" + eol + "\"filler\"=\"";
  const std::string end = "\"" + eol + tail + eol;
  // For exactly 1 MiB with LF and no tail, the filler is 1048576 - 131 - 3 = 1048442 bytes. total
  // has to be at least head and end together, because the subtraction is unsigned and would wrap
  // to a huge length.
  return head + std::string(total - head.size() - end.size(), fill) + end;
}

// What Lumora writes it reads back: a file it accepted (at most 1 MiB) is rewritten when the
// new text stays within that limit, and otherwise the save is refused with the reason and
// the file kept as it is; neither sets the user's settings aside.
TEST(RegistrySizeTest, WhatASaveWritesTheNextLoadReadsAndAFileTooLargeIsNeverWritten) {
  // written: the save went through. refused: it raised an error and the old file stands.
  // set_aside: the load had already moved the file away as too large.
  enum class Outcome { written, refused, set_aside };
  constexpr std::size_t kMiB = kMaxHiveBytes;
  const std::string e_acute_utf8 = "\xC3\xA9";
  // Rewriting changes the size. The CRLF file loses 6 bytes to LF line ends, so a value changed in
  // place fits, but the added line takes 26 bytes and does not. The path's 21 single backslashes
  // are doubled, and each 0xE9 becomes the two bytes C3 A9, so 600 KiB grows past the limit while
  // 400 KiB stays below it. A written_size of 0 means the size is not compared.
  const struct {
    const char* what;
    std::string file;
    std::string key, text;  // the save
    Outcome outcome;
    std::string filler;            // a character of the filler as it reads back
    std::size_t written_size = 0;  // when it matters
  } cases[] = {
      {"exactly 1 MiB with CRLF lines, a value changed in place", hive_of_size(kMiB, 'x', "\r\n"),
       "break1_space_value", "8", Outcome::written, "x"},
      {"exactly 1 MiB as Lumora writes it, rewritten at exactly 1 MiB",
       hive_of_size(kMiB, 'x', "\n"), "break1_space_value", "8", Outcome::written, "x", kMiB},
      {"exactly 1 MiB, a value added", hive_of_size(kMiB, 'x', "\r\n"), "break_hold_quiet", "True",
       Outcome::refused, "x"},
      {"exactly 1 MiB, lone backslashes escaped on rewrite",
       hive_of_size(
           kMiB, 'x', "\n",
           "\"path\"=\"C:\\temp\\a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l\\m\\n\\o\\p\\q\\r\\s\\t\""),
       "break1_space_value", "8", Outcome::refused, "x"},
      {"a Windows-1252 file of 600 KiB, twice as long in UTF-8",
       hive_of_size(600 * 1024, '\xE9', "\r\n"), "break1_space_value", "8", Outcome::refused,
       e_acute_utf8},
      {"a Windows-1252 file of 400 KiB", hive_of_size(400 * 1024, '\xE9', "\r\n"),
       "break1_space_value", "8", Outcome::written, e_acute_utf8},
      {"a damaged Windows-1252 file whose fresh copy would be too large",
       hive_of_size(600 * 1024, '\xE9', "\r\n", "not a value"), "break1_space_value", "8",
       Outcome::refused, e_acute_utf8},
      {"one byte over 1 MiB", hive_of_size(kMiB + 1, 'x', "\r\n"), "break1_space_value", "8",
       Outcome::set_aside, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::RegistryFolder folder;
    clsRegistry registry(folder.hives());
    const auto load = [&](const std::string& key) {
      return registry.GetStringSetting(HKEY_CURRENT_USER, kApp, "Configuration", key, "default");
    };
    write_text(folder.user_hive(), c.file);
    ::testing::internal::CaptureStderr();
    // Loaded before the save, so that a file over the limit is met by a load first and the
    // defaults can be seen.
    const std::string loaded = load("break1_space_value");
    // Keeps a copy of the error past its catch block, because what is expected of it depends on
    // the outcome checked further down.
    std::optional<RegistryError> refusal;
    try {
      registry.SaveStringSetting(HKEY_CURRENT_USER, kApp, "Configuration", c.key, c.text);
    } catch (const RegistryError& error) {
      refusal = error;
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    std::vector<std::string> names = folder.file_names();
    // Counts the copies kept aside and takes them out of the list in one step.
    const auto set_aside = std::erase_if(
        names, [](const std::string& n) { return n.rfind("user.reg.damaged-", 0) == 0; });

    // Once the large file is out of the way, the save goes into a fresh hive and must succeed; the
    // checks on the old contents do not apply.
    if (c.outcome == Outcome::set_aside) {
      EXPECT_EQ(loaded, "default");
      EXPECT_EQ(set_aside, 1u);
      EXPECT_FALSE(refusal.has_value());
      continue;
    }
    EXPECT_EQ(loaded, "7");
    EXPECT_EQ(set_aside, 0u) << said;
    EXPECT_LE(fs::file_size(folder.user_hive()), kMaxHiveBytes);
    // Loaded again, as the next start does: the settings are there.
    const std::string filler = load("filler");
    // A character may take two bytes once read back as UTF-8, so a filler cut in the middle of one
    // would leave a remainder here.
    EXPECT_EQ(filler.size() % c.filler.size(), 0u);
    EXPECT_EQ(filler.substr(0, c.filler.size()), c.filler);
    if (c.outcome == Outcome::written) {
      EXPECT_FALSE(refusal.has_value()) << refusal->detail();
      EXPECT_EQ(load(c.key), c.text);
      // A save of another key must leave the original 7 alone.
      EXPECT_EQ(load("break1_space_value"), c.key == "break1_space_value" ? c.text : "7");
      if (c.written_size) {
        EXPECT_EQ(fs::file_size(folder.user_hive()), c.written_size);
      }
    } else {
      ASSERT_TRUE(refusal.has_value());
      // ERROR_FILE_TOO_LARGE is 223, and 2000 + 223 = 2223 = 0x8AF.
      EXPECT_EQ(refusal->number(), 0x800408AFu);  // 0x80040000 + 2000 + ERROR_FILE_TOO_LARGE
      EXPECT_STREQ(refusal->what(), "Could not set key value");
      EXPECT_NE(refusal->detail().find(folder.user_hive().string()), std::string::npos)
          << refusal->detail();
      EXPECT_NE(refusal->detail().find("more than the 1048576 bytes a settings file may have"),
                std::string::npos)
          << refusal->detail();
      // The reason is also written to standard error, for a caller that drops the exception.
      EXPECT_NE(said.find(refusal->detail()), std::string::npos) << said;
      // A refused save leaves the file byte for byte, the damaged one included: neither repaired
      // nor converted to UTF-8.
      EXPECT_EQ(read_text(folder.user_hive()), c.file);
      EXPECT_EQ(load("break1_space_value"), "7");
    }
  }
}

TEST_F(RegistryTest, KeysAreFoundAndDeletedWithTheirSubkeys) {
  save("a", "1");
  // A section name may hold a backslash, which puts this value one key deeper and gives the
  // deletion below a subtree to remove.
  save("b", "2", HKEY_CURRENT_USER, "Statistics\\Deeper");
  save("c", "3", HKEY_LOCAL_MACHINE);
  EXPECT_TRUE(registry_.regDoes_Key_Exist(HKEY_CURRENT_USER, "SOFTWARE\\Quarnel\\Lumora"));
  EXPECT_TRUE(registry_.regDoes_Key_Exist(HKEY_CURRENT_USER, "software\\QUARNEL"));
  // An empty name asks for the root itself.
  EXPECT_TRUE(registry_.regDoes_Key_Exist(HKEY_CURRENT_USER, ""));
  EXPECT_FALSE(registry_.regDoes_Key_Exist(HKEY_CURRENT_USER, "SOFTWARE\\Quarnel\\Other"));
  // A missing parent, a missing child and an empty child name are all answered with false, and
  // nothing is deleted; the empty name must not be taken to mean the parent.
  EXPECT_FALSE(registry_.regDelete_A_Key(HKEY_CURRENT_USER, "SOFTWARE\\Nowhere", "Lumora"));
  EXPECT_FALSE(registry_.regDelete_A_Key(HKEY_CURRENT_USER, "SOFTWARE\\Quarnel", "Other"));
  EXPECT_FALSE(registry_.regDelete_A_Key(HKEY_CURRENT_USER, "SOFTWARE\\Quarnel", ""));

  // The child is found whatever its case and goes with all keys below it, while its parent Quarnel
  // stays.
  EXPECT_TRUE(registry_.regDelete_A_Key(HKEY_CURRENT_USER, "SOFTWARE\\Quarnel", "lumora"));
  EXPECT_FALSE(registry_.regDoes_Key_Exist(HKEY_CURRENT_USER, "SOFTWARE\\Quarnel\\Lumora"));
  EXPECT_TRUE(registry_.regDoes_Key_Exist(HKEY_CURRENT_USER, "SOFTWARE\\Quarnel"));
  EXPECT_EQ(load("b", "gone", HKEY_CURRENT_USER, "Statistics\\Deeper"), "gone");
  // A second deletion finds nothing and says so with false.
  EXPECT_FALSE(registry_.regDelete_A_Key(HKEY_CURRENT_USER, "SOFTWARE\\Quarnel", "Lumora"));
  // The key of the same name in the machine hive is a different one and is not touched.
  EXPECT_EQ(load("c", "gone", HKEY_LOCAL_MACHINE), "3");
}

// Sends calls down the paths that could leave something open: a save that changes, one that does
// not, loads with and without a value, a lookup, a deletion, a refused text and a damaged hive.
TEST_F(RegistryTest, NoDescriptorOrTemporaryFileOutlivesACall) {
  const int before = open_descriptors();
  save("a", "1");
  // The same text again, so this save has nothing to write.
  save("a", "1");
  load("a");
  load("missing");
  registry_.regDoes_Key_Exist(HKEY_CURRENT_USER, "SOFTWARE");
  registry_.regDelete_A_Key(HKEY_CURRENT_USER, "SOFTWARE\\Quarnel\\Lumora", "Configuration");
  // FF cannot occur in UTF-8, so this save ends by an exception and its files must be closed on
  // that way out too.
  error_of([&] { save("bad", "\xFF"); });
  write_text(
      folder_.system_hive(),
      "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\X]\n\"n\"=dword:1\nbad\n");
  ::testing::internal::CaptureStderr();
  // The first of the two calls meets the damage and the second finds the fresh file, so one copy
  // is expected and not two.
  error_of([&] { save("a", "1", HKEY_LOCAL_MACHINE); });
  error_of([&] { load("a", "d", HKEY_LOCAL_MACHINE); });
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(open_descriptors(), before);
  // The unreadable system hive was kept aside once, as it was.
  std::vector<std::string> names = folder_.file_names();
  ASSERT_EQ(std::erase_if(
                names, [](const std::string& n) { return n.rfind("system.reg.damaged-", 0) == 0; }),
            1u);
  // The two lock files do stay, one beside each hive; a temporary file would show up here as an
  // extra name.
  EXPECT_EQ(names, (std::vector<std::string>{"system.reg", "system.reg.lock", "user.reg",
                                             "user.reg.lock"}));
}

}  // namespace
}  // namespace lumora
