#include "hosts/qt/record_request.h"

#include <cctype>
#include <charconv>
#include <filesystem>

#include "engine/engine.h"
#include "platform/posix/atomic_file.h"

namespace orbelune {
namespace {

// "--frames" and "-frames" are the same option, as every option is.
std::string_view Named(std::string_view option) {
  if (option.starts_with("--")) return option.substr(2);
  if (option.starts_with("-")) return option.substr(1);
  return {};
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "640x360" (an upper-case X or a '*' will do as well).
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t cross = text.find_first_of("xX*");
  if (cross == std::string::npos) return false;
  const auto w = WholeNumber(std::string_view(text).substr(0, cross));
  const auto h = WholeNumber(std::string_view(text).substr(cross + 1));
  if (!w || !h) return false;
  width = *w;
  height = *h;
  return true;
}

std::string SizeProblem(int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (!Engine::CanPlaceOn(width, height) && width <= kMaxRecordSide && height <= kMaxRecordSide) {
    return "the size " + size + " is too small: a show needs at least " +
           std::to_string(Engine::kMinSurface) + "x" + std::to_string(Engine::kMinSurface) +
           " pixels";
  }
  if (width > kMaxRecordSide || height > kMaxRecordSide) {
    return "the size " + size + " is too large: an animation holds at most " +
           std::to_string(kMaxRecordSide) + " pixels a side";
  }
  if (long{width} * height > kMaxRecordPixels) {
    return "the size " + size + " is too large: a recording holds at most " +
           std::to_string(kMaxRecordPixels) + " pixels (" + std::to_string(kMaxRecordWidth) + "x" +
           std::to_string(kMaxRecordHeight) +
           "), as making it takes some 35 bytes of memory a pixel";
  }
  return {};
}

}  // namespace

std::variant<RecordRequest, std::string> ParseRecordRequest(const std::vector<std::string>& args) {
  RecordRequest request;
  if (args.size() < 2 || Named(args[0]) != "record" || args[1].empty() || args[1][0] == '-') {
    return std::string("name the file to write: --record FILE [--frames N] [--size WxH]");
  }
  request.path = args[1];
  // The recorder writes WebP only; a name that asks for another format is
  // refused rather than filled with data it does not name.
  std::string extension = std::filesystem::path(request.path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!extension.empty() && extension != ".webp") {
    return "the recorder writes animated WebP images: name the file .webp, not \"" +
           request.path + "\"";
  }
  for (std::size_t i = 2; i < args.size(); i += 2) {
    const std::string& option = args[i];
    if (i + 1 >= args.size()) return option + " needs a value";
    const std::string& value = args[i + 1];
    if (Named(option) == "frames") {
      const auto n = WholeNumber(value);
      if (!n || *n < 1 || *n > kMaxRecordFrames) {
        return "--frames takes a whole number from 1 to " + std::to_string(kMaxRecordFrames) +
               ", not \"" + value + "\"";
      }
      request.frames = *n;
    } else if (Named(option) == "size") {
      if (!ParseSize(value, request.width, request.height)) {
        return "--size takes a width and a height such as 640x360, not \"" + value + "\"";
      }
      if (std::string problem = SizeProblem(request.width, request.height); !problem.empty()) {
        return problem;
      }
    } else {
      return "unknown option \"" + option + "\" (known: --frames N, --size WxH)";
    }
  }
  return request;
}

// The writer's own rules, asked before the frames are made: a target it
// would refuse at the end (a device, a read-only file, a missing folder) is
// refused before minutes of work, not after.
std::optional<std::string> WhyNotWritable(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::string("it is a folder");
  return WhyNotReplaceable(path);
}

}  // namespace orbelune
