#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Replacing a file so that, after a kill or a power loss, it is the old file or the whole
// new one and never a part of either: the new bytes go to a private temporary file beside
// it, which is flushed, renamed over the file and, as asked, followed by a flush of the
// folder that puts the rename itself on the disk.
namespace lumora {

// Whether a replacement flushes the folder after the rename. A new file always has it
// flushed: until then a power loss may lose its name. A file replaced again within the
// minute can leave the rename to the file system's own commit, which keeps the old file
// whole meanwhile.
enum class FolderSync { always, when_created };

struct ReplaceOptions {
  mode_t mode = 0600;
  // Given to the new file when set (an administrator replacing someone's file leaves it
  // theirs); a refusal is ignored.
  std::optional<std::pair<uid_t, gid_t>> owner;
  FolderSync folder_sync = FolderSync::always;
};

// A step of a replacement that failed, the error number and the path it concerned (the
// folder for `create` and `sync_folder`, the temporary file for `set_mode`, `write`,
// `sync` and `close`, the target for `rename`, the source for `open_source` and `read_source`).
class FileReplaceError : public std::runtime_error {
 public:
  enum class Step {
    open_source,
    read_source,
    create,
    set_mode,
    write,
    sync,
    close,
    rename,
    sync_folder
  };
  FileReplaceError(Step step, int error, std::filesystem::path path);
  Step step() const { return step_; }
  int error() const { return error_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  Step step_;
  int error_;
  std::filesystem::path path_;
};

// Puts bytes in place of target as described above; the temporary file is
// "<name>.tmp.XXXXXX" and is removed when a step fails. Answers the new file's status as
// it was written (the rename moves its change time). Throws FileReplaceError.
struct stat replace_file(const std::filesystem::path& target, std::string_view bytes,
                         const ReplaceOptions& options = {});
// The same with the bytes of the file source.
struct stat replace_file_with_copy(const std::filesystem::path& source,
                                   const std::filesystem::path& target,
                                   const ReplaceOptions& options = {});
// Removes what writers of target killed during a replacement left behind. Only for a
// caller that keeps every other writer of target out (under their common lock), since a
// temporary file of a writer at work looks the same.
void remove_stale_temporaries(const std::filesystem::path& target);

}  // namespace lumora
