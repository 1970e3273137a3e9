#pragma once
// The user's login password, checked through PAM as the system's screen
// lockers check it: the service "orbelune" (installed with the program as
// /usr/lib/pam.d/orbelune, which an /etc/pam.d/orbelune overrides) names
// the system's authentication, so its delays and lock-outs apply. Only
// authentication runs; the conversation answers the password prompt alone.
#include <optional>
#include <string>
#include <string_view>

#include "platform/posix/password_verdict.h"

namespace orbelune {

struct LoginService {
  std::string name = "orbelune";
  // Where PAM reads the service from; empty: the system's own folders.
  std::string folder;
};

// Why the login password cannot be checked (no service file), or none.
std::optional<std::string> LoginServiceProblem(const LoginService& service);

// The name of the user this process runs as, from the system's user
// database (not from the environment); none when it has no entry.
std::optional<std::string> CurrentUserName();

// Checks `typed` as `user`'s login password. Takes as long as the system's
// authentication does: a few seconds for a wrong password.
PasswordVerdict CheckLoginPassword(const LoginService& service, std::string_view user,
                                   std::string_view typed);

}  // namespace orbelune
