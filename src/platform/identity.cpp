/*
 * Asks the system for the host and login names at each call and keeps nothing; when the host name
 * cannot be read, the qualified name starts with the backslash.
 */
#include "platform/identity.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace lumora {

std::string SystemIdentity::computer_name() const {
  char buffer[HOST_NAME_MAX + 1] = {};
  // One byte is held back, so the zeroed buffer stays terminated even if the name is cut.
  if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
  const std::string host(buffer);
  // Without a dot, find answers npos and the whole name is kept.
  return host.substr(0, host.find('.'));
}

std::optional<std::string> SystemIdentity::qualified_user_name() const {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when it has no figure to suggest.
  if (size <= 0) size = 16384;
  std::vector<char> buffer(static_cast<std::size_t>(size));
  passwd entry{};
  passwd* found = nullptr;
  // ERANGE means the buffer was too small. The entry's strings point into the buffer, so it must
  // outlive their use below.
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  if (!found || !found->pw_name || !*found->pw_name) return std::nullopt;
  // The computer stands where a Windows domain would; the caller keeps only the login.
  return computer_name() + "\\" + found->pw_name;
}

}  // namespace lumora
