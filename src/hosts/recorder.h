#pragma once
#include <string>
#include <vector>
namespace orbelune {
// `--record FILE [--frames N] [--size WxH]`: renders a show with no display
// into an animated image. Returns the process's exit status.
int RunRecorder(const std::vector<std::string>& args);
}  // namespace orbelune
