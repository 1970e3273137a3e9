/*
 * Keeps wall-clock stamps in memory and leaves the file writing to the destructor, so Stamp and
 * StampSkipped touch no file while frames are running.
 */
#include "hosts/frame_log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace orbelune {

std::unique_ptr<FrameLog> FrameLog::FromEnvironment(int monitor) {
  const char* path = std::getenv("ORBELUNE_FRAME_LOG");
  // A variable set to an empty string counts as unset.
  if (!path || !*path) return nullptr;
  if (monitor <= 1) return std::make_unique<FrameLog>(path);
  return std::make_unique<FrameLog>(std::string(path) + "." + std::to_string(monitor));
}

FrameLog::FrameLog(std::string path) : path_(std::move(path)) {
  // Room for 65536 stamps, about 18 minutes at 60 a second, before push_back has to reallocate.
  times_.reserve(1 << 16);
  skipped_.reserve(1 << 16);
}

namespace {

void Write(const std::string& path, const std::vector<double>& times) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  // If the file cannot be opened, the stamps are dropped silently.
  if (!file) return;
  for (const double t : times) std::fprintf(file, "%.6f\n", t);
  std::fclose(file);
}

double WallSeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

FrameLog::~FrameLog() {
  Write(path_, times_);
  if (!skipped_.empty()) Write(path_ + ".skipped", skipped_);
}

void FrameLog::Stamp() { times_.push_back(WallSeconds()); }

void FrameLog::StampSkipped() { skipped_.push_back(WallSeconds()); }

}  // namespace orbelune
