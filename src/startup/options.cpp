/*
 * Turns dash options into one Options value whose action tells the caller what to run.
 * ParseOptions walks the arguments once, left to right, and stops at the first mistake, which it
 * returns as an Error action with its text instead of throwing. The window to draw in is settled
 * only after the walk, from --window-id first, then --root. AnswerWithoutDisplay then prints help,
 * version or the mistake, and leaves all other actions to its caller.
 */
#include "startup/options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace orbelune {
namespace {

// "-fps" and "--fps" are the same option, as with the daemon's own modes.
std::string_view Bare(std::string_view arg) {
  // The longer prefix is tested first; otherwise "--fps" would lose one dash and become "-fps".
  if (arg.starts_with("--")) return arg.substr(2);
  if (arg.starts_with("-")) return arg.substr(1);
  return arg;
}

bool IsDigits(std::string_view text, bool hex) {
  // Refusing an empty text makes a lone "0x" no number, and an empty --delay value a mistake.
  if (text.empty()) return false;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    const bool letter = hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    if (!digit && !letter) return false;
  }
  return true;
}

// Starts from fresh Options, so nothing read before the mistake survives. Without `usage` only the
// message is printed, which suits a fault in the environment rather than in the options.
Options Mistake(std::string what, bool usage = true) {
  Options o;
  o.action = Options::Action::Error;
  o.error = std::move(what);
  o.usage = usage;
  return o;
}

// The window that --root names: the daemon's XSCREENSAVER_WINDOW, or the
// root window itself when no daemon names one, as the daemon's modes do.
Options RootWindow(Options o) {
  o.action = Options::Action::Daemon;
  const char* env = std::getenv("XSCREENSAVER_WINDOW");
  // An unset and an empty variable count alike: the window stays as it was, and the action alone
  // says Daemon.
  if (!env || !*env) return o;
  o.window = ParseWindowId(env);
  if (o.window == 0)
    return Mistake(std::string("XSCREENSAVER_WINDOW holds \"") + env +
                       "\", which is not a window id (decimal or 0x hex)",
                   false);
  return o;
}

}  // namespace

// Returns 0 for text that is no id as well as for the number 0, so callers treat 0 as a failure.
// "0x1A" gives 26.
HWND ParseWindowId(const std::string& text) {
  std::string_view digits = text;
  int base = 10;
  if (digits.starts_with("0x") || digits.starts_with("0X")) {
    digits.remove_prefix(2);
    base = 16;
  }
  // strtoull itself would accept blanks, a sign or trailing letters; after this test it sees
  // digits only.
  if (!IsDigits(digits, base == 16)) return 0;
  // strtoull sets errno on overflow but never clears it, so an older error would be taken for one
  // of this call.
  errno = 0;
  const unsigned long long value = std::strtoull(std::string(digits).c_str(), nullptr, base);
  // Ids have 32 bits: 4294967295 passes, 4294967296 gives 0.
  if (errno != 0 || value > 0xFFFFFFFFull) return 0;
  return static_cast<HWND>(value);
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  // Without a leading dash, as in "/s", the defaults are returned and the text is left for the
  // switch reader.
  if (args.empty() || !args[0].starts_with("-")) return o;
  // Returns without looking at the arguments that follow, so a mistake among them is not found
  // here.
  if (Bare(args[0]) == "record") {
    o.action = Options::Action::Record;
    return o;
  }
  if (Bare(args[0]) == "add-to-xscreensaver") {
    if (args.size() > 1) return Mistake("--add-to-xscreensaver takes no other option");
    o.action = Options::Action::AddToXScreenSaver;
    return o;
  }
  bool root = false;
  std::optional<std::string> windowId;
  // An option with a value moves i past it, so that the value is not read as an option in the next
  // round.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::string_view name = Bare(arg);
    const bool hasValue = i + 1 < args.size();
    if (!arg.starts_with("-")) return Mistake("unexpected argument \"" + arg + "\"");
    // Answers at once: a mistake before it is reported, one after it is never reached.
    if (name == "help" || arg == "-h") {
      o.action = Options::Action::Help;
      return o;
    }
    if (name == "version") {
      o.action = Options::Action::Version;
      return o;
    }
    if (name == "root") {
      root = true;
    } else if (name == "window") {
      // The default when no daemon window is named.
    } else if (name == "fps") {
      o.fps = true;
    } else if (name == "no-fps") {
      o.fps = false;
    } else if (name == "window-id") {
      if (!hasValue) return Mistake(arg + " needs a window id (decimal or 0x hex)");
      // Kept as text and checked after the loop, so the last of several ids counts.
      windowId = args[++i];
    } else if (name == "delay") {
      // Accepted as the daemon's modes accept it; the speed is a setting.
      if (!hasValue || !IsDigits(args[i + 1], false))
        return Mistake(arg + " needs a number of microseconds");
      ++i;
    } else if (name == "display") {
      // The X toolkit's option: the display to draw on instead of $DISPLAY.
      if (!hasValue || args[i + 1].empty()) return Mistake(arg + " needs an X display, for example :0");
      o.display = args[++i];
    } else if (auto setting = ReadSettingOption(std::string(name), hasValue ? &args[i + 1] : nullptr)) {
      // An empty result falls through to the names below; one without a setting carries the error.
      // usedValue tells whether the next argument belonged to it. The names tested above win over
      // a setting of the same name.
      if (!setting->setting) return Mistake(setting->error);
      if (setting->usedValue) ++i;
      o.settings.push_back(*setting->setting);
    } else if (name == "record") {
      return Mistake("--record comes first: orbelune --record FILE [--frames N] [--size WxH]");
    } else {
      return Mistake("unknown option \"" + arg + "\"");
    }
  }
  // Comes before --root, so with both given the environment variable is not read.
  if (windowId) {
    o.window = ParseWindowId(*windowId);
    if (o.window == 0)
      return Mistake("-window-id: \"" + *windowId + "\" is not a window id (a number other than 0, decimal or 0x hex)");
    o.action = Options::Action::Daemon;
    return o;
  }
  if (root) return RootWindow(o);
  // Options alone are enough to get here: "--fps" by itself opens a window too.
  o.action = Options::Action::Window;
  return o;
}

