#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "persistence/hive_model.h"
#include "platform/atomic_file.h"

namespace lumora {

// The Windows error codes a failing hive is reported with.
inline constexpr std::uint32_t kWinFileNotFound = 2;
inline constexpr std::uint32_t kWinPathNotFound = 3;
inline constexpr std::uint32_t kWinAccessDenied = 5;
inline constexpr std::uint32_t kWinInvalidHandle = 6;
inline constexpr std::uint32_t kWinInvalidData = 13;
inline constexpr std::uint32_t kWinInvalidParameter = 87;
inline constexpr std::uint32_t kWinFileTooLarge = 223;
inline constexpr std::uint32_t kWinNoUnicodeTranslation = 1113;

// The largest hive file read, and so the largest written; a settings file has no business
// being bigger, and reading a huge one value by value would hold the start for minutes.
inline constexpr std::uintmax_t kMaxHiveBytes = 1u << 20;

// A hive file that could not be read or written, with the Windows error code standing for
// the reason, the hive file it concerns and the cause in words ("the disk is full").
class HiveFileError : public std::runtime_error {
 public:
  // Opening covers finding, locking, reading and the right to write; writing covers putting
  // the new file in place.
  enum class Stage { opening, writing };
  HiveFileError(std::uint32_t code, Stage stage, const std::string& what, std::string file = {},
                std::string cause = {}, std::string kind = {})
      : std::runtime_error(what),
        code_(code),
        stage_(stage),
        file_(std::move(file)),
        cause_(std::move(cause)),
        kind_(std::move(kind)) {}
  std::uint32_t code() const { return code_; }
  Stage stage() const { return stage_; }
  // The hive file (not a temporary beside it), the cause in words, and a short name of the
  // kind of failure, the same for every repeat of it.
  const std::string& file() const { return file_; }
  const std::string& cause() const { return cause_; }
  const std::string& kind() const { return kind_; }

 private:
  std::uint32_t code_;
  Stage stage_;
  std::string file_;
  std::string cause_;
  std::string kind_;
};

// A hive as read from its file, and what of it could not be read.
struct HiveContents {
  RegistryHive hive;
  std::optional<HiveDamage> damage;
};

// What an update did to the file.
struct HiveUpdate {
  bool written = false;
  // A damaged file was kept under this name before the fresh one was written.
  std::optional<std::filesystem::path> damaged_copy;
};

// One hive stored in one file. Writers serialise on an advisory lock held on "<file>.lock"
// beside it (a file that is never replaced, so every writer locks the same inode) and
// replace the hive by renaming a complete, synced temporary file over it; readers take no
// lock and always see a whole file. Nothing stays open between calls.
class HiveFile {
 public:
  // Whether a hive's contents are for the file's owner alone.
  using SecretContents = std::function<bool(const RegistryHive&)>;
  // create_mode is the permission of a newly created hive (0600 for a user's own). A
  // rewrite keeps the old file's mode, unless secret says the new contents are for the
  // owner alone: then it is create_mode too, whatever the old mode and the umask.
  HiveFile(std::filesystem::path path, std::string root_name, mode_t create_mode,
           SecretContents secret = {});

  // The hive as stored; an empty hive when the file does not exist. Throws HiveFileError
  // or HiveParseError.
  RegistryHive read() const;
  // The readable part of the hive and what could not be read; a file larger than
  // kMaxHiveBytes is not read at all and counts as damaged. The file is read and parsed
  // again only when it changed since the last read in this process. Throws HiveFileError.
  HiveContents read_readable() const;
  // The same, shared with the other readers of the unchanged file, for reading without a copy.
  std::shared_ptr<const HiveContents> read_shared() const;
  // Lets change edit the hive and, when change returns true, replaces the file under the
  // lock (creating its folder if need be); the folder is flushed as folder_sync says. A
  // change that changes nothing needs neither the lock nor the right to write, so a
  // read-only hive is no obstacle to it. A damaged file is first kept as
  // "<file>.damaged-YYYYMMDD-HHMMSS" and the new one written from what could be read. A new
  // text larger than kMaxHiveBytes is refused (kWinFileTooLarge), since the next read would
  // set it aside. Throws HiveFileError or what change throws, leaving the file as it was.
  HiveUpdate update(const std::function<bool(RegistryHive&)>& change,
                    FolderSync folder_sync = FolderSync::always) const;
  // Under the lock: when the file is damaged, keeps it as above and writes a fresh one from
  // what could be read. Throws HiveFileError.
  HiveUpdate repair() const;

  // The file written: the hive path with symbolic links followed, so a linked hive stays
  // linked.
  std::filesystem::path target_path() const;
  std::filesystem::path lock_path() const;

 private:
  // seen and seen_changed: the unlocked look's contents and the hive change made of them,
  // used as they are when the file did not change since.
  HiveUpdate locked_update(const std::function<bool(RegistryHive&)>& change, FolderSync folder_sync,
                           const std::shared_ptr<const HiveContents>& seen = nullptr,
                           RegistryHive* seen_changed = nullptr) const;

  std::filesystem::path path_;
  std::string root_name_;
  mode_t create_mode_;
  SecretContents secret_;
};

}  // namespace lumora
