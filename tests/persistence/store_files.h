#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "test_paths.h"

namespace lumora::test {

// A fresh folder of its own for the running test, inside the isolated test root.
inline std::filesystem::path test_folder() {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path folder = std::filesystem::path(root ? root : ::testing::TempDir()) /
                                 "stores" / info->test_suite_name() / info->name();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// The template the build made beside the program.
inline std::filesystem::path built_template() { return std::filesystem::path(kBinDir) / "lme.lmt"; }

inline std::string file_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Whether the database file holds a table of that name.
inline bool has_table(const std::filesystem::path& file, const std::string& table) {
  SQLite::Database db(file, SQLite::OPEN_READONLY);
  SQLite::Statement q(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
  q.bind(1, table);
  q.executeStep();
  return q.getColumn(0).getInt() > 0;
}

}  // namespace lumora::test
