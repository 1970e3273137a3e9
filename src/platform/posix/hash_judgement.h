#pragma once
// Whether a stored password hash can end a locked show: it must be a whole
// hash of a method libcrypt accepts (a bare setting, a cut or altered digest
// or a salt libcrypt would rewrite can never match any password), and cheap
// enough that checking a password takes a moment, not minutes. Decided from
// the text alone: the hash itself is never run.
#include <string_view>

namespace orbelune {

enum class HashJudgement {
  Whole,      // passwords can be checked against it
  Damaged,    // no password can ever match it
  TooCostly,  // a check would cost far more than a hash /a writes
};

HashJudgement JudgeHash(std::string_view hash);

// The work of one check with a hash, in units where a fresh hash of /a costs
// 1; none for a hash that is not whole. For the tests and the limit.
double RelativeHashCost(std::string_view hash);

// Checks cost at most this many times a hash of /a.
inline constexpr double kMostRelativeHashCost = 4.0;

}  // namespace orbelune
