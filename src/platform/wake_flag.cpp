#include "platform/wake_flag.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace lumora {

WakeFlag::~WakeFlag() {
  if (fd_ >= 0) ::close(fd_);
}

bool WakeFlag::open() {
  if (fd_ < 0) fd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  return fd_ >= 0;
}

void WakeFlag::raise() {
  if (fd_ < 0) return;
  const std::uint64_t one = 1;
  // A full counter is raised already; nothing else can fail on an eventfd.
  [[maybe_unused]] const ssize_t written = ::write(fd_, &one, sizeof one);
}

bool WakeFlag::take() {
  if (fd_ < 0) return false;
  std::uint64_t count = 0;
  return ::read(fd_, &count, sizeof count) == static_cast<ssize_t>(sizeof count) && count > 0;
}

}  // namespace lumora
