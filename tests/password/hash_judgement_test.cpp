/*
 * Checks how a stored password hash is sorted before it is used: whole, damaged or too costly to
 * compute. Four whole hashes of one password serve as the base, and With swaps one fragment to
 * make most of the bad or costly variants. The first test also runs the hashes against a right and
 * a wrong password; the other two ask only for the judgement, so a hash that would take hours
 * costs nothing here.
 */
#include "platform/posix/hash_judgement.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/posix/password_hash.h"

namespace orbelune {
namespace {

// Real hashes of "pw", made by libcrypt.
constexpr const char* kYescrypt = "$y$j9T$jytE.YN3B2rYvaMtyZt780$Zp.B9.SSPOMgxpCahwZAw0Og14K15lqJR0IUqHUpR2/";
constexpr const char* kGostYescrypt = "$gy$j9T$eAacdTmN9xCXiJY2pEGCW/$h6tEV9sAXHkdNCfYK2BoZd4/aXSZy73OebxJqclbSCB";
constexpr const char* kBcrypt = "$2b$05$ONd3Hjdgm5hFlzYUW3cMBedkFFHNEhyg7woZckaKNU3nA2rrAg.dS";
// The cases below name pieces of these strings, such as the salts and "$05$", so a new hash here
// needs its pieces changed there too.
constexpr const char* kShaCrypt =
    "$6$Ed6hJ6zdHMcyiJFh$UncAY4TrKsBqEfFKdavF50WR7CbXmV5jMxlHi0pV3Q0chVzanJE.hyff0BCzKDh13/"
    "nrkmFbXHtHqpbaZtMWG1";

// Replaces the first match only: "$05$" to "$31$" turns "$2b$05$ON..." into "$2b$31$ON...". A
// piece that is not found leaves the text as it was, so a case meant to be damaged then fails, its
// hash being still whole.
std::string With(std::string text, std::string_view from, std::string_view to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(HashJudgementTest, WholeHashesOfEachMethodAreChecked) {
  for (const char* hash : {kYescrypt, kGostYescrypt, kBcrypt, kShaCrypt}) {
    SCOPED_TRACE(hash);
    EXPECT_EQ(JudgeHash(hash), HashJudgement::Whole);
    EXPECT_TRUE(PasswordMatchesHash("pw", hash));
    // Differs in the case of one letter, so a check that accepts everything fails here.
    EXPECT_FALSE(PasswordMatchesHash("pW", hash));
  }
  const auto fresh = HashPassword("pw");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(JudgeHash(*fresh), HashJudgement::Whole);
  // The program's own fresh hash is the unit of cost: the figures printed by the last test are
  // multiples of it.
  EXPECT_DOUBLE_EQ(RelativeHashCost(*fresh), 1.0);
}

// Each of these is one that libcrypt takes (crypt_checksalt says so of all
// but the last few), yet no password can ever match it.
TEST(HashJudgementTest, HashesThatNoPasswordMatchesAreDamaged) {
  const std::string y = kYescrypt;
  const std::string b = kBcrypt;
  const std::string s = kShaCrypt;
  // Two cases turn on spare bits. The yescrypt digest has 43 digits of 6 bits, 258 for 256, so its
  // last digit may not exceed 15, and "z" is 63. The bcrypt salt has 22 digits, 132 bits for 128,
  // so the low four bits of the last must be zero: "e" is 32, "f" is 33. The zero byte replaces
  // one character and keeps the length; code that reads up to a zero would see only ten
  // characters.
  const std::pair<const char*, std::string> cases[] = {
      {"only a setting", "$y$j9T$"},
      {"setting and salt", "$y$j9T$jytE.YN3B2rYvaMtyZt780"},
      {"empty digest", "$y$j9T$jytE.YN3B2rYvaMtyZt780$"},
      {"digest cut short", y.substr(0, y.size() - 1)},
      {"digest too long", y + "."},
      {"digest outside the alphabet", With(y, "Zp.B9", "Zp!B9")},
      {"digest's last digit past its bits", y.substr(0, y.size() - 1) + "z"},
      {"salt libcrypt refuses", With(y, "jytE.YN3B2rYvaMtyZt780", "jytE.")},
      {"a flavour libcrypt does not compute", With(y, "$j9T$", "$i9T$")},
      {"parameters that end early", With(y, "$j9T$", "$j9$")},
      {"graph parameter", With(y, "$j9T$", "$j9T1.$")},
      {"bcrypt cut short", b.substr(0, b.size() - 2)},
      {"bcrypt salt rewritten by libcrypt", With(b, "ONd3Hjdgm5hFlzYUW3cMBe", "ONi8Ngpnv9gLgiYTR9bKLa")},
      {"bcrypt cost of one digit", With(b, "$05$", "$5$")},
      {"sha-crypt rounds with a leading zero", With(s, "$6$", "$6$rounds=05000$")},
      {"sha-crypt rounds below libcrypt's least", With(s, "$6$", "$6$rounds=999$")},
      {"sha-crypt salt longer than libcrypt keeps", With(s, "Ed6hJ6zdHMcyiJFh", "Ed6cA5lhBPlqnJViI")},
      {"sha-crypt digest cut short", s.substr(0, s.size() - 1)},
      {"legacy method", "$1$bMMZZ7jj$1jTlSmnE25lWa8RXS0zqB/"},
      {"no method", "not a hash"},
      {"empty", ""},
      {"zero byte", y.substr(0, 10) + std::string(1, '\0') + y.substr(11)},
  };
  for (const auto& [what, hash] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(JudgeHash(hash), HashJudgement::Damaged) << hash;
  }
}

// Decided from the parameters alone: none of these is ever run (the first
// would take about a day).
TEST(HashJudgementTest, HashesFarCostlierThanOursAreRefused) {
  const std::string y = kYescrypt;
  const std::string b = kBcrypt;
  const std::string s = kShaCrypt;
  struct Case {
    const char* what;
    std::string hash;
    HashJudgement judgement;
  };
  // The pairs on either side of the limit pin it down. Each bcrypt step doubles the work, so 10
  // passes and 11 does not. In yescrypt the digit after "j" sets N: "9" is 2^12, "B" 2^14 and "C"
  // 2^15, so four times the N of kYescrypt passes and eight times does not. Whole here speaks of
  // form and cost only: the digest was made with other parameters, so "pw" is not expected to
  // match.
  const Case cases[] = {
      {"bcrypt cost 31", With(b, "$05$", "$31$"), HashJudgement::TooCostly},
      {"bcrypt cost 16", With(b, "$05$", "$16$"), HashJudgement::TooCostly},
      {"bcrypt cost 11", With(b, "$05$", "$11$"), HashJudgement::TooCostly},
      {"bcrypt cost 10", With(b, "$05$", "$10$"), HashJudgement::Whole},
      {"sha-crypt ten million rounds", With(s, "$6$", "$6$rounds=10000000$"), HashJudgement::TooCostly},
      {"sha-crypt 200,000 rounds", With(s, "$6$", "$6$rounds=200000$"), HashJudgement::Whole},
      {"yescrypt N 2^20", With(y, "$j9T$", "$jHT$"), HashJudgement::TooCostly},
      {"yescrypt N 2^14", With(y, "$j9T$", "$jBT$"), HashJudgement::Whole},
      {"yescrypt N 2^15", With(y, "$j9T$", "$jCT$"), HashJudgement::TooCostly},
      {"yescrypt r 512", With(y, "$j9T$", "$j9rD$"), HashJudgement::TooCostly},
      {"yescrypt p 8", With(y, "$j9T$", "$j9T.4$"), HashJudgement::TooCostly},
      {"yescrypt t 7", With(y, "$j9T$", "$j9T/4$"), HashJudgement::TooCostly},
      {"yescrypt t 1", With(y, "$j9T$", "$j9T/.$"), HashJudgement::Whole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JudgeHash(c.hash), c.judgement) << c.hash << " costs " << RelativeHashCost(c.hash);
  }
}

}  // namespace
}  // namespace orbelune
