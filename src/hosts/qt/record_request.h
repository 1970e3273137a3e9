#pragma once
// What `--record FILE [--frames N] [--size WxH]` asks for.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orbelune {

struct RecordRequest {
  std::string path;
  int frames = 300;  // five seconds at 60 frames a second
  int width = 1280;
  int height = 720;
};

inline constexpr int kRecordFramesPerSecond = 60;
inline constexpr int kMaxRecordFrames = 60 * 60 * kRecordFramesPerSecond;  // an hour
inline constexpr int kMaxRecordSide = 16383;  // the largest picture WebP holds
// The most pixels a frame may have: the encoder keeps several copies of a
// frame and works on all of them, so memory and time grow with the area
// (some 35 bytes a pixel). 3840 x 2160 stays within a few hundred megabytes.
inline constexpr int kMaxRecordWidth = 3840, kMaxRecordHeight = 2160;
inline constexpr long kMaxRecordPixels = long{kMaxRecordWidth} * kMaxRecordHeight;

// The request, or a message that says what is wrong with the arguments.
std::variant<RecordRequest, std::string> ParseRecordRequest(const std::vector<std::string>& args);

// Why `path` cannot be written, or nothing when it can: the file writer's own
// rules (a regular file with a write bit, or none yet, in a folder that
// exists and takes new files).
std::optional<std::string> WhyNotWritable(const std::string& path);

}  // namespace orbelune
