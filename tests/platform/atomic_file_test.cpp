/*
 * Checks the replacement of a file as a whole, where the new bytes go into a temporary file beside
 * the target, are flushed and then take the target's name by a rename. The tests look at the
 * result from outside: which paths were flushed and in what order, the mode and status of the new
 * file, the step named by a failure, and what is left in the folder. Each test works in a Folder
 * of its own, whose destructor removes it with its contents.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "traced_flushes.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() {
    // mkdtemp writes the name it chose over the six X characters, so it needs a writable string.
    std::string name = (fs::temp_directory_path() / "lumora-atomic-XXXXXX").string();
    // Symbolic links in the temporary path are resolved, so that later comparisons with the
    // flushed paths are not upset by two spellings of one folder.
    path = fs::canonical(::mkdtemp(name.data()));
  }
  ~Folder() {
    // With an error code, a removal that fails does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

// A file that cannot be opened reads as empty text, just like an empty file.
std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, const std::string& bytes) {
  // The unnamed stream is destroyed at the end of the statement, which writes out its buffer and
  // closes the file before the caller goes on.
  std::ofstream(file, std::ios::binary) << bytes;
}

// Everything in the folder but the files named.
std::vector<std::string> others_in(const fs::path& folder,
                                   const std::vector<std::string>& expected) {
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) others.push_back(name);
  }
  return others;
}

// Accepts the target's full path, ".tmp." and exactly six more characters, whatever they are.
bool is_temporary_of(const std::string& flushed, const fs::path& target) {
  const std::string prefix = target.string() + ".tmp.";
  return flushed.size() == prefix.size() + 6 && flushed.rfind(prefix, 0) == 0;
}

TEST(AtomicFile, EachReplacementFlushesTheNewFileAndTheFolderWhenAskedOrWhenTheFileIsNew) {
  Folder folder;
  const fs::path source = folder.path / "source";
  write(source, std::string(100000, 's'));  // more than one read of the copy
  // With when_created the folder is flushed only if the target did not exist, because only then
  // does the folder gain a name. With always it is flushed in either case.
  const struct {
    const char* what;
    bool exists;
    FolderSync folder_sync;
    bool copy;
    bool folder_flushed;
  } cases[] = {
      {"a new file", false, FolderSync::always, false, true},
      {"a new file, the folder only when created", false, FolderSync::when_created, false, true},
      {"an existing file", true, FolderSync::always, false, true},
      {"an existing file, the folder only when created", true, FolderSync::when_created, false,
       false},
      {"a copy to a new file", false, FolderSync::always, true, true},
      {"a copy over an existing file, the folder only when created", true, FolderSync::when_created,
       true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path target = folder.path / "target";
    // Removes the target of the case before, so that exists alone decides between a new file and a
    // replacement.
    fs::remove(target);
    if (c.exists) write(target, "old");
    ReplaceOptions options;
    options.folder_sync = c.folder_sync;
    const auto flushed = test::flushes_of(
        [&] {
          if (c.copy) {
            replace_file_with_copy(source, target, options);
          } else {
            replace_file(target, "new bytes", options);
          }
        },
        folder.path / "strace.log");
    // The log lies in the folder under test and would otherwise count as a leftover below.
    fs::remove(folder.path / "strace.log");
    ASSERT_TRUE(flushed.has_value());
    ASSERT_EQ(flushed->size(), c.folder_flushed ? 2u : 1u);
    // The order matters: the new bytes must be on disk before the rename makes them the target,
    // and the folder's flush comes last because it is what makes the rename itself durable.
    EXPECT_TRUE(is_temporary_of(flushed->front(), target)) << flushed->front();
    if (c.folder_flushed) {
      EXPECT_EQ(flushed->back(), folder.path.string());
    }
    EXPECT_EQ(bytes_of(target), c.copy ? bytes_of(source) : "new bytes");
    EXPECT_EQ(others_in(folder.path, {"source", "target"}), std::vector<std::string>{});
  }
}

TEST(AtomicFile, TheNewFileHasTheAskedModeAndItsStatusIsAnswered) {
  Folder folder;
  for (const mode_t mode : {mode_t{0600}, mode_t{0644}, mode_t{0640}}) {
    SCOPED_TRACE(mode);
    const fs::path target = folder.path / "hive.reg";
    ReplaceOptions options;
    options.mode = mode;
    const struct stat written = replace_file(target, "text " + std::to_string(mode), options);
    struct stat now {};
    ASSERT_EQ(::stat(target.c_str(), &now), 0);
    // The mask keeps the permission bits and drops the file type, which st_mode also holds.
    EXPECT_EQ(now.st_mode & 07777, mode);
    // Equal inode numbers show that the returned status belongs to the very file now found under
    // the target's name.
    EXPECT_EQ(written.st_ino, now.st_ino);
    EXPECT_EQ(written.st_size, static_cast<off_t>(("text " + std::to_string(mode)).size()));
  }
}

TEST(AtomicFile, AFailedReplacementNamesItsStepAndLeavesNoTemporaryFile) {
  Folder folder;
  fs::create_directories(folder.path / "a folder" / "inside");
  write(folder.path / "kept", "kept");
  // The path in the error is the one that caused the failure: for a missing folder it is that
  // folder, not the file meant to go into it. A folder given as the source can be opened for
  // reading and fails only at the first read, hence read_source rather than open_source.
  const struct {
    const char* what;
    fs::path target;
    fs::path source;  // a copy when set
    FileReplaceError::Step step;
    fs::path failed;
  } cases[] = {
      {"a folder in the way",
       folder.path / "a folder",
       {},
       FileReplaceError::Step::rename,
       folder.path / "a folder"},
      {"no folder",
       folder.path / "missing" / "file",
       {},
       FileReplaceError::Step::create,
       folder.path / "missing"},
      {"no source", folder.path / "copy", folder.path / "no source",
       FileReplaceError::Step::open_source, folder.path / "no source"},
      {"a folder as the source", folder.path / "copy", folder.path / "a folder",
       FileReplaceError::Step::read_source, folder.path / "a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      if (c.source.empty()) {
        replace_file(c.target, "bytes");
      } else {
        replace_file_with_copy(c.source, c.target);
      }
      ADD_FAILURE() << "no FileReplaceError";
    } catch (const FileReplaceError& error) {
      EXPECT_EQ(error.step(), c.step);
      EXPECT_EQ(error.path(), c.failed);
      EXPECT_NE(error.error(), 0);
    }
    // Holds for every failed step, including the rename, when the temporary file had already been
    // written.
    EXPECT_EQ(others_in(folder.path, {"a folder", "kept"}), std::vector<std::string>{});
    EXPECT_EQ(bytes_of(folder.path / "kept"), "kept");
  }
}

TEST(AtomicFile, OnlyTheTemporaryFilesOfTheTargetCountAsStale) {
  Folder folder;
  const fs::path target = folder.path / "user.reg";
  // Near misses that must survive: seven and five characters after ".tmp." instead of six, and a
  // temporary file of another target.
  const std::vector<std::string> kept = {
      "user.reg",           "user.reg.lock",         "user.reg.tmp.ABCDEFG",
      "user.reg.tmp.ABCDE", "system.reg.tmp.ABCDEF", "user.reg.damaged-20110205-120000"};
  // Each file holds its own name, so the last check also shows that none was changed or swapped.
  for (const auto& name : kept) write(folder.path / name, name);
  for (const auto& name : {"user.reg.tmp.ABCDEF", "user.reg.tmp.x1y2z3"})
    write(folder.path / name, "stale");
  remove_stale_temporaries(target);
  EXPECT_EQ(others_in(folder.path, kept), std::vector<std::string>{});
  for (const auto& name : kept) EXPECT_EQ(bytes_of(folder.path / name), name);
}

}  // namespace
}  // namespace lumora
