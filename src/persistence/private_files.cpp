#include "persistence/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

namespace lumora {

bool tighten_private_file(const std::filesystem::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (info.st_uid != ::geteuid() || (info.st_mode & 077) == 0) return false;
  if (::chmod(file.c_str(), info.st_mode & 0700) != 0) {
    std::cerr << "lumora: cannot make " << file.string() << " private: " << std::strerror(errno)
              << std::endl;
    return false;
  }
  return true;
}

void write_private_file(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  const auto failed = [&](const char* what) {
    const std::string reason = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    throw std::runtime_error(std::string(what) + " " + file.string() + ": " + reason);
  };
  if (fd < 0) failed("could not create");
  struct stat info {};
  if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0)
    failed("could not make private");
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) failed("could not write");
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  if (::close(fd) != 0) {
    throw std::runtime_error("could not write " + file.string() + ": " + std::strerror(errno));
  }
}

}  // namespace lumora
