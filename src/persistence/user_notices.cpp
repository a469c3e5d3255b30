#include "persistence/user_notices.h"

#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace lumora {
namespace {

std::mutex g_mutex;
std::function<void(const UserNotice&)> g_sink;
std::vector<UserNotice> g_waiting;
// The keys already written to standard error: a trouble that repeats (every save of a
// read-only settings file) is written once, as it is shown once.
std::set<std::string> g_written;
std::map<std::string, UserNotice> g_posted;

}  // namespace

void set_user_notice_sink(std::function<void(const UserNotice&)> sink) {
  std::vector<UserNotice> waiting;
  {
    const std::lock_guard<std::mutex> guard(g_mutex);
    g_sink = std::move(sink);
    if (!g_sink) return;
    waiting.swap(g_waiting);
  }
  for (const UserNotice& notice : waiting) g_sink(notice);
}

std::optional<UserNotice> posted_user_notice(const std::string& key) {
  const std::lock_guard<std::mutex> guard(g_mutex);
  const auto found = g_posted.find(key);
  if (found == g_posted.end()) return std::nullopt;
  return found->second;
}

void post_user_notice(const UserNotice& notice) {
  std::function<void(const UserNotice&)> sink;
  {
    const std::lock_guard<std::mutex> guard(g_mutex);
    if (notice.key.empty() || g_written.insert(notice.key).second)
      std::cerr << "lumora: " << notice.text << std::endl;
    if (!notice.key.empty()) g_posted[notice.key] = notice;
    if (!g_sink) {
      g_waiting.push_back(notice);
      return;
    }
    sink = g_sink;
  }
  sink(notice);
}

}  // namespace lumora
