#pragma once
// The registry store's content: keys named by their full path
// ("HKEY_CURRENT_USER\Control Panel\Desktop"), each with typed values, read
// from and written as REGEDIT4 text. Names are matched without regard to case
// and keep the spelling they were created with.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelune {

struct RegistryValue {
  std::string name;  // "" is the key's default value
  std::uint32_t type = 0;
  std::string data;  // the raw bytes; a REG_SZ keeps its terminating zero
};

class RegistryStore {
 public:
  // Empty when the text is not a REGEDIT4 file; a file of blank lines holds
  // nothing. Lines that do not parse are
  // passed over; a key named twice gathers the values of both, the later
  // winning.
  static std::optional<RegistryStore> Parse(std::string_view text);
  std::string Serialize() const;

  // True when the key, or a key below it, is in the store.
  bool HasKey(std::string_view path) const;
  void CreateKey(std::string_view path);
  const RegistryValue* Find(std::string_view path, std::string_view name) const;
  void Set(std::string_view path, RegistryValue value);

 private:
  struct Key {
    std::string path;
    std::vector<RegistryValue> values;
  };
  Key* FindKey(std::string_view path);
  const Key* FindKey(std::string_view path) const;

  std::vector<Key> keys_;
};

// "HKEY_CURRENT_USER" and the like for a predefined root; empty for any other
// number.
std::string_view RegistryRootName(std::uint32_t root);

// ASCII comparison without regard to case, as registry names are compared.
bool SameRegistryName(std::string_view a, std::string_view b);

}  // namespace orbelune
