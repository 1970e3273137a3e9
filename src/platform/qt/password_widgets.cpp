/*
 * Builds the shared pieces of the password dialogs and moves typed text out of a field as bytes
 * that can be wiped. The order is TakePassword, View while the bytes are needed, then WipeBytes,
 * after which earlier views dangle.
 */
#include "platform/qt/password_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <cstring>

namespace orbelune {

QLineEdit* NewPasswordField(const char* objectName, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(objectName);
  field->setEchoMode(QLineEdit::Password);
  field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 28);
  return field;
}

QLabel* NewMessageLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName("message");
  label->setWordWrap(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
  label->setPalette(palette);
  label->hide();
  return label;
}

void ShowMessage(QLabel& label, const QString& text) {
  label.setText(text);
  // Empty text hides the line, which is how an earlier message is taken away.
  label.setVisible(!text.isEmpty());
}

QByteArray TakePassword(QLineEdit& field) {
  QByteArray bytes = field.text().toUtf8();
  field.clear();
  return bytes;
}

void WipeBytes(QByteArray& bytes) {
  // A plain memset before the release could be optimised away. data() detaches a shared array, so
  // the zeroing reaches the original only when `bytes` is its sole holder.
  if (!bytes.isEmpty()) ::explicit_bzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
  bytes.clear();
}

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace orbelune
