/*
 * Checks how command-line words and environment variables become ProgramOptions, and which words
 * are refused with std::invalid_argument. The tests hand parse_program_options a literal list
 * without a program name and compare single fields of the result. Environment variables outlast a
 * test within the process, so tests that expect a certain database address clear
 * LUMORA_REPORT_DATABASE before parsing.
 */
#include "report/report_options.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace lumora::report {
namespace {

TEST(ReportOptions, DefaultsListenOnLoopbackWithSQLiteInTheDataFolder) {
  // The final 1 replaces a value inherited from the shell; the next two variables are cleared so
  // that no inherited value reaches the parser.
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  unsetenv("STATE_DIRECTORY");
  unsetenv("LUMORA_REPORT_DATABASE");
  const ProgramOptions o = parse_program_options({});
  EXPECT_EQ(o.server.host, "127.0.0.1");
  EXPECT_EQ(o.server.port, 8080);
  EXPECT_EQ(o.database, "/srv/data/lumora-report/lumora-report.db");
  EXPECT_EQ(o.server.max_body_bytes, 1024u * 1024u);
}

TEST(ReportOptions, ReadsTheListenAddressTheDataFolderAndTheDatabase) {
  unsetenv("LUMORA_REPORT_DATABASE");
  ProgramOptions o = parse_program_options({"--listen", "127.0.0.1:0", "--data", "/tmp/d"});
  EXPECT_EQ(o.server.port, 0);
  EXPECT_EQ(o.database, "/tmp/d/lumora-report.db");
  o = parse_program_options({"--listen", "[::1]:9000", "--database", "postgresql://u@db/lumora"});
  // The brackets keep the colons of an IPv6 address apart from the one before the port, and do not
  // belong to the host.
  EXPECT_EQ(o.server.host, "::1");
  EXPECT_EQ(o.server.port, 9000);
  EXPECT_EQ(o.database, "postgresql://u@db/lumora");
  // Left set, this would reach later tests in the same process, hence the unsetenv after the
  // check.
  setenv("LUMORA_REPORT_DATABASE", "postgresql://u:secret@db/lumora", 1);
  EXPECT_EQ(parse_program_options({}).database, "postgresql://u:secret@db/lumora");
  unsetenv("LUMORA_REPORT_DATABASE");
}

TEST(ReportOptions, ReadsTheLimitsOfSlowClientsAndValuesAfterAnEqualsSign) {
  unsetenv("LUMORA_REPORT_DATABASE");
  const ProgramOptions defaults = parse_program_options({"--data", "/tmp/d"});
  EXPECT_EQ(defaults.server.request_time_limit, std::chrono::seconds(10));
  EXPECT_EQ(defaults.server.connections_per_address, 16);
  const ProgramOptions o =
      parse_program_options({"--listen=127.0.0.1:9000", "--data=/tmp/d", "--request-time-limit",
                             "3", "--connections-per-address=0", "--threads=4"});
  EXPECT_EQ(o.server.port, 9000);
  EXPECT_EQ(o.database, "/tmp/d/lumora-report.db");
  EXPECT_EQ(o.server.request_time_limit, std::chrono::seconds(3));
  EXPECT_EQ(o.server.connections_per_address, 0);
  EXPECT_EQ(o.server.threads, 4);
}

TEST(ReportOptions, RefusesWhatItCannotUse) {
  // Each list is parsed alone, so its one fault has to be enough to throw. --data and --database
  // are each accepted by themselves and refused only together.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--listen", "8080"},
           {"--listen", "127.0.0.1:70000"},
           {"--listen"},
           {"--threads", "0"},
           {"--signups-per-hour", "x"},
           {"--tls-certificate", "a.pem"},
           {"--data", "/tmp/d", "--database", "postgresql://db/x"},
           {"--frobnicate"},
           {"stray"},
           {"--trust-forwarded-for=yes"},
           {"--request-time-limit", "0"},
           {"--connections-per-address", "-1"}}) {
    EXPECT_THROW(parse_program_options(bad), std::invalid_argument) << bad[0];
  }
}

}  // namespace
}  // namespace lumora::report
