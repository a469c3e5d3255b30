#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "persistence/usage_history.h"

namespace lumora {

// An export that could not be written; the message is one line naming the file and why.
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes every stored day of `database` as CSV to `target` and answers the number of records.
// A regular file is replaced only once the export is complete (a new file is readable by its
// owner alone: it holds the user's minute-by-minute usage); a device or pipe is written in
// place. Throws NoUsageDatabase or DatabaseError for the database, ExportError for the target.
std::size_t export_usage_csv_file(const std::filesystem::path& database,
                                  const std::filesystem::path& target, std::ostream& errors,
                                  const StoredDay* live_today = nullptr);

// `lumora --export-csv FILE` (`-` is standard output): the export of lme.lml in the
// application folder, with no window and no display. Answers the exit status: 0, or 1 after
// one line on `errors` saying why.
int run_export_command(const std::string& target, std::ostream& out, std::ostream& errors);

}  // namespace lumora
