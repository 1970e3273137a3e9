/*
 * Checks one setting's option from the command line and turns it into a settings key with the text
 * to use for this run. ReadSettingOption finds the name in one table; a switch is settled there,
 * while other kinds go to WithValue, which checks the next argument by its kind. A bad value comes
 * back as an error text in the result, so nothing here prints or changes the settings.
 */
#include "startup/setting_options.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "setup/single_line_text.h"

namespace orbelune {
namespace {

enum class Kind { Number, Text, Colour, Switch };

struct SettingOption {
  const char* name;  // without dashes; a switch also has "no-" + name
  const char* key;   // the settings file's key
  Kind kind;
  int low = 0, high = 0;  // a number's range, as the settings dialog keeps it
};

// The number ranges equal those in kNumbers, from which ModeOptions writes its options. Were a
// range narrower here, an entry written by ModeOptions could be refused when it is read back.
constexpr std::array<SettingOption, 11> kOptions{{
    {"message", "UserText", Kind::Text},
    {"font", "UserFntNm", Kind::Text},
    {"bold", "UserFntBd", Kind::Switch},
    {"italic", "UserFntIt", Kind::Switch},
    {"color", "UserColor", Kind::Colour},
    {"shadow", "ShadEnabl", Kind::Switch},
    {"count", "NumPics", Kind::Number, 5, 99},
    {"speed", "Playspeed", Kind::Number, 1, 100},
    {"starfield", "StarEnabl", Kind::Switch},
    {"stars", "NumStars", Kind::Number, 1, 10},
    {"star-colors", "StarColor", Kind::Switch},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes digits only: a sign, a blank or an empty text gives nothing. Six characters at most keep
// the value within 999999, so the sum cannot overflow; leading zeros count too, and "0000070" is
// refused.
std::optional<int> WholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A null `value` means that no argument followed, and usedValue stays false. Otherwise it is set
// before the checks, so a refused value still counts as taken.
SettingOptionResult WithValue(const SettingOption& option, const std::string* value) {
  const std::string dashed = std::string("--") + option.name;
  SettingOptionResult result;
  if (!value) {
    result.error = dashed + (option.kind == Kind::Number ? " needs a number" : " needs a value");
    return result;
  }
  result.usedValue = true;
  std::string text = *value;
  if (option.kind == Kind::Number) {
    const auto number = WholeNumber(*value);
    if (!number || *number < option.low || *number > option.high) {
      result.error = dashed + " takes a whole number from " + std::to_string(option.low) +
                     " to " + std::to_string(option.high) + ", not \"" + *value + "\"";
      return result;
    }
    // Written anew from the number, so "007" is stored as "7".
    text = std::to_string(*number);
  } else if (option.kind == Kind::Colour) {
    text = ColourSettingText(*value);
    if (text.empty()) {
      result.error = dashed + " takes a colour as #RRGGBB (for example #FF0000 for red), not \"" +
                     *value + "\"";
      return result;
    }
  } else if (option.key == std::string_view("UserText")) {
    // The message flies as one line, as the settings dialog's box keeps it:
    // each tab or line break is one blank there, so a run of them keeps its
    // length and every blank stays as typed. An empty message flies the
    // stars alone, as in the dialog.
    text = SingleLineText(*value);
  } else if (value->find_first_of("\r\n") != std::string::npos || value->empty()) {
    // The settings file keeps one line a key.
    result.error = dashed + " takes one line of text";
    // Of the table's options only the font gets here: an empty font name is refused, while an
    // empty message is accepted above.
    return result;
  }
  result.setting = SettingOverride{option.key, text};
  return result;
}

}  // namespace

// The lengths 7 and 4 include the '#'. Black gives "0", so an empty result can only mean a refused
// text.
std::string ColourSettingText(const std::string& text) {
  if (text.size() != 7 && text.size() != 4) return {};
  if (text[0] != '#') return {};
  std::uint32_t rgb = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0) return {};
    rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    if (text.size() == 4) rgb = rgb * 16 + static_cast<std::uint32_t>(digit);  // #F00 is #FF0000
  }
  // Red moves to the low byte and blue to the high one: #FF8000 has red 255, green 128 and blue 0,
  // which gives 128 * 256 + 255, the text "33023".
  const std::uint32_t red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
  return std::to_string(blue << 16 | green << 8 | red);
}

std::optional<SettingOptionResult> ReadSettingOption(const std::string& name,
                                                     const std::string* value) {
  const std::string_view bare = name;
  for (const SettingOption& option : kOptions) {
    if (option.kind == Kind::Switch) {
      // A switch leaves usedValue false even when an argument follows, so that argument is still
      // there to be read as the next option.
      if (bare == option.name) return SettingOptionResult{SettingOverride{option.key, "-1"}, {}, false};
      // The "no-" form exists for switches alone; "no-speed" matches no entry and ends as nothing.
      if (bare.starts_with("no-") && bare.substr(3) == option.name)
        return SettingOptionResult{SettingOverride{option.key, "0"}, {}, false};
    } else if (bare == option.name) {
      return WithValue(option, value);
    }
  }
  return std::nullopt;
}

std::string SettingOptionsUsage() {
  return "Settings for this run only (the settings file stays as it is):\n"
         "  --message TEXT      the message that flies\n"
         "  --font NAME         its font, for example \"DejaVu Serif\"\n"
         "  --bold, --italic    its style (--no-bold, --no-italic: neither)\n"
         "  --color #RRGGBB     its colour\n"
         "  --shadow            a shadow behind it (--no-shadow: none)\n"
         "  --count N           copies of the message in flight, 5 to 99\n"
         "  --speed N           the warp speed, 1 (slowest) to 100 (fastest)\n"
         "  --starfield         the stars (--no-starfield: none)\n"
         "  --stars N           stars with each copy, 1 to 10\n"
         "  --star-colors       coloured stars (--no-star-colors: white)\n";
}

}  // namespace orbelune
