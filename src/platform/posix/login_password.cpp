#include "platform/posix/login_password.h"

#include <pwd.h>
#include <security/pam_appl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace orbelune {
namespace {

// The folders PAM reads a service from when none is given, in its order.
constexpr const char* kSystemFolders[] = {"/etc/pam.d", "/usr/lib/pam.d"};

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

struct Conversation {
  std::string_view password;
  bool answered = false;
};

void FreeAnswers(pam_response* answers, int count) {
  for (int i = 0; i < count; ++i)
    if (answers[i].resp) {
      ::explicit_bzero(answers[i].resp, std::strlen(answers[i].resp));
      std::free(answers[i].resp);
    }
  std::free(answers);
}

// The password goes to the first prompt that hides what is typed, and to no
// other: a second such prompt or one that shows what is typed asks for
// something the user never typed here. Messages for the user are left out:
// the prompt tells only whether the password was right.
int Converse(int count, const pam_message** messages, pam_response** responses, void* data) {
  auto& conversation = *static_cast<Conversation*>(data);
  if (count <= 0 || count > PAM_MAX_NUM_MSG) return PAM_CONV_ERR;
  auto* answers = static_cast<pam_response*>(std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
  if (!answers) return PAM_BUF_ERR;
  for (int i = 0; i < count; ++i) {
    const int style = messages[i]->msg_style;
    if (style == PAM_ERROR_MSG || style == PAM_TEXT_INFO) continue;
    if (style != PAM_PROMPT_ECHO_OFF || conversation.answered) {
      FreeAnswers(answers, count);
      return PAM_CONV_ERR;
    }
    answers[i].resp = ::strndup(conversation.password.data(), conversation.password.size());
    if (!answers[i].resp) {
      FreeAnswers(answers, count);
      return PAM_BUF_ERR;
    }
    conversation.answered = true;
  }
  *responses = answers;
  return PAM_SUCCESS;
}

}  // namespace

std::optional<std::string> LoginServiceProblem(const LoginService& service) {
  std::vector<std::string> places;
  if (!service.folder.empty())
    places.push_back(service.folder + "/" + service.name);
  else
    for (const char* folder : kSystemFolders) places.push_back(std::string(folder) + "/" + service.name);
  for (const std::string& place : places)
    if (IsRegularFile(place)) return std::nullopt;
  return "The login password cannot be checked: the PAM service file " + places.front() +
         " is missing (it comes with the Orbelune package).";
}

std::optional<std::string> CurrentUserName() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry {};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_name || !*found->pw_name)
    return std::nullopt;
  return std::string(found->pw_name);
}

PasswordVerdict CheckLoginPassword(const LoginService& service, std::string_view user,
                                   std::string_view typed) {
  if (LoginServiceProblem(service) || user.empty()) return PasswordVerdict::CannotCheck;
  // PAM takes C strings: a zero byte would cut the password short.
  if (typed.find('\0') != std::string_view::npos || typed.size() >= PAM_MAX_RESP_SIZE)
    return PasswordVerdict::Mismatch;
  Conversation conversation{typed};
  const pam_conv conv{Converse, &conversation};
  const std::string name(user);
  pam_handle_t* pam = nullptr;
  int status = service.folder.empty()
                   ? ::pam_start(service.name.c_str(), name.c_str(), &conv, &pam)
                   : ::pam_start_confdir(service.name.c_str(), name.c_str(), &conv, service.folder.c_str(), &pam);
  if (status != PAM_SUCCESS) return PasswordVerdict::CannotCheck;
  // An account without a password is not unlocked by an empty one.
  status = ::pam_authenticate(pam, PAM_DISALLOW_NULL_AUTHTOK);
  ::pam_end(pam, status);
  switch (status) {
    case PAM_SUCCESS:
      return PasswordVerdict::Match;
    case PAM_AUTH_ERR:
    case PAM_USER_UNKNOWN:
    case PAM_MAXTRIES:
    case PAM_CRED_INSUFFICIENT:
      return PasswordVerdict::Mismatch;
    default:
      return PasswordVerdict::CannotCheck;
  }
}

}  // namespace orbelune
