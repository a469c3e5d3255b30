#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumora::test {

// A real PostgreSQL (Debian's postgresql) in a temporary folder, started for the tests and
// stopped with them. It listens on a Unix socket in that folder only, so runs beside each
// other never meet. As root the cluster is made and run by the unprivileged user "nobody",
// since PostgreSQL refuses to run as root.
class PostgresServer {
 public:
  PostgresServer();
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  bool running() const { return running_; }
  // Why it is not running, in words for a skipped test.
  const std::string& reason() const { return reason_; }

  // Stops the server at once, as a crash of the database machine would.
  void stop();

  // A new empty database on the server.
  std::string create_database();
  // "postgresql://lumora@/NAME?host=<socket folder>".
  std::string url(const std::string& database) const;
  const std::filesystem::path& folder() const { return folder_; }

  // One server for the whole test program, started at first use.
  static PostgresServer& shared();

 private:
  int run_as_owner(const std::vector<std::string>& argv, const std::filesystem::path& output);

  std::filesystem::path bin_;
  std::filesystem::path folder_;
  bool running_ = false;
  bool as_nobody_ = false;
  std::string reason_;
  int databases_ = 0;
};

}  // namespace lumora::test
