#pragma once
// The moments at which a run hands frames to its window, kept when the
// environment names a file in ORBELUNE_FRAME_LOG and written there (one
// wall-clock time in seconds a line) when the log is destroyed. For measuring
// frame rate, frame gaps and the time to the first frame (bench/show_cost.sh).
// The show's windows over further monitors write beside it, to the same name
// followed by "." and the monitor's number (2, 3 ...). The turns of the run
// that gave the window no frame (its display is slower than the turns) are
// written, when there are any, to the log's name followed by ".skipped":
// together the two logs count the run's turns (bench/refresh_speed.sh).
#include <memory>
#include <string>
#include <vector>

namespace orbelune {

class FrameLog {
 public:
  // Null unless ORBELUNE_FRAME_LOG is set. `monitor` 1 is the run's own
  // window (the show's on the primary monitor).
  static std::unique_ptr<FrameLog> FromEnvironment(int monitor = 1);
  explicit FrameLog(std::string path);
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  void Stamp();
  void StampSkipped();

 private:
  std::string path_;
  std::vector<double> times_;
  std::vector<double> skipped_;
};

}  // namespace orbelune
