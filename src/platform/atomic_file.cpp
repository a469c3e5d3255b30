/*
 * Replaces a file whole: the new bytes go to a uniquely named temporary in the target's own
 * folder, which is flushed, closed and then renamed over the target, so whoever opens the target
 * finds the old content or the new, not a mixture. Both replace functions share these steps and
 * differ only in where the bytes come from. A failed step throws with its errno, except a refused
 * change of owner, and the temporary is removed unless it was already renamed. Leftovers of a
 * process that died midway are swept by a separate call.
 */
#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumora {
namespace {

namespace fs = std::filesystem;

std::string temporary_prefix(const fs::path& target) {
  return target.filename().string() + ".tmp.";
}

constexpr std::size_t kUniqueLength = 6;  // the XXXXXX of mkostemp

// The temporary file of one replacement: closed and removed unless it was renamed into place.
class Temporary {
 public:
  explicit Temporary(const fs::path& target)
      : name_((target.parent_path() / temporary_prefix(target)).string() +
              std::string(kUniqueLength, 'X')) {
    // mkostemp writes the chosen name over the X's in name_ and creates the file for its owner
    // alone, until prepare sets the mode.
    fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
    if (fd_ < 0)
      throw FileReplaceError(FileReplaceError::Step::create, errno, target.parent_path());
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(name_.c_str());
  }
  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  // Reads errno, so it must come straight after the failing call, before anything else can change
  // it.
  [[noreturn]] void fail(FileReplaceError::Step step) const {
    throw FileReplaceError(step, errno, name_);
  }

  void write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) fail(FileReplaceError::Step::write);
      // A short write is carried on: if 40000 of 65536 bytes went out, the next round writes the
      // other 25536.
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
  }

  // Flushes and closes the file (close is where a late write error may show), then puts it
  // in place of target.
  struct stat put_in_place(const fs::path& target, const ReplaceOptions& options) {
    if (::fsync(fd_) != 0) fail(FileReplaceError::Step::sync);
    struct stat written {};
    if (::fstat(fd_, &written) != 0) fail(FileReplaceError::Step::sync);
    const int fd = fd_;
    // Given up before the close, so that when close fails the destructor does not close the same
    // number again.
    fd_ = -1;
    if (::close(fd) != 0) fail(FileReplaceError::Step::close);
    struct stat old {};
    // Must be asked before the rename, after which the target exists either way. lstat looks at a
    // link itself, just as rename replaces the link itself.
    const bool created = ::lstat(target.c_str(), &old) != 0;
    if (::rename(name_.c_str(), target.c_str()) != 0)
      throw FileReplaceError(FileReplaceError::Step::rename, errno, target);
    // Set before the folder sync: if that throws, the target is already replaced and no temporary
    // is left to remove.
    renamed_ = true;
    if (created || options.folder_sync == FolderSync::always) sync_folder(target.parent_path());
    return written;
  }

 private:
  static void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw FileReplaceError(FileReplaceError::Step::sync_folder, errno, folder);
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced) throw FileReplaceError(FileReplaceError::Step::sync_folder, error, folder);
  }

  std::string name_;
  int fd_ = -1;
  bool renamed_ = false;
};

// A bare file name stands in the current folder.
fs::path with_folder(const fs::path& target) {
  // Without this the folder of "lme.lml" would be an empty path, which open and opendir refuse.
  return target.parent_path().empty() ? fs::path(".") / target : target;
}

void prepare(const Temporary& temporary, const ReplaceOptions& options) {
  if (::fchmod(temporary.fd(), options.mode) != 0) temporary.fail(FileReplaceError::Step::set_mode);
  if (options.owner) {
    // A refusal is let pass: the file then keeps the owner it was created with.
    [[maybe_unused]] const int ignored =
        ::fchown(temporary.fd(), options.owner->first, options.owner->second);
  }
}

}  // namespace

FileReplaceError::FileReplaceError(Step step, int error, std::filesystem::path path)
    : std::runtime_error(path.string() + ": " + std::strerror(error)),
      step_(step),
      error_(error),
      path_(std::move(path)) {}

struct stat replace_file(const fs::path& target_path, std::string_view bytes,
                         const ReplaceOptions& options) {
  const fs::path target = with_folder(target_path);
  Temporary temporary(target);
  prepare(temporary, options);
  temporary.write_all(bytes);
  return temporary.put_in_place(target, options);
}

struct stat replace_file_with_copy(const fs::path& source, const fs::path& target_path,
                                   const ReplaceOptions& options) {
  const fs::path target = with_folder(target_path);
  // Opened before the temporary is made, so a missing source creates nothing.
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (in < 0) throw FileReplaceError(FileReplaceError::Step::open_source, errno, source);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{in};
  Temporary temporary(target);
  prepare(temporary, options);
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileReplaceError(FileReplaceError::Step::read_source, errno, source);
    if (got == 0) break;
    temporary.write_all(std::string_view(buffer, static_cast<std::size_t>(got)));
  }
  return temporary.put_in_place(target, options);
}

void remove_stale_temporaries(const fs::path& target_path) {
  const fs::path target = with_folder(target_path);
  const std::string prefix = temporary_prefix(target);
  DIR* folder = ::opendir(target.parent_path().c_str());
  if (folder == nullptr) return;
  const int folder_fd = ::dirfd(folder);
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name(entry->d_name);
    // For lme.lml the prefix has 12 characters, so only names of 18 match. A replacement of the
    // same target still under way would lose its temporary too.
    if (name.size() == prefix.size() + kUniqueLength && name.starts_with(prefix)) {
      ::unlinkat(folder_fd, entry->d_name, 0);
    }
  }
  ::closedir(folder);
}

}  // namespace lumora
