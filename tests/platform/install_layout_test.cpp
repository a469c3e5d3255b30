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

// The report service is its own component: a plain install leaves it out, and
// `--component report` installs the program, a unit that names it and its settings file
// where they were installed, the settings readable by root alone, the man page and the
// documents; installing again keeps an administrator's settings.
TEST(InstallLayout, TheReportComponentInstallsTheServiceItsUnitAndKeepsItsSettings) {
  struct Case {
    std::string name;
    std::string prefix;                // given to --prefix
    std::optional<std::string> stage;  // DESTDIR, under the scratch root
    std::string settings;              // the settings file, as the installed system sees it
    std::string exec;                  // the ExecStart value expected
    std::string environment_file;      // the EnvironmentFile value expected
  };
  const fs::path root = scratch_root() / "install-report";
  const std::string plain = (root / "plain").string();
  const std::string odd = (root / "odd prefix $HOME %h").string();
  const std::string listen = " --listen 127.0.0.1:8080 $LUMORA_REPORT_OPTIONS";
  const Case cases[] = {
      {"a prefix of the user's choosing", plain, std::nullopt, plain + "/etc/lumora-report.env",
       plain + "/bin/lumora-report" + listen, "-" + plain + "/etc/lumora-report.env"},
      {"the system prefix, staged", "/usr", (root / "stage").string(), "/etc/lumora-report.env",
       "/usr/bin/lumora-report" + listen, "-/etc/lumora-report.env"},
      {"a prefix with a blank, a dollar and a specifier", odd, std::nullopt,
       odd + "/etc/lumora-report.env",
       "\"" + (root / "odd prefix $HOME %%h").string() + "/bin/lumora-report\"" + listen,
       "-" + (root / "odd prefix $HOME %%h").string() + "/etc/lumora-report.env"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<fs::path> destdir =
        c.stage ? std::optional<fs::path>(*c.stage) : std::nullopt;
    const auto staged = [&](const fs::path& path) {
      return destdir ? *destdir / path.relative_path() : path;
    };
    const fs::path base = staged(c.prefix);
    const fs::path log = root.parent_path() / "install-report.log";
    const Outcome desktop = run(
        {LUMORA_CMAKE_COMMAND, "--install", LUMORA_BUILD_DIR, "--prefix", c.prefix}, destdir, log);
    ASSERT_EQ(desktop.status, 0) << desktop.output;
    EXPECT_FALSE(fs::exists(base / "bin" / "lumora-report"));
    EXPECT_FALSE(fs::exists(base / "lib" / "systemd"));

    const std::vector<std::string> install_report = {
        LUMORA_CMAKE_COMMAND, "--install", LUMORA_BUILD_DIR, "--component", "report",
        "--prefix",           c.prefix};
    const Outcome installed = run(install_report, destdir, log);
    ASSERT_EQ(installed.status, 0) << installed.output;
    struct stat info {};
    ASSERT_EQ(::stat((base / "bin" / "lumora-report").c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR);
    const fs::path unit = base / "lib" / "systemd" / "system" / "lumora-report.service";
    EXPECT_EQ(entry_value(unit, "ExecStart"), c.exec);
    EXPECT_EQ(entry_value(unit, "EnvironmentFile"), c.environment_file);
    EXPECT_EQ(entry_value(unit, "DynamicUser"), "yes");
    EXPECT_EQ(entry_value(unit, "Documentation"), "man:lumora-report(8)");
    if (!destdir) {
      // systemd's own reading of the unit: the program it names exists and can run.
      const Outcome verified =
          run({"systemd-analyze", "verify", "--man=no", unit.string()}, std::nullopt, log);
      ASSERT_NE(verified.status, 127) << "systemd-analyze is missing; scripts/setup installs it";
      EXPECT_EQ(verified.status, 0) << verified.output;
    }

    const fs::path settings = staged(c.settings);
    ASSERT_EQ(::stat(settings.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_NE(read_file(settings).find("#LUMORA_REPORT_DATABASE="), std::string::npos);
    EXPECT_FALSE(fs::exists(base / "usr" / "etc"));
    EXPECT_EQ(read_file(base / "share" / "man" / "man8" / "lumora-report.8.gz").substr(0, 2),
              "\x1f\x8b");
    const fs::path docs = base / "share" / "doc" / "lumora-report";
    EXPECT_EQ(read_file(docs / "copyright"),
              read_file(base / "share" / "doc" / "lumora" / "copyright"));
    EXPECT_EQ(read_file(docs / "changelog.gz").substr(0, 2), "\x1f\x8b");

    const std::string administrators = "LUMORA_REPORT_OPTIONS=--threads 4\n";
    std::ofstream(settings, std::ios::trunc) << administrators;
    const Outcome again = run(install_report, destdir, log);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(read_file(settings), administrators);
  }
}

}  // namespace
}  // namespace lumora
