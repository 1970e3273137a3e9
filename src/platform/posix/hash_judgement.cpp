#include "platform/posix/hash_judgement.h"

#include <crypt.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace orbelune {
namespace {

// crypt's base-64 digits; bcrypt writes the same 64 characters in another order.
constexpr std::string_view kCryptDigits =
    "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kBcryptDigits =
    "./ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// What one check with a hash of /a costs in the units of the other methods
// (measured on x86-64: yescrypt as /a writes it 13 ms, bcrypt 2^cost rounds
// 0.039 ms each, sha512crypt 0.17 us a round; the ratios vary little).
constexpr double kBcryptRoundsOfOneHash = 330.0;
constexpr double kShaRoundsOfOneHash = 76000.0;
constexpr long kShaDefaultRounds = 5000;  // without "rounds=", crypt(5)

// A hash taken apart: its salt set in the method's cheapest setting, so that
// libcrypt itself can say whether it takes the salt as it stands; the digest
// and how it must look; the work of one check relative to a hash of /a.
struct HashParts {
  std::string cheapSetting;
  std::string_view digest;
  std::string_view digits;
  int lastDigitModulus = 1;  // a whole digest's last digit is a multiple of it...
  int lastDigitBelow = 64;   // ...and below this: the bits past its end are 0
  double work = 0;
};

int DigitValue(std::string_view digits, char c) {
  const auto at = digits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The start of a setting with libcrypt's lowest cost for the method, up to
// where the salt goes, e.g. "$2b$04$" or "$y$j75$".
std::optional<std::string> CheapestSetting(const char* prefix) {
  char setting[CRYPT_GENSALT_OUTPUT_SIZE];
  constexpr char kAnyBytes[16] = {};  // the salt made here is cut off
  for (unsigned long count : {1UL, 4UL})
    if (::crypt_gensalt_rn(prefix, count, kAnyBytes, sizeof kAnyBytes, setting, sizeof setting)) {
      const std::string_view made(setting);
      return std::string(made.substr(0, made.rfind('$') + 1));
    }
  return std::nullopt;
}

// libcrypt's own hash of "" with `setting`, or none when it refuses it.
std::optional<std::string> CryptEmpty(const std::string& setting) {
  auto work = std::make_unique<crypt_data>();
  const char* out = ::crypt_rn("", setting.c_str(), work.get(), static_cast<int>(sizeof(crypt_data)));
  if (!out || out[0] == '*') return std::nullopt;
  return std::string(out);
}

// yescrypt's variable-length numbers in its parameters, lowest first.
std::optional<std::uint64_t> TakeYescryptNumber(std::string_view& text, std::uint32_t least) {
  if (text.empty()) return std::nullopt;
  int c = DigitValue(kCryptDigits, text.front());
  text.remove_prefix(1);
  if (c < 0) return std::nullopt;
  std::uint64_t value = least;
  std::uint32_t start = 0, end = 47, chars = 1, bits = 0;
  while (static_cast<std::uint32_t>(c) > end) {
    value += static_cast<std::uint64_t>(end + 1 - start) << bits;
    start = end + 1;
    end = start + (62 - end) / 2;
    ++chars;
    bits += 6;
  }
  value += static_cast<std::uint64_t>(static_cast<std::uint32_t>(c) - start) << bits;
  while (--chars) {
    if (text.empty() || (c = DigitValue(kCryptDigits, text.front())) < 0) return std::nullopt;
    text.remove_prefix(1);
    bits -= 6;
    value += static_cast<std::uint64_t>(c) << bits;
  }
  return value;
}

// N * r * p * (t + 1) of yescrypt parameters such as "j9T": the flavour libcrypt
// computes ('j'), log2 N, r, and optionally which of p and t follow. Graph and
// ROM parameters are beyond what libcrypt's yescrypt computes.
std::optional<double> YescryptWork(std::string_view params) {
  constexpr std::uint64_t kLibcryptFlavour = 47;
  const auto flavour = TakeYescryptNumber(params, 0);
  const auto logN = TakeYescryptNumber(params, 1);
  const auto r = TakeYescryptNumber(params, 1);
  if (flavour != kLibcryptFlavour || !logN || *logN > 63 || !r) return std::nullopt;
  std::uint64_t p = 1, t = 0;
  if (!params.empty()) {
    const auto have = TakeYescryptNumber(params, 1);
    if (!have || (*have & ~std::uint64_t{3}) != 0) return std::nullopt;
    const auto takeIf = [&](bool present, std::uint32_t least, std::uint64_t& into) {
      if (!present) return true;
      const auto n = TakeYescryptNumber(params, least);
      if (n) into = *n;
      return n.has_value();
    };
    if (!takeIf(*have & 1, 2, p) || !takeIf(*have & 2, 1, t) || !params.empty()) return std::nullopt;
  }
  return std::ldexp(1.0, static_cast<int>(*logN)) * static_cast<double>(*r) * static_cast<double>(p) *
         static_cast<double>(t + 1);
}

// The work of the hash /a writes: libcrypt's default yescrypt setting, read
// once (N 4096 and r 32, "j9T", should libcrypt not say).
double DefaultYescryptWork() {
  static constexpr double kKnownDefault = 4096.0 * 32.0;
  static const double work = [] {
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!::crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting)) return kKnownDefault;
    const std::string_view params(setting + 3);
    return YescryptWork(params.substr(0, params.find('$'))).value_or(kKnownDefault);
  }();
  return work;
}

