/*
 * Keeps files that hold personal data readable by their owner alone. Two functions strip the group
 * and other bits from files that exist, one of them only after finding an account number in the
 * machine hive, and a third writes new files with mode 0600. The tightening functions answer false
 * both when nothing needed doing and when the change failed, while the writer throws.
 */
#include "persistence/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include "persistence/registry_hive.h"
#include "persistence/settings_values.h"
#include "util/numeric.h"

namespace lumora {

// A missing value, another type, undecodable text, text that is no number, and zero or less all
// count as no account number.
bool holds_account_number(const RegistryHive& machine_hive) {
  KeyPath path{"SOFTWARE"};
  for (auto& part : split_key_path(kRegistryApplication)) path.push_back(std::move(part));
  path.emplace_back(kConfigurationSection);
  const HiveValue* value = machine_hive.find_value(path, "config_01");
  if (!value || value->type != kRegSz || value->undecodable_text) return false;
  const auto number = parse_number(value->data);
  return number && *number > 0;
}

bool tighten_private_file(const std::filesystem::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (info.st_uid != ::geteuid() || (info.st_mode & 077) == 0) return false;
  // Masking with 0700 keeps just the owner's bits, so 0644 becomes 0600 and 0750 becomes 0700.
  if (::chmod(file.c_str(), info.st_mode & 0700) != 0) {
    std::cerr << "lumora: cannot make " << file.string() << " private: " << std::strerror(errno)
              << std::endl;
    return false;
  }
  return true;
}

bool make_account_hive_private(const std::filesystem::path& system_hive, std::ostream& say) {
  const HiveFile hive(system_hive, "HKEY_LOCAL_MACHINE", 0600);
  const std::filesystem::path file = hive.target_path();
  // The descriptor stays open to the end, so the later fchmod acts on the same file that fstat
  // examined, even if the name has been given to another file meanwhile. O_NONBLOCK keeps a FIFO
  // from stalling the open.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (info.st_uid != ::geteuid() || (info.st_mode & 077) == 0) return false;
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return false;
  try {
    // The hive is parsed after the cheap checks on owner and mode, so a file that is already
    // private costs no parsing here.
    if (!holds_account_number(hive.read_shared()->hive)) return false;
  } catch (const std::exception&) {
    return false;  // the load says what is wrong with the file
  }
  if (::fchmod(fd, info.st_mode & 0700) != 0) {
    say << "lumora: cannot make " << file.string() << " private: " << std::strerror(errno)
        << std::endl;
    return false;
  }
  say << "lumora: the system settings file " << file.string()
      << " holds your account number and was readable by others; it is private now." << std::endl;
  return true;
}

void write_private_file(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  const auto failed = [&](const char* what) {
    // The message is taken before close, which may overwrite errno.
    const std::string reason = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    throw std::runtime_error(std::string(what) + " " + file.string() + ": " + reason);
  };
  if (fd < 0) failed("could not create");
  struct stat info {};
  // The mode given to open applies only to a file it creates, so an existing file with wider
  // rights is narrowed here, before the bytes are written.
  if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0)
    failed("could not make private");
  // write may accept fewer bytes than asked, so the part it took is cut off and the rest is tried
  // again; an interrupted call is simply repeated.
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) failed("could not write");
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  // This failure does not go through failed, which would close the same descriptor a second time.
  if (::close(fd) != 0) {
    throw std::runtime_error("could not write " + file.string() + ": " + std::strerror(errno));
  }
}

}  // namespace lumora
