/*
 * Walks the system's interface list until one entry passes could_reach_out; nothing is sent, so a
 * link with no route beyond it also counts as connected.
 */
#include "platform/connectivity.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace lumora {
namespace {

bool could_reach_out(const ifaddrs& interface) {
  // getifaddrs leaves the address null for an interface without one.
  if (!interface.ifa_addr) return false;
  const int family = interface.ifa_addr->sa_family;
  if (family != AF_INET && family != AF_INET6) return false;
  const unsigned flags = interface.ifa_flags;
  return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

}  // namespace

bool SystemConnectivity::connected() const {
  ifaddrs* list = nullptr;
  // A list that cannot be read counts as not connected.
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
    found = could_reach_out(*entry);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace lumora
