#pragma once
// The moments at which the show hands frames to its window, kept when the
// environment names a file in ORBELUNE_FRAME_LOG and written there (one
// wall-clock time in seconds a line) when the log is destroyed. For measuring
// frame rate, frame gaps and the time to the first frame (bench/show_cost.sh).
#include <memory>
#include <string>
#include <vector>

namespace orbelune {

class FrameLog {
 public:
  // Null unless ORBELUNE_FRAME_LOG is set.
  static std::unique_ptr<FrameLog> FromEnvironment();
  explicit FrameLog(std::string path);
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  void Stamp();

 private:
  std::string path_;
  std::vector<double> times_;
};

}  // namespace orbelune
