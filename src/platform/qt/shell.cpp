/*
 * Hands an http or https URL to the desktop's handler and answers each refusal with a ShellExecute
 * error code.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace orbelune {
namespace {

QString FromText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::int32_t ShellExecuteA(HWND, std::string_view verb, std::string_view file,
                           std::string_view parameters, std::string_view, int) {
  const QString action = FromText(verb);
  // An empty verb counts as open.
  if (!action.isEmpty() && action.compare("open", Qt::CaseInsensitive) != 0) return SE_ERR_NOASSOC;
  if (!parameters.empty()) return SE_ERR_FNF;
  const QUrl url(FromText(file).trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return SE_ERR_FNF;
  if (url.scheme() != "http" && url.scheme() != "https") return SE_ERR_ACCESSDENIED;
  return QDesktopServices::openUrl(url) ? kShellExecuteDone : SE_ERR_NOASSOC;
}

}  // namespace orbelune
