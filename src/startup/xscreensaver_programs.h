#pragma once
// The daemon's settings file (~/.xscreensaver) as text: its list of display
// modes ("programs:", one resource continued over many lines, the modes
// separated by \n), and the file made from the daemon's own defaults.
#include <optional>
#include <string>
#include <vector>

namespace orbelune {

// `settings` with `entry` (one mode: "\"Name\"  command --root") added as the
// last mode of its list, read as the daemon reads it (a line ending in a
// backslash goes on in the next), every other byte as it was; a file without
// a list gets the defaults' list (`defaults`, as SettingsFromDefaults gives)
// with the mode added. Nothing when a mode that runs a program of one of the
// names in `programs` is listed already, turned off or not.
std::optional<std::string> AddMode(const std::string& settings, const std::string& entry,
                                   const std::vector<std::string>& programs,
                                   const std::string& defaults);

// The daemon's defaults file (its app-defaults, X resources) as the user's
// settings file writes them: each top-level preference as "name: value", its
// continued lines kept; comments and the resources of the daemon's dialogs
// and of single modes left out.
std::string SettingsFromDefaults(const std::string& appDefaults);

// `path` as one word of a shell command line: as it is when it holds only
// letters, digits and / . _ + -, otherwise in single quotes.
std::string ShellWord(const std::string& path);

}  // namespace orbelune
