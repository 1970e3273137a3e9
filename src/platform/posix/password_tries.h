#pragma once
// Wrong passwords typed at a protected show cost time: each refusal is held
// for a moment before the show goes on, longer after several in a row, so
// that guessing at the keyboard is slow. A right password starts again.
#include <chrono>

namespace orbelune {

struct PasswordTries {
  int failuresInARow = 0;
};
PasswordTries& ThePasswordTries();

// How long the refusal after the n-th wrong password in a row is held:
// 2 seconds for the first three, then doubling up to 30 seconds.
std::chrono::milliseconds FailureDelay(int failuresInARow);

}  // namespace orbelune
