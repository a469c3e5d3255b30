#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <string>

namespace lumora::test {

// A private Xvfb for one test: started on a free display number (chosen by Xvfb itself
// through -displayfd, so parallel tests cannot collide) and stopped in the destructor.
class XvfbServer {
 public:
  XvfbServer();  // throws std::runtime_error when Xvfb cannot be started
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  const std::string& display() const { return display_; }
  // Ends the server now, as a crash or a logout would.
  void kill();

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Runs xdotool with `arguments` against `display`; true when it succeeded.
bool xdotool(const std::string& display, std::initializer_list<std::string> arguments);

}  // namespace lumora::test
