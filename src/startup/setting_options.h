#pragma once
// The display mode's options for the settings, named in the style of the
// daemon's own modes (--speed N, --shadow and --no-shadow ...). Each sets one
// key of the settings record for this run only: the settings file is read as
// always and never written.
#include <optional>
#include <string>
#include <vector>

namespace orbelune {

// One key of the settings file and the text it takes for this run.
struct SettingOverride {
  std::string key;
  std::string text;
  bool operator==(const SettingOverride&) const = default;
};

// What reading one option gave: nothing when `name` (without its dashes) is
// no setting's option; otherwise the key and text, or what is wrong with the
// value. `value` is the next argument, when there is one; `usedValue` says
// whether the option took it.
struct SettingOptionResult {
  std::optional<SettingOverride> setting;
  std::string error;
  bool usedValue = false;
};
std::optional<SettingOptionResult> ReadSettingOption(const std::string& name,
                                                     const std::string* value);

// The lines of --help that describe these options.
std::string SettingOptionsUsage();

// "#RRGGBB" or "#RGB" as the settings file keeps a colour: the decimal text of
// 0x00BBGGRR; empty when the text is neither.
std::string ColourSettingText(const std::string& text);

}  // namespace orbelune
