#pragma once
// A run whose window is hidden for a while and shown again, as seen from
// outside the program: the frames it logged (ORBELUNE_FRAME_LOG) and how
// often its threads woke meanwhile.
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"

namespace orbelune::test {

// Wall-clock seconds, as the frame log writes them.
inline double WallSeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// How often the program's threads have given up the processor so far: each
// wake-up ends in one such switch.
inline long ContextSwitches(const ChildProcess& program) {
  namespace fs = std::filesystem;
  long switches = 0;
  std::error_code error;
  for (const auto& task : fs::directory_iterator(
           "/proc/" + std::to_string(program.pid()) + "/task", error)) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      std::istringstream words(line);
      std::string name;
      long count = 0;
      if (words >> name >> count &&
          (name == "voluntary_ctxt_switches:" || name == "nonvoluntary_ctxt_switches:"))
        switches += count;
    }
  }
  return switches;
}

inline std::vector<double> FrameTimes(const std::string& log) {
  std::ifstream in(log);
  std::vector<double> times;
  for (double t; in >> t;) times.push_back(t);
  return times;
}

struct HiddenRun {
  double hiddenAt = 0, shownAt = 0;
  long switchesWhileHidden = 0;
  double measured = 0;  // seconds over which they were counted
};

// After a second of frames, hides the run's window (`hide`), counts its
// wake-ups for `seconds` once it has had a moment to notice, then shows it
// again (`show`).
inline HiddenRun HideForAWhile(const ChildProcess& program, const std::function<void()>& hide,
                               const std::function<void()>& show, double seconds = 3.0) {
  using namespace std::chrono_literals;
  std::this_thread::sleep_for(1s);
  HiddenRun run;
  run.hiddenAt = WallSeconds();
  hide();
  std::this_thread::sleep_for(300ms);
  const long before = ContextSwitches(program);
  const auto from = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  run.switchesWhileHidden = ContextSwitches(program) - before;
  run.measured = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
  run.shownAt = WallSeconds();
  show();
  return run;
}

// Frames logged in [from, to).
inline int FramesBetween(const std::vector<double>& frames, double from, double to) {
  int n = 0;
  for (const double t : frames) n += t >= from && t < to;
  return n;
}

// The run's frame log shows frames before it was hidden, none once it had a
// moment to notice, the display's rate again within a second of being shown;
// it woke at most twice a second meanwhile.
inline void ExpectSleptWhileHidden(const std::vector<double>& frames, const HiddenRun& hidden) {
  ASSERT_GT(FramesBetween(frames, 0, hidden.hiddenAt), 30) << "no frames before";
  EXPECT_EQ(FramesBetween(frames, hidden.hiddenAt + 0.25, hidden.shownAt), 0)
      << "frames were presented while nobody could see them";
  EXPECT_LE(hidden.switchesWhileHidden, 2.0 * hidden.measured)
      << "woke more than twice a second while hidden";
  const auto next =
      std::find_if(frames.begin(), frames.end(), [&](double t) { return t >= hidden.shownAt; });
  ASSERT_NE(next, frames.end()) << "no frame once it could be seen again";
  EXPECT_LT(*next - hidden.shownAt, 1.0);
  EXPECT_GT(FramesBetween(frames, hidden.shownAt, hidden.shownAt + 1.0), 30)
      << "it did not go on at the display's rate";
}

}  // namespace orbelune::test
