#include "persistence/hive_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>

namespace lumora {
namespace {

// A file descriptor closed when it goes out of scope (which also drops any flock on it).
class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now and reports the result, since close can be where a write error shows.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

std::uint32_t windows_code(int error) {
  switch (error) {
    case ENOENT:
      return kWinFileNotFound;
    case ENOTDIR:
      return kWinPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kWinAccessDenied;
    case EMFILE:
    case ENFILE:
      return 4;  // ERROR_TOO_MANY_OPEN_FILES
    case ENOMEM:
      return 8;  // ERROR_NOT_ENOUGH_MEMORY
    case ENOSPC:
    case EDQUOT:
      return 112;  // ERROR_DISK_FULL
    case ENAMETOOLONG:
      return 206;  // ERROR_FILENAME_EXCED_RANGE
    case ELOOP:
      return 1921;  // ERROR_CANT_RESOLVE_FILENAME
    case EIO:
      return 1117;  // ERROR_IO_DEVICE
    default:
      return 31;  // ERROR_GEN_FAILURE
  }
}

// The cause of a failure in words a user can act on, and a short name of its kind.
std::pair<std::string, std::string> cause_of(int error) {
  switch (error) {
    case EROFS:
      return {"the file system is read-only", "read-only"};
    case ENOSPC:
    case EDQUOT:
      return {"the disk is full", "disk-full"};
    case EACCES:
    case EPERM:
      return {"this user has no permission for it", "permission"};
    case EISDIR:
      return {"it is not a regular file", "not-a-file"};
    case ENOTDIR:
      return {"a part of its path is not a folder", "not-a-folder"};
    default:
      return {std::strerror(error), "errno-" + std::to_string(error)};
  }
}

// file is the hive the failure concerns; path is what failed (the hive, its folder, its
// lock or a temporary file beside it), named only in the technical text.
[[noreturn]] void fail(int error, HiveFileError::Stage stage, const std::string& what,
                       const std::filesystem::path& path, const std::filesystem::path& file) {
  auto [cause, kind] = cause_of(error);
  throw HiveFileError(windows_code(error), stage,
                      what + " " + path.string() + ": " + std::strerror(error), file.string(),
                      cause + " (" + std::strerror(error) + ")", kind);
}

[[noreturn]] void fail(int error, HiveFileError::Stage stage, const std::string& what,
                       const std::filesystem::path& path) {
  fail(error, stage, what, path, path);
}

// A whole hive file, or what stood in the way of reading it.
struct FileText {
  std::string text;
  struct stat info {};
  bool too_large = false;
};

// The whole file, or nothing when it does not exist. Anything but a regular file is refused
// before it is read (a FIFO would wait for ever), and so is one larger than kMaxHiveBytes.
std::optional<FileText> read_file(const std::filesystem::path& path) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) {
    if (errno == ENOENT) return std::nullopt;
    fail(errno, HiveFileError::Stage::opening, "cannot open", path);
  }
  FileText file;
  if (::fstat(fd.get(), &file.info) != 0)
    fail(errno, HiveFileError::Stage::opening, "cannot read", path);
  if (!S_ISREG(file.info.st_mode)) {
    throw HiveFileError(kWinAccessDenied, HiveFileError::Stage::opening,
                        "cannot read " + path.string() + ": not a regular file", path.string(),
                        "it is not a regular file", "not-a-file");
  }
  if (static_cast<std::uintmax_t>(file.info.st_size) > kMaxHiveBytes) {
    file.too_large = true;
    return file;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail(errno, HiveFileError::Stage::opening, "cannot read", path);
    if (got == 0) break;
    file.text.append(buffer, static_cast<std::size_t>(got));
    if (file.text.size() > kMaxHiveBytes) {  // grew while being read
      file.too_large = true;
      file.text.clear();
      return file;
    }
  }
  return file;
}

void require_write_access(const std::filesystem::path& path, const std::filesystem::path& target) {
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return;
  const int error = errno;
  if (error == EACCES || error == EPERM) {
    const bool folder = path != target;
    throw HiveFileError(kWinAccessDenied, HiveFileError::Stage::opening,
                        "no right to write " + path.string() + ": " + std::strerror(error),
                        target.string(),
                        std::string(folder ? "its folder is read-only for this user"
                                           : "the file is read-only for this user") +
                            " (" + std::strerror(error) + ")",
                        "read-only");
  }
  fail(error, HiveFileError::Stage::opening, "no right to write", path, target);
}

