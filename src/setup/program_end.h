#pragma once
// Ending the program at once from the setup dialog: nothing is saved and no
// further window opens.
namespace orbelune {

[[noreturn]] void EndProgramAtOnce();

}  // namespace orbelune