std::string VersionText() { return std::string("orbelune ") + ORBELUNE_VERSION + "\n"; }

std::string UsageText() {
  return "Usage: orbelune [OPTION]...\n"
         "       orbelune [/s | /p ID | /a [ID] | /c]\n"
         "Copies of your message fly out of the middle of the screen towards you.\n"
         "\n"
         "Without arguments, or with /c, the settings dialog opens.\n"
         "  /s                  the full-screen show\n"
         "  /p ID               a live preview inside the X window ID\n"
         "  /a [ID]             change the password that ends the show\n"
         "\n"
         "As a display mode of xscreensaver:\n"
         "  --root              draw into the daemon's window (XSCREENSAVER_WINDOW),\n"
         "                      or on the root window when no daemon names one\n"
         "  --window-id ID      draw into the X window ID (decimal or 0x hex)\n"
         "  --window            show it in a window of its own, to try it\n"
         "  --fps               draw the frame rate in a corner\n"
         "  --delay N           accepted; the speed is --speed N\n"
         "  --display NAME      the X display to use instead of $DISPLAY\n"
         "  --add-to-xscreensaver\n"
         "                      add Orbelune to the list of modes in ~/.xscreensaver\n"
         "\n" +
         SettingOptionsUsage() +
         "\n"
         "Without a display:\n"
         "  --record FILE [--frames N] [--size WxH]\n"
         "                      record a show into FILE.webp, an animated WebP image,\n"
         "                      without a display (300 frames at 1280x720; at most\n"
         "                      3840x2160 pixels, or that area in another shape)\n"
         "  --help              print this help and exit\n"
         "  --version           print the version and exit\n"
         "\n"
         "Options may start with one dash or two. Settings: ~/.config/orbelune/orbelune.ini\n"
         "($XDG_CONFIG_HOME), or an orbelune.ini beside the program. See orbelune(6).\n";
}

// Returns the exit status, 0 for an answer and 1 for a mistake, or -1 when there was nothing to
// answer and the program must go on.
int AnswerWithoutDisplay(const Options& options) {
  switch (options.action) {
    case Options::Action::Help:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case Options::Action::Version:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case Options::Action::Error:
      std::fprintf(stderr, "orbelune: %s\n", options.error.c_str());
      if (options.usage) std::fprintf(stderr, "\n%s", UsageText().c_str());
      return 1;
    default:
      return -1;
  }
}

}  // namespace orbelune
