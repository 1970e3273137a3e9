#pragma once
// Collects the X errors that the toolkit would print, so a test can tell that
// none reached the user.
#include <QLoggingCategory>
#include <QtGlobal>
#include <QString>
#include <QStringList>

namespace orbelune::test {

class XErrorLog {
 public:
  XErrorLog() {
    Errors().clear();
    // The toolkit writes X errors at debug level; a user may have it on.
    QLoggingCategory::setFilterRules("qt.qpa.xcb.debug=true");
    previous_ = qInstallMessageHandler(&XErrorLog::Record);
  }
  ~XErrorLog() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QString());
  }
  static QStringList& Errors() {
    static QStringList errors;
    return errors;
  }

 private:
  static void Record(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.contains("XCB error")) Errors().append(text);
  }
  QtMessageHandler previous_ = nullptr;
};

}  // namespace orbelune::test
