#pragma once

// Readiness of the descriptors a key-state source gives to wake a program that stopped
// probing, as the program's own loop watches them.
#include <poll.h>

#include <chrono>
#include <vector>

namespace lumora::test {

// A wait for a wake that must come: long, so that only a wake that never comes fails it.
inline constexpr std::chrono::milliseconds kWakeMustCome{10'000};

// Whether one of `descriptors` is readable (or hung up) within `wait`; 0 looks only now.
inline bool readable(const std::vector<int>& descriptors,
                     std::chrono::milliseconds wait = std::chrono::milliseconds(0)) {
  std::vector<pollfd> list;
  for (const int fd : descriptors) list.push_back({fd, POLLIN, 0});
  return !list.empty() && ::poll(list.data(), list.size(), static_cast<int>(wait.count())) > 0;
}

}  // namespace lumora::test
