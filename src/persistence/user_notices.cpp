#include "persistence/user_notices.h"

#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

namespace lumora {
namespace {

std::mutex g_mutex;
std::function<void(const UserNotice&)> g_sink;
std::vector<UserNotice> g_waiting;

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

void post_user_notice(const UserNotice& notice) {
  std::cerr << "lumora: " << notice.text << std::endl;
  std::function<void(const UserNotice&)> sink;
  {
    const std::lock_guard<std::mutex> guard(g_mutex);
    if (!g_sink) {
      g_waiting.push_back(notice);
      return;
    }
    sink = g_sink;
  }
  sink(notice);
}

}  // namespace lumora
