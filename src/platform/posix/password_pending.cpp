/*
 * Both calls ignore their arguments and return 0.
 */
#include "platform/password.h"
namespace orbelune {
int PwdChangePasswordA(std::string_view, HWND, int, int) { return 0; }
int VerifyScreenSavePwd(HWND) { return 0; }
}  // namespace orbelune
