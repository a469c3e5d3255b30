/*
 * Compares the computer name and the qualified user name from SystemIdentity with what the running
 * system reports.
 */
#include "platform/identity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace lumora {
namespace {

TEST(SystemIdentity, ComputerNameIsTheHostNameUpToItsFirstDot) {
  char host[HOST_NAME_MAX + 1] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  const std::string full(host);
  const std::string name = SystemIdentity().computer_name();
  EXPECT_FALSE(name.empty());
  // Without a dot, find() gives npos and substr() keeps the whole name; "desk.example.org" gives
  // "desk".
  EXPECT_EQ(name, full.substr(0, full.find('.')));
}

TEST(SystemIdentity, UserIsQualifiedByTheComputerName) {
  const SystemIdentity identity;
  const auto user = identity.qualified_user_name();
  if (!user) GTEST_SKIP() << "this user id has no passwd entry";
  const std::string prefix = identity.computer_name() + "\\";
  ASSERT_EQ(user->substr(0, prefix.size()), prefix);
  EXPECT_GT(user->size(), prefix.size());
}

}  // namespace
}  // namespace lumora
