#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace orbelune {
namespace {

double RealSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Seconds between two times of day, across midnight the short way.
double DayDistance(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 86400.0 - d);
}

// A time zone for the length of a test.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old, hadOne_ = true;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (hadOne_)
      ::setenv("TZ", saved_.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::string saved_;
  bool hadOne_ = false;
};

// The seconds since local midnight follow the real clock, also from one
// second to the next (the local time of a second is worked out once), in a
// zone half an hour off the hour.
TEST(Clock, SecondsSinceLocalMidnightFollowTheRealClock) {
  const TimeZone zone("<+0530>-5:30");
  // A thread of its own starts with nothing worked out yet.
  std::thread([] {
    const double offset = 5.5 * 3600.0;
    const double until = RealSeconds() + 1.3;
    int seconds = 0;
    for (double previous = -1.0, real = RealSeconds(); real < until; real = RealSeconds()) {
      const double read = ExactClockSeconds();
      const double expected = std::fmod(RealSeconds() + offset, 86400.0);
      ASSERT_LT(DayDistance(read, expected), 0.05) << "at " << real;
      ASSERT_LT(DayDistance(ClockSeconds(), expected), 0.06);
      if (std::floor(read) != std::floor(previous)) ++seconds;
      previous = read;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(seconds, 2) << "the readings went over a second";
  }).join();
}

}  // namespace
}  // namespace orbelune
