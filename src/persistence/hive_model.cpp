/*
 * Keeps a hive as a flat list of keys with whole paths, and finds and edits them by linear scans
 * that compare paths component by component. A key in the middle of a path needs no entry: it
 * exists because a deeper one does, so existing and having a section are separate questions.
 * Writes go through one find-or-append step, which keeps a path from getting two entries. The
 * editing calls return whether the hive changed.
 */
#include "persistence/hive_model.h"

#include <algorithm>

#include "persistence/hive_text.h"

namespace lumora {

// An empty path gives no components, which stands for the root. "\A\\B" gives {"A", "B"}, since an
// empty piece has end == pos and is skipped.
KeyPath split_key_path(std::string_view path) {
  KeyPath parts;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t end = path.find('\\', pos);
    if (end == std::string_view::npos) end = path.size();
    if (end > pos) parts.emplace_back(path.substr(pos, end - pos));
    pos = end + 1;
  }
  return parts;
}

HiveParseError::HiveParseError(std::string file, int line, const std::string& reason)
    : std::runtime_error((file.empty() ? std::string("hive") : file) + ":" + std::to_string(line) +
                         ": " + reason),
      file_(std::move(file)),
      line_(line) {}

namespace {

bool same_path(const KeyPath& a, const KeyPath& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!names_equal(a[i], b[i])) return false;
  }
  return true;
}

// A path counts as within itself. Whole components are compared, so A\BC is not within A\B.
bool is_within(const KeyPath& path, const KeyPath& ancestor) {
  if (path.size() < ancestor.size()) return false;
  for (std::size_t i = 0; i < ancestor.size(); ++i) {
    if (!names_equal(path[i], ancestor[i])) return false;
  }
  return true;
}

}  // namespace

RegistryHive::RegistryHive(std::string root_name) : root_name_(std::move(root_name)) {}

bool RegistryHive::key_exists(const KeyPath& path) const {
  // Needed for a hive without keys, where the loop finds nothing below the root.
  if (path.empty()) return true;
  for (const auto& key : keys_) {
    if (is_within(key.path, path)) return true;
  }
  return false;
}

HiveKey* RegistryHive::find_key(const KeyPath& path) {
  for (auto& key : keys_) {
    if (same_path(key.path, path)) return &key;
  }
  return nullptr;
}

// Gives an index, not a pointer, so the parser can hold it while later sections make keys_ grow.
std::size_t RegistryHive::add_or_find_key(const KeyPath& path) {
  if (HiveKey* key = find_key(path)) return static_cast<std::size_t>(key - keys_.data());
  keys_.push_back(HiveKey{path, {}, {}});
  return keys_.size() - 1;
}

HiveKey& RegistryHive::key_for_writing(const KeyPath& path) { return keys_[add_or_find_key(path)]; }

const HiveValue* RegistryHive::find_value(const KeyPath& path, std::string_view name) const {
  for (const auto& key : keys_) {
    if (!same_path(key.path, path)) continue;
    for (const auto& value : key.values) {
      if (names_equal(value.name, name)) return &value;
    }
    return nullptr;
  }
  return nullptr;
}

bool RegistryHive::set_string(const KeyPath& path, std::string_view name, std::string_view text) {
  HiveValue value;
  value.name = std::string(name);
  value.type = kRegSz;
  value.data = std::string(text);
  return set_value(path, std::move(value));
}

// An existing value keeps its spelling, place and comments. A key created here has no values to
// match, so false also means that no key was added.
bool RegistryHive::set_value(const KeyPath& path, HiveValue value) {
  HiveKey& key = key_for_writing(path);
  for (auto& existing : key.values) {
    if (!names_equal(existing.name, value.name)) continue;
    if (existing.type == value.type && existing.data == value.data &&
        existing.undecodable_text == value.undecodable_text) {
      return false;
    }
    existing.type = value.type;
    existing.data = std::move(value.data);
    existing.undecodable_text = value.undecodable_text;
    return true;
  }
  key.values.push_back(std::move(value));
  return true;
}

bool RegistryHive::delete_key(const KeyPath& path) {
  // Every key is within the empty path, and path.size() - 1 below would wrap around.
  if (path.empty()) return false;
  auto first = std::find_if(keys_.begin(), keys_.end(),
                            [&](const HiveKey& key) { return is_within(key.path, path); });
  if (first == keys_.end()) return false;
  // An index outlasts the erase, and stays right because nothing before the first match is
  // removed.
  const auto position = first - keys_.begin();
  // The parent keeps the spelling it has in the file.
  const KeyPath parent(first->path.begin(), first->path.begin() + (path.size() - 1));
  std::erase_if(keys_, [&](const HiveKey& key) { return is_within(key.path, path); });
  // Deleting A\B when A\B\C is the sole key puts an empty A in its place; with A\D also present, A
  // still exists and nothing is added.
  if (!key_exists(parent)) keys_.insert(keys_.begin() + position, HiveKey{parent, {}, {}});
  return true;
}

}  // namespace lumora
