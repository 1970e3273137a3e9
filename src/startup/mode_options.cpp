/*
 * Turns the settings that differ from the dialog's defaults into option text for one mode entry.
 * Numbers run through a table that ties an option to a settings field; switches go through
 * SwitchOption, the two style texts after StyleFlag has made a boolean or nothing of them. Each
 * piece brings its own leading blank, so the result can follow a command directly.
 */
#include "startup/mode_options.h"

#include <optional>

#include "core/convert.h"
#include "core/runtime_error.h"

namespace orbelune {
namespace {

// A number of the dialog: its option, range and default (share/orbelune.xml).
struct NumberOption {
  const char* option;
  std::int16_t Settings::*field;
  int low, high, fallback;
};

constexpr NumberOption kNumbers[] = {
    {"--speed", &Settings::Playspeed, 1, 100, 70},
    {"--count", &Settings::NumPics, 5, 99, 15},
    {"--stars", &Settings::NumStars, 1, 10, 5},
};

std::optional<bool> StyleFlag(const std::string& text) {
  try {
    return ToBoolean(text);
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

// A switch of the dialog: the option when on and when off, and its default.
struct Switch {
  const char* on;
  const char* off;
  bool fallback;
};

// No value gives no option, just as the default does. With the stars' default of true, a stored 0
// gives " --no-starfield" and any other number gives nothing.
std::string SwitchOption(std::optional<bool> value, const Switch& s) {
  if (!value || *value == s.fallback) return {};
  return std::string(" ") + (*value ? s.on : s.off);
}

}  // namespace

std::string ModeOptions(const Settings& settings) {
  std::string options;
  for (const NumberOption& n : kNumbers) {
    const int value = settings.*n.field;
    if (value != n.fallback && value >= n.low && value <= n.high)
      options += std::string(" ") + n.option + " " + std::to_string(value);
  }
  options += SwitchOption(StyleFlag(settings.UserFntBd), {"--bold", "--no-bold", false});
  options += SwitchOption(StyleFlag(settings.UserFntIt), {"--italic", "--no-italic", false});
  options += SwitchOption(settings.ShadEnabl != 0, {"--shadow", "--no-shadow", false});
  options += SwitchOption(settings.StarEnabl != 0, {"--starfield", "--no-starfield", true});
  options += SwitchOption(settings.StarColor != 0, {"--star-colors", "--no-star-colors", false});
  return options;
}

}  // namespace orbelune
