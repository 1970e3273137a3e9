/*
 * Turns a setup control into its fixed text name through a table indexed by enum value.
 */
#include "setup/setup_control.h"

namespace orbelune {
namespace {

// Must keep the enum's order: a swap still compiles but misnames controls, and a missing entry
// leaves an empty name at the end.
constexpr std::array<std::string_view, kSetupControlCount> kNames{
    "Picture1",   "Label2_0",   "Label2_1",     "Label2_2",     "Text1",      "Text2",
    "Text3",      "Text4",      "chkShad",      "cmdFont",      "cmdColor",   "ChkStarfield",
    "ChkStarColor", "Command1_0", "Command1_1", "Command1_2",   "Command1_3", "Command2",
    "Label3",     "VScroll1",   "VScroll2",     "Frame1_0",     "Frame1_1",   "Frame1_2",
    "Label5",     "Shape3",     "Label1",       "Label4"};

}  // namespace

// No range check; CommandOk is 13, giving "Command1_0".
std::string_view NameOf(SetupControl control) { return kNames[static_cast<std::size_t>(control)]; }

}  // namespace orbelune
