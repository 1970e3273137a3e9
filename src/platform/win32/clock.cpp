#include "platform/clock.h"

#include "platform/win32/windows_api.h"

namespace orbelune {

float ClockSeconds() { return static_cast<float>(ExactClockSeconds()); }

double ExactClockSeconds() {
  // The precise system time, turned into local time of day: sub-millisecond
  // resolution, as the frame wait needs.
  FILETIME utc{}, local{};
  ::GetSystemTimePreciseAsFileTime(&utc);
  ::FileTimeToLocalFileTime(&utc, &local);
  ULARGE_INTEGER ticks{};
  ticks.LowPart = local.dwLowDateTime;
  ticks.HighPart = local.dwHighDateTime;
  constexpr unsigned long long kTicksPerDay = 86400ull * 10'000'000ull;
  return static_cast<double>(ticks.QuadPart % kTicksPerDay) / 1e7;
}

double MonotonicSeconds() {
  LARGE_INTEGER frequency{}, now{};
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace orbelune
