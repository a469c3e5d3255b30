#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

namespace lumora {

class RegistryHive;

// The usage pattern is personal: the database, its journals and the debug files are for
// their owner's eyes only, wherever the application folder lies.

// Takes the rights of group and others off an existing file of this user (nothing happens
// to a missing file or another user's); answers whether the file had to be tightened.
bool tighten_private_file(const std::filesystem::path& file);
// Whether the machine hive holds an account number: config_01 of a sign-up, a number above
// 0 as the report address takes it, the only key to the user's report ("0" is no account).
bool holds_account_number(const RegistryHive& machine_hive);
// Takes the rights of group and others off the machine hive when it holds an account
// number, saying so in one line on say. Another user's file, one this user may not write
// and one without an account number (an administrator's shared hive) stay as they are.
// Answers whether it was tightened.
bool make_account_hive_private(const std::filesystem::path& system_hive, std::ostream& say);
// Writes bytes to a file created 0600 (an existing one is tightened and replaced in place);
// a symbolic link is refused. Throws std::runtime_error naming the file.
void write_private_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace lumora
