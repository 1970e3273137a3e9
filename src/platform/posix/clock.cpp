#include "platform/clock.h"

#include <ctime>

namespace orbelune {
namespace {

// The local time of day of a whole second of the system clock. A frame reads
// the clock several times within one second: the conversion into local time
// (with its time-zone rules) is made once a second, which is exact, since
// no time zone changes its offset within a second.
double SecondsSinceMidnight(std::time_t second) {
  thread_local std::time_t converted = -1;
  thread_local double seconds = 0.0;
  if (second != converted) {
    std::tm local{};
    ::localtime_r(&second, &local);
    seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    converted = second;
  }
  return seconds;
}

}  // namespace

float ClockSeconds() { return static_cast<float>(ExactClockSeconds()); }

double ExactClockSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return SecondsSinceMidnight(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double MonotonicSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace orbelune
