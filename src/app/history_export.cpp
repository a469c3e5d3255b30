#include "app/history_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "persistence/usage_csv.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

QString shown(const fs::path& file) {
  return QStringLiteral("\"%1\"").arg(QString::fromStdString(file.string()));
}

std::string export_words(const char* text) {
  return QCoreApplication::translate("HistoryExport", text).toStdString();
}

[[noreturn]] void fail_to_write(const fs::path& target, int error) {
  //: %1 is the file, %2 the system's reason
  throw ExportError(QCoreApplication::translate("HistoryExport", "Cannot write %1: %2.")
                        .arg(shown(target), QString::fromLocal8Bit(std::strerror(error)))
                        .toStdString());
}

void write_all(int fd, const std::string& bytes, const fs::path& target) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      fail_to_write(target, errno);
    }
    done += static_cast<std::size_t>(written);
  }
}

// Writes beside the target and renames, so a failed export never leaves half a file where
// the user's earlier one was.
void replace_whole(const fs::path& target, const std::string& bytes) {
  // A file that is replaced keeps its permissions; a new one is the owner's alone.
  ReplaceOptions options;
  struct stat existing {};
  if (stat(target.c_str(), &existing) == 0) options.mode = existing.st_mode & 07777;
  try {
    replace_file(target, bytes, options);
  } catch (const FileReplaceError& e) {
    // Once renamed, the export is whole in place; a folder that cannot be flushed does not
    // undo it.
    if (e.step() != FileReplaceError::Step::sync_folder) fail_to_write(target, e.error());
  }
}

void write_in_place(const fs::path& target, const std::string& bytes) {
  const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) fail_to_write(target, errno);
  try {
    write_all(fd, bytes, target);
  } catch (...) {
    close(fd);
    throw;
  }
  if (close(fd) != 0) fail_to_write(target, errno);
}

}  // namespace

std::size_t export_usage_csv_file(const fs::path& database, const fs::path& target,
                                  std::ostream& errors, const StoredDay* live_today) {
  std::error_code ec;
  const auto status = fs::status(target, ec);
  if (fs::is_directory(status))
    throw ExportError(
        QCoreApplication::translate("HistoryExport", "Cannot write %1: it is a folder.")
            .arg(shown(target))
            .toStdString());
  UsageHistoryReader reader(database);
  // Read first, write after: the database is never held open while the disk is written.
  std::ostringstream text;
  const std::size_t records = write_usage_csv(reader, text, errors, live_today);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    write_in_place(target, text.str());
  } else {
    replace_whole(target, text.str());
  }
  return records;
}

int run_export_command(const std::string& target, std::ostream& out, std::ostream& errors) {
  const fs::path database = application_folder(program_folder()) / std::string(kLiveDatabaseName);
  try {
    if (target == "-") {
      std::ostringstream text;
      {
        UsageHistoryReader reader(database);
        write_usage_csv(reader, text, errors);
      }
      out << text.str();
      out.flush();
      if (!out)
        throw ExportError(
            export_words(QT_TRANSLATE_NOOP("HistoryExport", "Cannot write to standard output.")));
    } else {
      export_usage_csv_file(database, target, errors);
    }
  } catch (const std::exception& e) {
    errors << "lumora: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace lumora
