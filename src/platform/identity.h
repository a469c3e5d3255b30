#pragma once

#include <optional>
#include <string>

namespace lumora {

// Who and where the user is, as the usage records name them.
class Identity {
 public:
  virtual ~Identity() = default;
  // The computer's name (the host name up to its first dot).
  virtual std::string computer_name() const = 0;
  // The logged-on user as "domain\user" (the domain is the computer's name), or nothing
  // when the user's name cannot be found.
  virtual std::optional<std::string> qualified_user_name() const = 0;
};

// gethostname and the passwd entry of the real user id.
class SystemIdentity final : public Identity {
 public:
  std::string computer_name() const override;
  std::optional<std::string> qualified_user_name() const override;
};

}  // namespace lumora
