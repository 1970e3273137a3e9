/*
 * Holds the process-wide count of failures and turns a count into a delay.
 */
#include "platform/posix/password_tries.h"

#include <algorithm>

namespace orbelune {

PasswordTries& ThePasswordTries() {
  static PasswordTries tries;
  return tries;
}

std::chrono::milliseconds FailureDelay(int failuresInARow) {
  using std::chrono::milliseconds;
  constexpr milliseconds kFirst{2000};
  constexpr milliseconds kLongest{30000};
  // A count of 3 gives 2 seconds, 4 gives 4 and 6 gives 16; 7 would give 32 and is cut to 30.
  const int doublings = std::clamp(failuresInARow - 3, 0, 4);
  return std::min(kFirst * (1 << doublings), kLongest);
}

}  // namespace orbelune
