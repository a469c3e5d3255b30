#pragma once

#include <functional>
#include <string>

namespace lumora {

// Something the user should be told that no caller can tell them: a settings file moved
// aside, a file that cannot be written, a database locked by another program. The key names
// the file and the kind of trouble, so a repeat of the same trouble is told only once.
struct UserNotice {
  std::string key;
  std::string text;
};

// Hands every notice to sink from now on, starting with those posted before there was one.
// An empty sink collects them again.
void set_user_notice_sink(std::function<void(const UserNotice&)> sink);
// Writes the text to standard error (once per key in this process) and gives the notice to
// the sink (or keeps it for one).
void post_user_notice(const UserNotice& notice);

}  // namespace lumora
