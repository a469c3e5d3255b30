#pragma once

#include <filesystem>
#include <string>

#include "online/transfer_process.h"
#include "platform/connectivity.h"
#include "platform/folders.h"
#include "platform/identity.h"
#include "platform/shell.h"
#include "test_paths.h"

namespace lumora::test {

// A private folder for one engine under test: an application folder holding the built
// lme.lmt (what a first start copies) and two hive files of its own, which an engine made
// on it reads through hives().
class EngineFolder {
 public:
  // Makes a fresh folder named after `prefix` under $LUMORA_TEST_ROOT (or the temporary folder).
  explicit EngineFolder(const std::string& prefix);
  // Removes the folder.
  ~EngineFolder();
  EngineFolder(const EngineFolder&) = delete;
  EngineFolder& operator=(const EngineFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path app_folder() const { return root_ / "app"; }
  std::filesystem::path live_database() const { return app_folder() / "lme.lml"; }
  std::filesystem::path user_hive() const { return root_ / "user.reg"; }
  std::filesystem::path system_hive() const { return root_ / "system.reg"; }
  // Where an engine made on this folder finds its hives, user_hive() and system_hive() at
  // first; a test may point one elsewhere while the engine lives.
  HiveLocations& hives() { return hives_; }
  const HiveLocations& hives() const { return hives_; }

 private:
  std::filesystem::path root_;
  HiveLocations hives_;
};

// The machine's own identity, shell and connectivity, which the engine tests use as they are,
// and the program's own transfer helper for every exchange with a web service.
struct MachineServices {
  SystemIdentity identity;
  XdgShell shell;
  SystemConnectivity connectivity;
  TransferProcessTransport http{kTransferProgram};
};

}  // namespace lumora::test
