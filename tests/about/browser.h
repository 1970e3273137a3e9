#pragma once
// Stands in for the desktop's browser during a test: Qt hands it every web
// address that the program asks the desktop to open.
#include <QObject>
#include <QUrl>
#include <vector>

namespace orbelune::test {

class Browser : public QObject {
  Q_OBJECT

 public:
  Browser();
  ~Browser() override;
  std::vector<QUrl> opened;

 public slots:
  void Open(const QUrl& url);
};

}  // namespace orbelune::test
