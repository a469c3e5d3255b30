#include "platform/quiet_programs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <utility>

#include "platform/own_processes.h"
#include "platform/quiet_source.h"

namespace lumora {

namespace {

// The kernel keeps a process's name to this many characters.
constexpr std::size_t kCommLength = 15;

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Read with plain system calls: a look reads these of every process of the user.
std::string comm_of(const std::filesystem::path& process) {
  const int file = open((process / "comm").c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  char text[64];
  const ssize_t got = read(file, text, sizeof text);
  close(file);
  if (got <= 0) return {};
  std::string name(text, static_cast<std::size_t>(got));
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

// The file name of the process's program; a program replaced while it runs reads
// "name (deleted)".
std::string program_file_of(const std::filesystem::path& process) {
  char target[4096];
  const ssize_t got = readlink((process / "exe").c_str(), target, sizeof target);
  if (got <= 0 || static_cast<std::size_t>(got) >= sizeof target) return {};
  std::string_view path(target, static_cast<std::size_t>(got));
  constexpr std::string_view kDeleted = " (deleted)";
  if (path.ends_with(kDeleted)) path.remove_suffix(kDeleted.size());
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The listed name (lower case) a process with this comm and program file runs as, if any.
const std::string* match(const std::vector<std::string>& wanted, const std::string& comm,
                         const std::string& program) {
  for (const std::string& name : wanted) {
    if (name == comm || name == program) return &name;
    // A name longer than the kernel keeps is matched by its beginning.
    if (name.size() > kCommLength && comm.size() == kCommLength && name.starts_with(comm))
      return &name;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> listed_program_names(std::string_view text) {
  std::vector<std::string> names;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view name = trimmed(text.substr(0, comma));
    if (!name.empty()) names.emplace_back(name);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return names;
}

std::string listed_programs_text(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

ListedProgramsQuiet::ListedProgramsQuiet(std::filesystem::path proc_root, uid_t uid)
    : proc_root_(std::move(proc_root)), uid_(uid) {}

std::string ListedProgramsQuiet::quiet_reason(const std::vector<std::string>& listed_programs) {
  if (listed_programs.empty()) return {};
  std::vector<std::string> wanted;
  for (const std::string& name : listed_programs) wanted.push_back(lower(name));
  std::string found;
  any_own_process(proc_root_, uid_, [&](const std::filesystem::path& process) {
    const std::string* name =
        match(wanted, lower(comm_of(process)), lower(program_file_of(process)));
    if (name == nullptr) return false;
    // Named as the user wrote it.
    found = listed_programs[static_cast<std::size_t>(name - wanted.data())];
    return true;
  });
  return found.empty() ? std::string() : program_running_reason(found);
}

}  // namespace lumora
