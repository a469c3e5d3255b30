#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "online/transfer_process.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Outcome {
  int status = -1;
  std::string output;
};

// Runs a program from an argument vector (no shell), with DESTDIR set or cleared, and
// answers its exit status and what it printed.
Outcome run(const std::vector<std::string>& arguments, const std::optional<fs::path>& destdir,
            const fs::path& log) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (destdir) {
      ::setenv("DESTDIR", destdir->c_str(), 1);
    } else {
      ::unsetenv("DESTDIR");
    }
    if (!std::freopen(log.c_str(), "w", stdout) || ::dup2(::fileno(stdout), 2) < 0) ::_exit(126);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(log)};
}

// The value of `key` in a desktop entry, as written in the file.
std::string entry_value(const fs::path& entry, const std::string& key) {
  std::ifstream in(entry);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return {};
}

fs::path scratch_root() {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  return root ? fs::path(root) : fs::temp_directory_path();
}

// Each case installs the build tree and finds every file where a desktop looks for it.
// The /usr case goes through DESTDIR, as a package build does, and must put the autostart
// entry under etc/, not usr/etc/.
TEST(InstallLayout, EveryFileLandsInItsPlaceAndTheEntriesNameTheInstalledProgram) {
  struct Case {
    std::string name;
    std::string prefix;                // given to --prefix
    std::optional<std::string> stage;  // DESTDIR, under the scratch root
    std::string autostart_folder;      // under DESTDIR when staged
    std::string exec;                  // the Exec value expected
  };
  const fs::path root = scratch_root() / "install";
  const std::string plain = (root / "plain").string();
  const std::string odd = (root / "odd prefix $HOME").string();
  const Case cases[] = {
      {"a prefix of the user's choosing", plain, std::nullopt, plain + "/etc/xdg/autostart",
       plain + "/bin/lumora"},
      {"the system prefix, staged", "/usr", (root / "stage").string(), "/etc/xdg/autostart",
       "/usr/bin/lumora"},
      {"a prefix with a blank and a dollar", odd, std::nullopt, odd + "/etc/xdg/autostart",
       "\"" + (root / "odd prefix \\\\$HOME").string() + "/bin/lumora\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<fs::path> destdir =
        c.stage ? std::optional<fs::path>(*c.stage) : std::nullopt;
    const fs::path base =
        destdir ? *destdir / fs::path(c.prefix).relative_path() : fs::path(c.prefix);
    const fs::path autostart_folder = destdir
                                          ? *destdir / fs::path(c.autostart_folder).relative_path()
                                          : fs::path(c.autostart_folder);
    const Outcome installed =
        run({LUMORA_CMAKE_COMMAND, "--install", LUMORA_BUILD_DIR, "--prefix", c.prefix}, destdir,
            root.parent_path() / "install.log");
    ASSERT_EQ(installed.status, 0) << installed.output;

    struct stat info {};
    ASSERT_EQ(::stat((base / "bin" / "lumora").c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR);
    // The transfer helper, where the installed program looks for it.
    const fs::path helper = base / "libexec" / "lumora" / "lumora-transfer";
    ASSERT_EQ(::stat(helper.c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR);
    EXPECT_EQ(find_transfer_program(base / "bin"), helper);
    EXPECT_EQ(read_file(base / "share" / "lumora" / "lme.lmt"),
              read_file(fs::path(LUMORA_BUILD_DIR) / "bin" / "lme.lmt"));
    EXPECT_FALSE(read_file(base / "share" / "lumora" / "lme.lmt").empty());
    EXPECT_TRUE(fs::is_regular_file(base / "share" / "icons" / "hicolor" / "scalable" / "apps" /
                                    "lumora.svg"));
    if (LUMORA_PNG_ICONS) {
      for (const char* size : {"32x32", "48x48"}) {
        const fs::path png = base / "share" / "icons" / "hicolor" / size / "apps" / "lumora.png";
        EXPECT_EQ(read_file(png).substr(0, 8), "\x89PNG\r\n\x1a\n") << png;
      }
    }

    // The documents a distribution expects: the help page Online Help opens, the licence, the
    // changelog and the man page (compressed), and the AppStream metadata.
    const fs::path docs = base / "share" / "doc" / "lumora";
    EXPECT_NE(read_file(docs / "help.html").find("Quit Lumora"), std::string::npos);
    EXPECT_EQ(
        read_file(docs / "copyright")
            .rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/", 0),
        0u);
    for (const fs::path& compressed :
         {docs / "changelog.gz", base / "share" / "man" / "man1" / "lumora.1.gz"}) {
      EXPECT_EQ(read_file(compressed).substr(0, 2), "\x1f\x8b") << compressed;
    }
    const fs::path metainfo = base / "share" / "metainfo" / "org.quarnel.lumora.metainfo.xml";
    const Outcome metadata =
        run({"appstreamcli", "validate", "--no-net", "--pedantic", metainfo.string()}, std::nullopt,
            root.parent_path() / "a.log");
    ASSERT_NE(metadata.status, 127) << "appstreamcli is missing; scripts/setup installs it";
    EXPECT_EQ(metadata.status, 0) << metadata.output;

    const fs::path menu_entry = base / "share" / "applications" / "lumora.desktop";
    const fs::path autostart_entry = autostart_folder / "lumora.desktop";
    EXPECT_FALSE(fs::exists(base / "usr" / "etc"));
    for (const fs::path& entry : {menu_entry, autostart_entry}) {
      SCOPED_TRACE(entry.string());
      ASSERT_TRUE(fs::is_regular_file(entry));
      const Outcome valid = run({"desktop-file-validate", entry.string()}, std::nullopt,
                                root.parent_path() / "v.log");
      ASSERT_NE(valid.status, 127) << "desktop-file-validate is missing; scripts/setup installs it";
      EXPECT_EQ(valid.status, 0) << valid.output;
      EXPECT_EQ(valid.output, "");
      EXPECT_EQ(entry_value(entry, "Exec"), c.exec);
      EXPECT_EQ(entry_value(entry, "TryExec"), c.prefix + "/bin/lumora");
      EXPECT_EQ(entry_value(entry, "Icon"), "lumora");
    }
    // Shown in the menu, and offered (not hidden) in the session's startup list so a user
    // can switch it off there.
    EXPECT_EQ(entry_value(menu_entry, "Categories"), "Utility;");
    EXPECT_EQ(entry_value(autostart_entry, "Hidden"), "");
    EXPECT_EQ(entry_value(autostart_entry, "NoDisplay"), "");
  }
}

}  // namespace
}  // namespace lumora
