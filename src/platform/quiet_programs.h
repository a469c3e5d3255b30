#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// The program names of the setting's text: separated by commas, blanks around each name
// dropped, empty names left out ("zoom, obs,,teams" gives zoom, obs and teams).
std::vector<std::string> listed_program_names(std::string_view text);
// The names joined as the setting stores them ("zoom, obs, teams").
std::string listed_programs_text(const std::vector<std::string>& names);

// Whether one of the programs the user listed runs as one of their own processes: a name
// matches a process's name (its comm) or the file name of its program, in any letter case.
class ListedProgramsQuiet {
 public:
  // Reads the process tree at `proc_root` for the processes of `uid`.
  explicit ListedProgramsQuiet(std::filesystem::path proc_root = "/proc", uid_t uid = getuid());
  // "zoom is running" (program_running_reason) for the first listed name found running, or
  // empty.
  std::string quiet_reason(const std::vector<std::string>& listed_programs);

 private:
  std::filesystem::path proc_root_;
  uid_t uid_;
};

}  // namespace lumora