// "$y$PARAMS$SALT$DIGEST", and the same under "$gy$".
std::optional<HashParts> SplitYescrypt(std::string_view hash, const char* prefix) {
  std::string_view rest = hash.substr(std::string_view(prefix).size());
  const auto first = rest.find('$');
  const auto second = first == std::string_view::npos ? first : rest.find('$', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto work = YescryptWork(rest.substr(0, first));
  const auto cheap = CheapestSetting(prefix);
  if (!work || !cheap) return std::nullopt;
  const std::string_view salt = rest.substr(first + 1, second - first - 1);
  // 32 bytes in 43 digits: the last digit holds 4 bits.
  return HashParts{*cheap + std::string(salt), rest.substr(second + 1), kCryptDigits, 1, 16,
                   *work / DefaultYescryptWork()};
}

// "$2b$NN$" and 53 digits: 22 of salt (16 bytes), 31 of digest (23 bytes).
std::optional<HashParts> SplitBcrypt(std::string_view hash, const char* prefix) {
  const std::string_view rest = hash.substr(4);
  int cost = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + std::min<std::size_t>(2, rest.size()), cost);
  const auto cheap = CheapestSetting(prefix);
  if (rest.size() != 56 || error != std::errc() || end != rest.data() + 2 || rest[2] != '$' || cost < 4 ||
      cost > 31 || !cheap)
    return std::nullopt;
  return HashParts{*cheap + std::string(rest.substr(3, 22)), rest.substr(25), kBcryptDigits, 4, 64,
                   std::ldexp(1.0, cost) / kBcryptRoundsOfOneHash};
}

// "$6$[rounds=N$]SALT$DIGEST"; libcrypt writes N as a plain decimal number.
std::optional<HashParts> SplitShaCrypt(std::string_view hash) {
  std::string_view rest = hash.substr(3);
  long rounds = kShaDefaultRounds;
  if (rest.starts_with("rounds=")) {
    rest.remove_prefix(7);
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), rounds);
    const std::size_t length = static_cast<std::size_t>(end - rest.data());
    if (error != std::errc() || length == 0 || rest[0] == '0' || length >= rest.size() || rest[length] != '$')
      return std::nullopt;
    rest.remove_prefix(length + 1);
  }
  constexpr long kFewest = 1000, kMost = 999999999;  // libcrypt would write others clamped
  const auto dollar = rest.find('$');
  if (rounds < kFewest || rounds > kMost || dollar == std::string_view::npos) return std::nullopt;
  const std::string_view salt = rest.substr(0, dollar);
  // 64 bytes in 86 digits: the last digit holds 2 bits.
  return HashParts{"$6$rounds=1000$" + std::string(salt), rest.substr(dollar + 1), kCryptDigits, 1, 4,
                   static_cast<double>(rounds) / kShaRoundsOfOneHash};
}

std::optional<HashParts> Split(std::string_view hash) {
  if (hash.starts_with("$y$")) return SplitYescrypt(hash, "$y$");
  if (hash.starts_with("$gy$")) return SplitYescrypt(hash, "$gy$");
  for (const char* prefix : {"$2b$", "$2y$", "$2a$"})
    if (hash.starts_with(prefix)) return SplitBcrypt(hash, prefix);
  if (hash.starts_with("$6$")) return SplitShaCrypt(hash);
  return std::nullopt;
}

bool DigestIsWhole(const HashParts& parts, std::size_t wholeLength) {
  if (parts.digest.size() != wholeLength || wholeLength == 0) return false;
  for (char c : parts.digest)
    if (DigitValue(parts.digits, c) < 0) return false;
  const int last = DigitValue(parts.digits, parts.digest.back());
  return last % parts.lastDigitModulus == 0 && last < parts.lastDigitBelow;
}

// The method is one libcrypt accepts today, and the hash's parts have the
// shape libcrypt itself writes: its salt goes through unchanged, and its
// digest is as long as the one libcrypt makes from that salt.
std::optional<double> WholeHashWork(std::string_view hash) {
  if (hash.find('\0') != std::string_view::npos || hash.size() >= CRYPT_OUTPUT_SIZE) return std::nullopt;
  const std::string text(hash);
  if (::crypt_checksalt(text.c_str()) != CRYPT_SALT_OK) return std::nullopt;
  const auto parts = Split(hash);
  if (!parts) return std::nullopt;
  const auto made = CryptEmpty(parts->cheapSetting);
  if (!made || !made->starts_with(parts->cheapSetting)) return std::nullopt;
  std::string_view madeDigest = std::string_view(*made).substr(parts->cheapSetting.size());
  if (madeDigest.starts_with('$')) madeDigest.remove_prefix(1);
  if (!DigestIsWhole(*parts, madeDigest.size())) return std::nullopt;
  return parts->work;
}

}  // namespace

double RelativeHashCost(std::string_view hash) { return WholeHashWork(hash).value_or(0.0); }

HashJudgement JudgeHash(std::string_view hash) {
  const auto work = WholeHashWork(hash);
  if (!work) return HashJudgement::Damaged;
  return *work > kMostRelativeHashCost ? HashJudgement::TooCostly : HashJudgement::Whole;
}

}  // namespace orbelune
