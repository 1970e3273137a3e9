#include "platform/qt/toolkit_messages.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace orbelune {
namespace {

struct ToolkitMessages {
  QtMessageHandler writer = nullptr;  // the toolkit's own, which writes them out
  std::recursive_mutex writing;
};

ToolkitMessages& Messages() {
  static ToolkitMessages messages;
  return messages;
}

// Started outside a login session (as root through su or sudo, from cron),
// the toolkit warns on every start that XDG_RUNTIME_DIR is not set, and goes
// on with a folder of its own; nothing of Orbelune needs that folder.
bool Unneeded(QtMsgType type, const QString& message) {
  return type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set");
}

// The toolkit's Wayland platform says one of these, then ends the process at
// once (status 1) from the thread that found the connection broken.
bool WaylandConnectionGone(const QString& message) {
  return message.startsWith("The Wayland connection broke") ||
         message.startsWith("The Wayland connection experienced a fatal error");
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (Unneeded(type, message)) return;
  ToolkitMessages& messages = Messages();
  const std::lock_guard<std::recursive_mutex> lock(messages.writing);
  messages.writer(type, context, message);
  // Its event thread and the main thread both find the broken connection,
  // and each would say so before either ends the process: ended here, with
  // the lock held, the other never writes its copy. The toolkit's own end is
  // the same: no destructor runs, status 1.
  if (WaylandConnectionGone(message)) {
    std::fflush(stderr);
    ::_exit(1);
  }
}

Q_LOGGING_CATEGORY(waylandClient, "orbelune.wayland.client", QtWarningMsg)

// As the Wayland client library calls its log handler, from any thread.
void LogWaylandLibrary(const char* format, va_list args) {
  char text[1024];
  std::vsnprintf(text, sizeof text, format, args);
  qCDebug(waylandClient).noquote() << QString::fromLocal8Bit(text).trimmed();
}

}  // namespace

void HandleToolkitMessages() { Messages().writer = qInstallMessageHandler(&Handle); }

void EndAsDisplayGone(const char* line) {
  const std::lock_guard<std::recursive_mutex> lock(Messages().writing);
  std::fprintf(stderr, "%s\n", line);
  std::fflush(stderr);
  ::_exit(1);
}

// The library the toolkit's Wayland platform loaded, not one of our own: a
// run on X11 never loads it.
void HandleWaylandLibraryMessages() {
  void* library = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (!library) return;
  using SetHandler = void (*)(void (*)(const char*, va_list));
  if (auto set = reinterpret_cast<SetHandler>(::dlsym(library, "wl_log_set_handler_client")))
    set(&LogWaylandLibrary);
  ::dlclose(library);
}

}  // namespace orbelune
