#pragma once

#include <string>

namespace lumora {

// Opens addresses with the user's preferred handler.
class Shell {
 public:
  virtual ~Shell() = default;
  // Hands the address to the desktop's opener. Answers as the Windows shell does: a value
  // above 32 when the opener was started, 32 or less when it could not be.
  virtual int open_address(const std::string& address) = 0;
};

// Starts xdg-open (found on PATH) with the address as its single argument, never through a
// shell, and does not wait for the browser.
class XdgShell final : public Shell {
 public:
  int open_address(const std::string& address) override;
};

}  // namespace lumora
