/*
 * Gives the registry tests a throwaway folder, whole-file reading and writing, and a way to run a
 * call under ordinary permissions. RegistryFolder creates its folder on construction and removes
 * it on destruction. run_unprivileged turns a call into an Outcome: directly through run_here, or,
 * for root, in a forked child that sends the fields back through a pipe for the parent to put
 * together again.
 */
#include "registry_test_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "persistence/clsRegistry.h"

namespace lumora::test {

namespace fs = std::filesystem;

RegistryFolder::RegistryFolder() {
  // mkdtemp replaces the six X in place, so the name is only valid for path_ after the call.
  std::string name = (fs::temp_directory_path() / "lumora-registry-XXXXXX").string();
  if (!::mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
  path_ = name;
  // mkdtemp makes the folder with mode 0700, which would keep the nobody user out; 0755 lets
  // others list and enter it, but not write.
  fs::permissions(path_, fs::perms(0755));
}

RegistryFolder::~RegistryFolder() {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(path_, error);
       it != fs::recursive_directory_iterator(); it.increment(error)) {
    // The iterator enters a subfolder only on the next increment, after its owner rights are back.
    // The error_code forms keep filesystem errors from being thrown out of the destructor.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
  }
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(path_, error);
}

std::vector<std::string> RegistryFolder::file_names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_text(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

namespace {

Outcome run_here(const std::function<std::string()>& call) {
  Outcome outcome;
  try {
    outcome.result = call();
  } catch (const RegistryError& error) {
    outcome.failed = true;
    outcome.number = error.number();
    outcome.message = error.what();
  }
  return outcome;
}

// Fields separated by a character that no tested text holds.
constexpr char kSeparator = '\x1f';

}  // namespace

Outcome run_unprivileged(const std::function<std::string()>& call) {
  if (::geteuid() != 0) return run_here(call);
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    constexpr uid_t kNobody = 65534;
    // The group goes first: once the user is nobody, the process has no right left to change its
    // group.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
    const Outcome outcome = run_here(call);
    // The order is failed, number, message, result. A load that returns "20" sends "0", "0", an
    // empty message and "20".
    const std::string report = std::string(outcome.failed ? "1" : "0") + kSeparator +
                               std::to_string(outcome.number) + kSeparator + outcome.message +
                               kSeparator + outcome.result;
    const bool written =
        ::write(pipe_ends[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    ::_exit(written ? 0 : 3);
  }
  ::close(pipe_ends[1]);
  std::string report;
  char buffer[4096];
  // Read to the end before waitpid: a report larger than the pipe's buffer would leave the child
  // stuck in write while the parent waited for it.
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    report.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the unprivileged child did not finish");
  }
  std::vector<std::string> fields(1);
  for (char c : report) {
    // Only the first three separators split; a later one stays part of the result.
    if (c == kSeparator && fields.size() < 4) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  fields.resize(4);
  Outcome outcome;
  outcome.failed = fields[0] == "1";
  outcome.number = static_cast<std::uint32_t>(std::stoul(fields[1]));
  outcome.message = fields[2];
  outcome.result = fields[3];
  return outcome;
}

}  // namespace lumora::test
