#include "about/browser.h"

#include <QDesktopServices>

namespace orbelune::test {
namespace {
// The schemes caught, so that nothing reaches a real program during tests.
const char* const kSchemes[] = {"http", "https", "file", "mailto", "ftp"};
}  // namespace

Browser::Browser() {
  for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
}

Browser::~Browser() {
  for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
}

void Browser::Open(const QUrl& url) { opened.push_back(url); }

}  // namespace orbelune::test