// The next read sets a file larger than kMaxHiveBytes aside as damaged, so none is written.
// A rewrite can be larger than the file it was read from (values added, Windows-1252 letters
// written as UTF-8, a lone backslash escaped, a text with a control character written as
// UTF-16 hex), so such a save is refused instead, and the file on disk stays as it was.
void refuse_unreadable_size(std::size_t size, const std::filesystem::path& target) {
  if (size <= kMaxHiveBytes) return;
  const std::string why = "the new file would be " + std::to_string(size) +
                          " bytes long, more than the " + std::to_string(kMaxHiveBytes) +
                          " bytes a settings file may have";
  throw HiveFileError(kWinFileTooLarge, HiveFileError::Stage::writing,
                      "cannot write " + target.string() + ": " + why, target.string(), why,
                      "too-large");
}

// Puts text in place of target through the atomic replacement, with the words a failing
// step is reported in.
struct stat replace_hive_file(const std::filesystem::path& target, std::string_view text,
                              const ReplaceOptions& options) {
  using Step = FileReplaceError::Step;
  try {
    return lumora::replace_file(target, text, options);
  } catch (const FileReplaceError& error) {
    const auto stage = error.step() == Step::create ? HiveFileError::Stage::opening
                                                    : HiveFileError::Stage::writing;
    const char* what = "cannot write";
    switch (error.step()) {
      case Step::create:
        what = "cannot create a file in";
        break;
      case Step::set_mode:
        what = "cannot set the mode of";
        break;
      case Step::sync:
        what = "cannot sync";
        break;
      case Step::rename:
        what = "cannot replace";
        break;
      case Step::sync_folder:
        what = "cannot sync the folder";
        break;
      case Step::open_source:
      case Step::read_source:
      case Step::write:
      case Step::close:
        break;
    }
    fail(error.error(), stage, what, error.path(), target);
  }
}

// "<file>.damaged-YYYYMMDD-HHMMSS" beside the file, with the local time of now; a number is
// added when a copy of the same second exists.
std::filesystem::path damaged_copy_name(const std::filesystem::path& target) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path name = target;
  name += std::string(".damaged-") + stamp;
  std::error_code error;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, error)); ++n) {
    name = target;
    name += std::string(".damaged-") + stamp + "-" + std::to_string(n);
  }
  return name;
}

// Keeps the damaged file as it is under a new name (a second link to the same file, so it
// is never missing or half copied), before a fresh file takes its place.
std::filesystem::path keep_damaged_copy(const std::filesystem::path& target) {
  const std::filesystem::path copy = damaged_copy_name(target);
  if (::link(target.c_str(), copy.c_str()) == 0) return copy;
  std::error_code error;
  std::filesystem::copy_file(target, copy, error);
  if (error)
    fail(error.value(), HiveFileError::Stage::writing, "cannot keep a copy as", copy, target);
  return copy;
}

// ---- What was read, by file, so a load of many values reads and parses the file once.

struct CachedHive {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  struct timespec modified {};
  struct timespec changed {};
  std::string root_name;
  std::shared_ptr<const HiveContents> contents;
};

bool same_time(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool is_current(const CachedHive& cached, const struct stat& info, const std::string& root) {
  return cached.device == info.st_dev && cached.inode == info.st_ino &&
         cached.size == info.st_size && same_time(cached.modified, info.st_mtim) &&
         same_time(cached.changed, info.st_ctim) && cached.root_name == root;
}

std::mutex g_cache_mutex;
std::unordered_map<std::string, CachedHive>& hive_cache() {
  static std::unordered_map<std::string, CachedHive> cache;
  return cache;
}

// The file as a hive, parsed again only when it changed since it was last read here.
std::shared_ptr<const HiveContents> contents_of(const std::filesystem::path& target,
                                                const std::string& root) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    const std::lock_guard<std::mutex> guard(g_cache_mutex);
    const auto found = hive_cache().find(target.string());
    if (found != hive_cache().end() && is_current(found->second, info, root))
      return found->second.contents;
  }
  std::optional<FileText> file = read_file(target);
  if (!file) {
    const std::lock_guard<std::mutex> guard(g_cache_mutex);
    hive_cache().erase(target.string());
    return std::make_shared<const HiveContents>(HiveContents{RegistryHive(root), std::nullopt});
  }
  auto contents = std::make_shared<HiveContents>(HiveContents{RegistryHive(root), std::nullopt});
  if (file->too_large) {
    contents->damage =
        HiveDamage{0,
                   "it is " + std::to_string(file->info.st_size) + " bytes long, more than the " +
                       std::to_string(kMaxHiveBytes) + " bytes a settings file may have",
                   0};
  } else {
    contents->hive =
        RegistryHive::parse_readable(file->text, root, target.string(), contents->damage);
  }
  CachedHive cached;
  cached.device = file->info.st_dev;
  cached.inode = file->info.st_ino;
  cached.size = file->info.st_size;
  cached.modified = file->info.st_mtim;
  cached.changed = file->info.st_ctim;
  cached.root_name = root;
  cached.contents = contents;
  const std::lock_guard<std::mutex> guard(g_cache_mutex);
  hive_cache()[target.string()] = std::move(cached);
  return contents;
}

