/*
 * Starts a program with fork and exec and follows it to its end. The constructor makes the files
 * and the pipe before the fork, so that the child inherits them; the child then redirects its
 * streams, changes its environment and becomes the program, while the parent closes its ends of
 * the pipe. Only running() collects the exit status, and the other methods rely on the status_ it
 * stores.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orbelune::test {
namespace {

// mkstemp creates the file along with its name, so no other process can take that name; the file
// is opened anew for writing and reading.
std::string TemporaryFile() {
  char path[] = "/tmp/orbelune-child-XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd >= 0) ::close(fd);
  return path;
}

std::string Contents(const std::string& path) {
  if (path.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void ApplyEnvironment(const std::vector<std::string>& env) {
  for (const auto& e : env) {
    const auto eq = e.find('=');
    // Only the first "=" divides, so "A=b=c" sets A to "b=c".
    if (eq == std::string::npos)
      ::unsetenv(e.c_str());
    else
      ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
  }
}

// In the child: standard error (and output) where the streams say.
void Redirect(const ChildStreams& streams, const std::string& errorPath,
              const std::string& outputPath, const int unread[2]) {
  switch (streams.errors) {
    case ErrorStream::File:
      // Appending keeps what earlier programs wrote into a shared file.
      if (const int fd = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600); fd >= 0)
        ::dup2(fd, STDERR_FILENO);
      break;
    case ErrorStream::UnreadPipe:
      ::close(unread[0]);
      ::dup2(unread[1], STDERR_FILENO);
      ::close(unread[1]);
      break;
    case ErrorStream::Closed:
      ::close(STDERR_FILENO);
      break;
  }
  if (!outputPath.empty())
    if (const int fd = ::open(outputPath.c_str(), O_WRONLY | O_TRUNC); fd >= 0)
      ::dup2(fd, STDOUT_FILENO);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, ChildStreams streams) {
  if (streams.errors == ErrorStream::File) {
    ownErrorFile_ = streams.errorFile.empty();
    errorPath_ = ownErrorFile_ ? TemporaryFile() : streams.errorFile;
  }
  if (streams.keepOutput) outputPath_ = TemporaryFile();
  int unread[2] = {-1, -1};
  if (streams.errors == ErrorStream::UnreadPipe && ::pipe(unread) != 0) unread[0] = unread[1] = -1;
  pid_ = ::fork();
  if (pid_ == 0) {
    Redirect(streams, errorPath_, outputPath_, unread);
    ApplyEnvironment(env);
    // The default action of SIGPIPE, whatever the test's own is.
    ::signal(SIGPIPE, SIG_DFL);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  // Nobody reads the pipe.
  if (unread[0] >= 0) ::close(unread[0]);
  // Redirect closes the child's reading end as well, so with no reader left a write to standard
  // error raises SIGPIPE.
  if (unread[1] >= 0) ::close(unread[1]);
}

ChildProcess::~ChildProcess() {
  if (running()) {
    ::kill(pid_, SIGKILL);
    // The wait polls running(), which also reaps the killed program.
    WaitForExit(10);
  }
  if (ownErrorFile_) ::unlink(errorPath_.c_str());
  if (!outputPath_.empty()) ::unlink(outputPath_.c_str());
}

bool ChildProcess::running() {
  if (pid_ <= 0 || status_ >= 0) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // A program ended by signal 9 gives 128 + 9 = 137. From then on status_ is no longer negative,
  // which keeps later calls from waiting for or signalling a process id that the system may have
  // given to another process.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

void ChildProcess::Signal(int signal) const {
  if (pid_ > 0 && status_ < 0) ::kill(pid_, signal);
}

bool ChildProcess::WaitForExit(double seconds) {
  return WaitUntil(seconds, [&] { return !running(); });
}

std::string ChildProcess::ErrorOutput() const { return Contents(errorPath_); }

std::string ChildProcess::Output() const { return Contents(outputPath_); }

}  // namespace orbelune::test
