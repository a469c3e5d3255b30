#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "online/transfer_process.h"
#include "platform/connectivity.h"
#include "platform/identity.h"
#include "platform/shell.h"
#include "test_paths.h"

namespace lumora::test {

// A private folder for one engine under test: an application folder holding the built
// lme.lmt (what a first start copies) and two hive files of its own, which the registry
// uses through LUMORA_USER_HIVE / LUMORA_SYSTEM_HIVE for as long as the folder lives.
class EngineFolder {
 public:
  // Makes a fresh folder named after `prefix` under $LUMORA_TEST_ROOT (or the temporary folder).
  explicit EngineFolder(const std::string& prefix);
  // Puts the hive variables back as they were and removes the folder.
  ~EngineFolder();
  EngineFolder(const EngineFolder&) = delete;
  EngineFolder& operator=(const EngineFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path app_folder() const { return root_ / "app"; }
  std::filesystem::path live_database() const { return app_folder() / "lme.lml"; }
  std::filesystem::path user_hive() const { return root_ / "user.reg"; }
  std::filesystem::path system_hive() const { return root_ / "system.reg"; }

 private:
  std::filesystem::path root_;
  std::optional<std::string> saved_user_hive_;
  std::optional<std::string> saved_system_hive_;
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
