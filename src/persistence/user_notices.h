#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "util/translatable.h"

namespace lumora {

// Something the user should be told that no caller can tell them: a settings file moved
// aside, a file that cannot be written, a database locked by another program. The key names
// the file and the kind of trouble, so a repeat of the same trouble is told only once.
// One sentence of a notice as a translator sees it: the English sentence with %1, %2...
// (marked with LUMORA_TRANSLATE_NOOP("UserNotice", ...)) and what goes in their places.
struct NoticeSentence {
  const char* format = "";
  std::vector<std::string> args;
};

struct UserNotice {
  std::string key;
  // The notice in English, as standard error and an English desktop get it.
  std::string text;
  // The same notice sentence by sentence, for the windows to word in the user's language;
  // empty when it has no translation.
  std::vector<NoticeSentence> sentences = {};
};

// Hands every notice to sink from now on, starting with those posted before there was one.
// An empty sink collects them again.
void set_user_notice_sink(std::function<void(const UserNotice&)> sink);
// The notice posted under the key in this process, if any: a window that is handed only the
// English text of a failure finds the sentences here.
std::optional<UserNotice> posted_user_notice(const std::string& key);
// Writes the text to standard error (once per key in this process) and gives the notice to
// the sink (or keeps it for one).
void post_user_notice(const UserNotice& notice);

}  // namespace lumora
