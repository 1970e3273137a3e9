#include "platform/posix/registry_store.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "platform/posix/registry_text.h"

namespace orbelune {
namespace {

constexpr std::array<std::string_view, 7> kRootNames = {
    "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE", "HKEY_USERS",
    "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};
constexpr std::uint32_t kFirstRoot = 0x80000000u;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view TrimLine(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// The file's lines with hex data that wraps ("01,02,\") joined again.
std::vector<std::string> LogicalLines(std::string_view text) {
  std::vector<std::string> lines;
  bool continues = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = TrimLine(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const bool wraps = !line.empty() && line.back() == '\\' && line.front() != '[';
    if (wraps) line.remove_suffix(1);
    if (continues && !lines.empty())
      lines.back() += line;
    else
      lines.emplace_back(line);
    continues = wraps;
  }
  return lines;
}

bool HasKnownRoot(std::string_view path) {
  const std::string_view root = path.substr(0, path.find('\\'));
  return std::any_of(kRootNames.begin(), kRootNames.end(),
                     [&](std::string_view name) { return SameRegistryName(name, root); });
}

// The name as SameRegistryName compares it.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = Lower(c);
  return folded;
}

bool StartsWithKey(std::string_view path, std::string_view key) {
  return path.size() > key.size() && path[key.size()] == '\\' &&
         SameRegistryName(path.substr(0, key.size()), key);
}

}  // namespace

bool SameRegistryName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view RegistryRootName(std::uint32_t root) {
  if (root < kFirstRoot || root - kFirstRoot >= kRootNames.size()) return {};
  return kRootNames[root - kFirstRoot];
}

std::optional<RegistryStore> RegistryStore::Parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::vector<std::string> lines = LogicalLines(text);
  auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
  RegistryStore store;
  if (first == lines.end()) return store;  // an empty file holds nothing
  if (*first != "REGEDIT4") return std::nullopt;

  // Keys and values found by their folded names, so that a file of many
  // values is read in time that grows with its size, not with its square.
  std::unordered_map<std::string, std::size_t> keyAt;
  std::vector<std::unordered_map<std::string, std::size_t>> valueAt;
  Key* key = nullptr;  // none while outside a usable key section
  std::unordered_map<std::string, std::size_t>* values = nullptr;
  for (auto it = first + 1; it != lines.end(); ++it) {
    const std::string_view line = *it;
    if (line.starts_with('[')) {
      key = nullptr;
      if (line.size() > 2 && line.back() == ']' && line[1] != '-') {
        const std::string_view path = line.substr(1, line.size() - 2);
        if (HasKnownRoot(path) && IsStorableName(path)) {
          const auto [at, added] = keyAt.try_emplace(Folded(path), store.keys_.size());
          if (added) {
            store.keys_.push_back(Key{std::string(path), {}});
            valueAt.emplace_back();
          }
          key = &store.keys_[at->second];
          values = &valueAt[at->second];
        }
      }
    } else if (key) {
      auto value = ParseValueLine(line);
      if (!value) continue;
      const auto [at, added] = values->try_emplace(Folded(value->name), key->values.size());
      if (added) {
        key->values.push_back(std::move(*value));
      } else {
        key->values[at->second].type = value->type;
        key->values[at->second].data = std::move(value->data);
      }
    }
  }
  return store;
}

std::string RegistryStore::Serialize() const {
  std::string out = "REGEDIT4\n";
  for (const Key& key : keys_) {
    out += "\n[" + key.path + "]\n";
    for (const RegistryValue& value : key.values) out += FormatValueLine(value) + '\n';
  }
  return out;
}

RegistryStore::Key* RegistryStore::FindKey(std::string_view path) {
  auto it = std::find_if(keys_.begin(), keys_.end(),
                         [&](const Key& k) { return SameRegistryName(k.path, path); });
  return it == keys_.end() ? nullptr : &*it;
}

const RegistryStore::Key* RegistryStore::FindKey(std::string_view path) const {
  return const_cast<RegistryStore*>(this)->FindKey(path);
}

bool RegistryStore::HasKey(std::string_view path) const {
  return std::any_of(keys_.begin(), keys_.end(), [&](const Key& k) {
    return SameRegistryName(k.path, path) || StartsWithKey(k.path, path);
  });
}

void RegistryStore::CreateKey(std::string_view path) {
  if (!FindKey(path)) keys_.push_back(Key{std::string(path), {}});
}

const RegistryValue* RegistryStore::Find(std::string_view path, std::string_view name) const {
  const Key* key = FindKey(path);
  if (!key) return nullptr;
  auto it = std::find_if(key->values.begin(), key->values.end(),
                         [&](const RegistryValue& v) { return SameRegistryName(v.name, name); });
  return it == key->values.end() ? nullptr : &*it;
}

void RegistryStore::Set(std::string_view path, RegistryValue value) {
  CreateKey(path);
  Key& key = *FindKey(path);
  for (RegistryValue& existing : key.values) {
    if (SameRegistryName(existing.name, value.name)) {
      existing.type = value.type;
      existing.data = std::move(value.data);
      return;
    }
  }
  key.values.push_back(std::move(value));
}

}  // namespace orbelune
