#pragma once
// Salted password hashes from libcrypt (yescrypt). The password itself is only
// held for the time of the call and the work space is wiped afterwards.
#include <optional>
#include <string>
#include <string_view>

namespace orbelune {

// A fresh salted yescrypt hash ("$y$..."); empty when libcrypt fails or the
// password holds a zero byte, which libcrypt would silently cut at.
std::optional<std::string> HashPassword(std::string_view password);

// True when the hash is whole and cheap enough to check a password against
// (see hash_judgement.h).
bool IsUsableHash(std::string_view hash);

// True when the password hashes to `hash`; the results are compared in
// constant time.
bool PasswordMatchesHash(std::string_view password, std::string_view hash);

}  // namespace orbelune
