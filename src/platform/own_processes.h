#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace lumora {

// Calls `visit` with the folder of each process in the process tree at `proc_root` (/proc, or
// a tree of a test's own) whose real and effective user is `uid` (the "Uid:" line of its
// status and the owner of its folder), until it answers true; answers whether one did. A
// process that ends while it is looked at is passed over.
bool any_own_process(const std::filesystem::path& proc_root, uid_t uid,
                     const std::function<bool(const std::filesystem::path&)>& visit);

}  // namespace lumora