// A hive this process has just written is known without reading it back, as long as the
// file in its place is still the one written.
void remember_written(const std::filesystem::path& target, const std::string& root,
                      RegistryHive hive, const struct stat& written) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0 || info.st_dev != written.st_dev ||
      info.st_ino != written.st_ino || info.st_size != written.st_size ||
      !same_time(info.st_mtim, written.st_mtim)) {
    return;
  }
  CachedHive cached;
  cached.device = info.st_dev;
  cached.inode = info.st_ino;
  cached.size = info.st_size;
  cached.modified = info.st_mtim;
  cached.changed = info.st_ctim;
  cached.root_name = root;
  cached.contents =
      std::make_shared<const HiveContents>(HiveContents{std::move(hive), std::nullopt});
  const std::lock_guard<std::mutex> guard(g_cache_mutex);
  hive_cache()[target.string()] = std::move(cached);
}

}  // namespace

HiveFile::HiveFile(std::filesystem::path path, std::string root_name, mode_t create_mode,
                   SecretContents secret)
    : path_(std::move(path)),
      root_name_(std::move(root_name)),
      create_mode_(create_mode),
      secret_(std::move(secret)) {}

std::filesystem::path HiveFile::target_path() const {
  std::filesystem::path target = path_;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error)) break;
    const std::filesystem::path link = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  if (target.parent_path().empty()) target = std::filesystem::path(".") / target;
  return target;
}

std::filesystem::path HiveFile::lock_path() const {
  std::filesystem::path lock = target_path();
  lock += ".lock";
  return lock;
}

RegistryHive HiveFile::read() const {
  HiveContents contents = read_readable();
  if (contents.damage) {
    throw HiveParseError(target_path().string(), contents.damage->line, contents.damage->reason);
  }
  return std::move(contents.hive);
}

HiveContents HiveFile::read_readable() const { return *read_shared(); }

std::shared_ptr<const HiveContents> HiveFile::read_shared() const {
  return contents_of(target_path(), root_name_);
}

HiveUpdate HiveFile::update(const std::function<bool(RegistryHive&)>& change,
                            FolderSync folder_sync) const {
  // A look first without the lock: most saves (every minute's, and a save of settings the
  // user did not touch) change nothing, and those must not need the right to write.
  const std::shared_ptr<const HiveContents> seen = read_shared();
  RegistryHive changed = seen->hive;
  if (!change(changed)) return {};
  return locked_update(change, folder_sync, seen, &changed);
}

HiveUpdate HiveFile::repair() const {
  return locked_update([](RegistryHive&) { return false; }, FolderSync::always);
}

HiveUpdate HiveFile::locked_update(const std::function<bool(RegistryHive&)>& change,
                                   FolderSync folder_sync,
                                   const std::shared_ptr<const HiveContents>& seen,
                                   RegistryHive* seen_changed) const {
  using Stage = HiveFileError::Stage;
  const std::filesystem::path target = target_path();
  const std::filesystem::path folder = target.parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) fail(error.value(), Stage::opening, "cannot create the folder", folder, target);

  const std::filesystem::path lock_file = lock_path();
  UniqueFd lock(::open(lock_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, create_mode_));
  if (!lock) fail(errno, Stage::opening, "cannot open the lock", lock_file, target);
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) fail(errno, Stage::opening, "cannot lock", lock_file, target);
  }

  require_write_access(folder, target);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) require_write_access(target, target);
  remove_stale_temporaries(target);

  const std::shared_ptr<const HiveContents> stored = contents_of(target, root_name_);
  HiveUpdate done;
  // The look's change is the change of the file as it is unless another writer came between.
  const bool as_seen = seen && seen_changed && stored == seen;
  RegistryHive hive = as_seen ? std::move(*seen_changed) : stored->hive;
  const bool changed = as_seen || change(hive);
  if (!changed && !stored->damage) return done;
  const std::string text = hive.to_text();
  // Checked before a damaged file is kept aside, so a refused save leaves no trace.
  refuse_unreadable_size(text.size(), target);
  if (stored->damage) done.damaged_copy = keep_damaged_copy(target);
  ReplaceOptions options;
  // A person's choice of mode is kept, unless the hive now holds what is for its owner alone.
  const bool secret = secret_ && secret_(hive);
  options.mode = exists && !secret ? (old.st_mode & 07777) : create_mode_;
  // An administrator editing someone's hive leaves it theirs.
  if (exists && ::geteuid() == 0) options.owner = std::make_pair(old.st_uid, old.st_gid);
  options.folder_sync = stored->damage ? FolderSync::always : folder_sync;
  const struct stat written = replace_hive_file(target, text, options);
  remember_written(target, root_name_, std::move(hive), written);
  done.written = true;
  return done;
}

}  // namespace lumora
