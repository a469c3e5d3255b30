/*
 * Checks how values are percent-encoded and joined to a base address as the query values p1, p2
 * and p3.
 */
#include "online/report_address.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(ReportAddress, QueryValuesCannotChangeTheAddressStructure) {
  const struct {
    const char* value;
    const char* encoded;
  } cases[] = {
      {"Az09-._~", "Az09-._~"},
      {"5-Feb-2011 9:7", "5-Feb-2011%209%3A7"},
      {"a&p2=b#c%d+e", "a%26p2%3Db%23c%25d%2Be"},
      {"\xC3\xA9/?", "%C3%A9%2F%3F"},
      {"", ""},
  };
  // Encoding works byte by byte, so a two-byte UTF-8 letter gives two escapes, and a space becomes
  // %20 rather than a plus.
  for (const auto& c : cases) EXPECT_EQ(percent_encode_query_value(c.value), c.encoded) << c.value;
}

TEST(ReportAddress, JoinsTheBaseAndTheThreeEncodedValues) {
  EXPECT_EQ(report_address("https://example.org/report.asp", "4711", "R&D anna", "5-Feb 9:7"),
            "https://example.org/report.asp?p1=4711&p2=R%26D%20anna&p3=5-Feb%209%3A7");
  // An empty base is not an error: the query simply stands alone.
  EXPECT_EQ(report_address("", "1", "u", "t"), "?p1=1&p2=u&p3=t");
}

}  // namespace
}  // namespace lumora
