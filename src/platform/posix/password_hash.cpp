#include "platform/posix/password_hash.h"

#include <crypt.h>

#include <cstring>
#include <memory>

#include "platform/posix/hash_judgement.h"

namespace orbelune {
namespace {

// libcrypt's work space is large and holds traces of the password: it lives on
// the heap and is wiped when the call is done.
struct CryptWorkSpace {
  CryptWorkSpace() : data(std::make_unique<crypt_data>()) {}
  ~CryptWorkSpace() { ::explicit_bzero(data.get(), sizeof(crypt_data)); }
  CryptWorkSpace(const CryptWorkSpace&) = delete;
  CryptWorkSpace& operator=(const CryptWorkSpace&) = delete;
  std::unique_ptr<crypt_data> data;
};

// The password as a C string for libcrypt, wiped at the end.
struct Phrase {
  explicit Phrase(std::string_view password) : text(password) {}
  ~Phrase() { ::explicit_bzero(text.data(), text.size()); }
  Phrase(const Phrase&) = delete;
  Phrase& operator=(const Phrase&) = delete;
  bool Usable() const { return text.find('\0') == std::string::npos; }
  std::string text;
};

std::optional<std::string> Crypt(const Phrase& phrase, const std::string& setting) {
  if (!phrase.Usable()) return std::nullopt;
  CryptWorkSpace work;
  const char* hash = ::crypt_rn(phrase.text.c_str(), setting.c_str(), work.data.get(),
                                static_cast<int>(sizeof(crypt_data)));
  if (!hash || hash[0] == '*') return std::nullopt;
  return std::string(hash);
}

bool SameInConstantTime(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;  // hash lengths are no secret
  volatile unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    difference = static_cast<unsigned char>(difference | (a[i] ^ b[i]));
  return difference == 0;
}

}  // namespace

std::optional<std::string> HashPassword(std::string_view password) {
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  // No random bytes given: libcrypt takes them from the system's generator.
  if (!::crypt_gensalt_rn("$y$", 0, nullptr, 0, salt, sizeof salt)) return std::nullopt;
  const Phrase phrase(password);
  return Crypt(phrase, salt);
}

bool IsUsableHash(std::string_view hash) { return JudgeHash(hash) == HashJudgement::Whole; }

bool PasswordMatchesHash(std::string_view password, std::string_view hash) {
  if (!IsUsableHash(hash)) return false;
  const Phrase phrase(password);
  const auto computed = Crypt(phrase, std::string(hash));
  return computed && SameInConstantTime(*computed, hash);
}

}  // namespace orbelune
