#include "platform/connectivity.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace lumora {
namespace {

// Each step runs in a network namespace of its own, which starts with a loopback
// interface only; the step shapes the interfaces with `ip` and reports what the real
// SystemConnectivity then answers. The documentation address 192.0.2.1 is never reached.
// The kernel settles a link's operational state a moment after `ip link set` returns, so
// a step that shapes v0 waits until `ip` reports the state it expects before asking.
enum class Answer { kConnected, kNotConnected, kNoNamespace, kSetupFailed };

Answer connected_in_fresh_namespace(const std::string& setup) {
  const pid_t child = fork();
  if (child == 0) {
    if (unshare(CLONE_NEWNET) != 0) _exit(static_cast<int>(Answer::kNoNamespace));
    if (!setup.empty() && std::system((setup + " >/dev/null 2>&1").c_str()) != 0) {
      _exit(static_cast<int>(Answer::kSetupFailed));
    }
    _exit(static_cast<int>(SystemConnectivity().connected() ? Answer::kConnected
                                                            : Answer::kNotConnected));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? static_cast<Answer>(WEXITSTATUS(status)) : Answer::kSetupFailed;
}

// A shell step that returns once v0's operational state reads `state`, or fails the setup
// when it never does (so a broken kernel shows as a setup failure, not a hang).
std::string until_v0_is(const std::string& state) {
  return " && i=0 && until ip -o link show dev v0 | grep -q ' state " + state +
         " '; do i=$((i+1)); [ $i -lt 2000 ] || exit 1; sleep 0.005; done";
}

TEST(SystemConnectivity, NeedsAnInterfaceThatIsUpRunningNotLoopbackWithAnAddress) {
  if (connected_in_fresh_namespace("") == Answer::kNoNamespace) {
    GTEST_SKIP() << "network namespaces are not available to this user";
  }
  const std::string pair = "ip link add v0 type veth peer name v1";
  const struct {
    const char* name;
    std::string setup;
    Answer expected;
  } cases[] = {
      {"loopback only, down", "", Answer::kNotConnected},
      {"loopback up with its addresses", "ip link set lo up", Answer::kNotConnected},
      {"interface down with an address",
       pair + " && ip addr add 192.0.2.1/24 dev v0" + until_v0_is("DOWN"), Answer::kNotConnected},
      {"interface up but not running (peer down)",
       pair + " && ip addr add 192.0.2.1/24 dev v0 && ip link set v0 up" +
           until_v0_is("LOWERLAYERDOWN"),
       Answer::kNotConnected},
      {"interface up and running with IPv4",
       pair + " && ip addr add 192.0.2.1/24 dev v0 && ip link set v0 up && ip link set v1 up" +
           until_v0_is("UP"),
       Answer::kConnected},
      {"interface up and running with IPv6",
       pair +
           " && ip addr add 2001:db8::1/64 dev v0 nodad && ip link set v0 up && ip link set v1 up" +
           until_v0_is("UP"),
       Answer::kConnected},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(connected_in_fresh_namespace(c.setup), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace lumora
