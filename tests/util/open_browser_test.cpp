#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opener_standin.h"
#include "util/clsFunctions.h"

namespace lumora {
namespace {

TEST(f_openbrowser, PutsHttpInFrontOnlyWithoutIt) {
  const struct {
    const char* given;
    const char* opened;
  } cases[] = {
      {"www.example.com/report", "http://www.example.com/report"},
      {"http://example.com", "http://example.com"},
      {"HTTPS://EXAMPLE.COM/x", "HTTPS://EXAMPLE.COM/x"},
      {"Http://example.com", "Http://example.com"},
      {"ftp://example.com", "http://ftp://example.com"},
      {"htt", "http://htt"},
      {"-x --help", "http://-x --help"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    test::OpenerStandIn opener;
    XdgShell shell;
    const clsFunctions functions({.shell = &shell});
    EXPECT_TRUE(functions.f_openbrowser(c.given));
    const auto arguments = opener.received_arguments();
    ASSERT_TRUE(arguments.has_value());
    EXPECT_EQ(*arguments, std::vector<std::string>{c.opened});
  }
}

TEST(f_openbrowser, FalseWhenNothingCanOpenIt) {
  test::OpenerStandIn nothing(false);
  XdgShell shell;
  EXPECT_FALSE(clsFunctions({.shell = &shell}).f_openbrowser("example.com"));
  // No shell is given here at all, which must also answer false.
  EXPECT_FALSE(clsFunctions().f_openbrowser("example.com"));
}

}  // namespace
}  // namespace lumora
