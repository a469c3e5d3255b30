// Build tool: makes the empty usage database template from its schema file.
//   lumora_make_template <schema.sql> <template file>
#include <SQLiteCpp/Database.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <schema.sql> <template file>\n", argv[0]);
    return 2;
  }
  const fs::path schema_file = argv[1];
  const fs::path template_file = argv[2];
  const fs::path scratch = fs::path(template_file).concat(".tmp");
  try {
    std::ifstream in(schema_file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read the schema %s\n", schema_file.c_str());
      return 1;
    }
    const std::string schema((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    fs::remove(scratch);
    {
      SQLite::Database db(scratch, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db.exec(schema);
    }
    // The template replaces the old one only once it is complete.
    fs::rename(scratch, template_file);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cannot make the template %s: %s\n", template_file.c_str(), e.what());
    std::error_code ignored;
    fs::remove(scratch, ignored);
    return 1;
  }
  return 0;
}
