// The start's look at the machine hive: an account number that others may read is made
// private; a shared hive, another user's file and one this user may not write stay as they are.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "persistence/private_files.h"
#include "registry_test_folder.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// The customary number of the nobody user on Linux; the test passes it to chown as the group too.
constexpr uid_t kNobody = 65534;

// Builds the text of a machine hive with one key. The caller's value lines follow the header
// directly and must bring their own CRLF.
std::string machine_hive(const std::string& values) {
  return "Windows Registry Editor Version 5.00\r\n\r\n"
         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\r\n" +
         values;
}

mode_t mode_of(const fs::path& file) {
  // stat follows a link, so for a linked hive this gives the mode of the file it points to. The
  // mask keeps the set-id and sticky bits as well, and a file that cannot be examined gives 0.
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(AccountHiveTest, OnlyAnAccountNumberOfThisUsersOwnWritableFileIsMadePrivate) {
  const std::string number =
      "\"web_01\"=\"http://127.0.0.1/register\"\r\n\"config_01\"=\"4711\"\r\n";
  // A case expects a change just when mode_after differs from mode, so the file that is already
  // 0600 must give false and no message. The dword case holds the same number as the others,
  // 0x1267 being 4711, yet its type keeps it from counting as an account number. Another user's
  // file stays at 0644 even though root could change it.
  const struct {
    const char* what;
    std::string text;
    mode_t mode;
    bool nobodys;    // the file belongs to the nobody user
    bool as_nobody;  // the look runs as that user
    mode_t mode_after;
  } cases[] = {
      {"an account number readable by all", machine_hive(number), 0644, false, false, 0600},
      {"an account number readable by the group", machine_hive(number), 0640, false, false, 0600},
      {"an account number anyone may write", machine_hive(number), 0666, false, false, 0600},
      {"an account number in a lower-case name and with blanks",
       machine_hive("\"CONFIG_01\"=\" 12345 \"\r\n"), 0644, false, false, 0600},
      {"an account number already private", machine_hive(number), 0600, false, false, 0600},
      {"no account yet", machine_hive("\"config_01\"=\"0\"\r\n"), 0644, false, false, 0644},
      {"a shared hive of addresses only",
       machine_hive("\"web_01\"=\"http://127.0.0.1/register\"\r\n"), 0644, false, false, 0644},
      {"a number in another type", machine_hive("\"config_01\"=dword:00001267\r\n"), 0644, false,
       false, 0644},
      {"a text that is no number", machine_hive("\"config_01\"=\"abc\"\r\n"), 0644, false, false,
       0644},
      {"another user's file", machine_hive(number), 0644, true, false, 0644},
      {"this user's own file that this user may not write", machine_hive(number), 0444, true, true,
       0444},
      {"this user's own writable file, looked at by that user", machine_hive(number), 0664, true,
       true, 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.nobodys && ::geteuid() != 0) continue;  // only root can give a file away
    // A fresh folder for each case, so no owner or mode carries over from the one before.
    test::RegistryFolder folder;
    test::write_text(folder.system_hive(), c.text);
    // Set after writing, because the mode of a newly created file depends on the umask.
    fs::permissions(folder.system_hive(), fs::perms(c.mode));
    if (c.nobodys) {
      ASSERT_EQ(::chown(folder.system_hive().c_str(), kNobody, kNobody), 0);
    }
    // Packs the return value and the message into one string, the form that run_unprivileged hands
    // back: "0" alone means nothing changed and nothing was said.
    const auto look = [&] {
      std::ostringstream said;
      const bool tightened = make_account_hive_private(folder.system_hive(), said);
      return std::string(tightened ? "1" : "0") + said.str();
    };
    // Root may write a file whatever its mode, so the cases that turn on the right to write have
    // to run as the unprivileged user.
    const std::string outcome = c.as_nobody ? test::run_unprivileged(look).result : look();
    const bool tightened = c.mode_after != c.mode;
    EXPECT_EQ(outcome.substr(0, 1), tightened ? "1" : "0");
    EXPECT_EQ(mode_of(folder.system_hive()), c.mode_after);
    // Making a hive private touches its mode and not one byte of its text.
    EXPECT_EQ(test::read_text(folder.system_hive()), c.text);
    if (tightened) {
      EXPECT_EQ(outcome.substr(1), "lumora: the system settings file " +
                                       folder.system_hive().string() +
                                       " holds your account number and was readable by others; "
                                       "it is private now.\n");
    } else {
      EXPECT_EQ(outcome.substr(1), "");
    }
  }
}

// A linked hive is made private where it lies; the link stays a link.
TEST(AccountHiveTest, ALinkedHiveIsMadePrivateWhereItLies) {
  test::RegistryFolder folder;
  const fs::path real = folder.path() / "shared.reg";
  test::write_text(real, machine_hive("\"config_01\"=\"4711\"\r\n"));
  fs::permissions(real, fs::perms(0644));
  // The target is relative and resolves from the folder the link lies in, so real and link have to
  // share that folder.
  fs::create_symlink("shared.reg", folder.system_hive());
  std::ostringstream said;
  EXPECT_TRUE(make_account_hive_private(folder.system_hive(), said));
  EXPECT_TRUE(fs::is_symlink(folder.system_hive()));
  // Asked of the real file, since that is where the account number can be read.
  EXPECT_EQ(mode_of(real), 0600u);
  // The message names the file that was changed, not the link that led to it.
  EXPECT_NE(said.str().find(real.string()), std::string::npos) << said.str();
  // Nothing there: nothing to do, nothing said.
  std::ostringstream quiet;
  EXPECT_FALSE(make_account_hive_private(folder.path() / "missing.reg", quiet));
  EXPECT_EQ(quiet.str(), "");
}

}  // namespace
}  // namespace lumora
