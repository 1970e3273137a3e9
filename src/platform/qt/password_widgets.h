#pragma once
// Pieces the password dialogs share: password fields that never show their
// text, a red message line, and a way to read a field without leaving copies.
#include <QByteArray>
#include <QString>
#include <string_view>

class QLabel;
class QLineEdit;
class QWidget;

namespace orbelune {

QLineEdit* NewPasswordField(const char* objectName, QWidget* parent);
// A word-wrapped line for refusals and problems, hidden until it has text.
QLabel* NewMessageLabel(QWidget* parent);
void ShowMessage(QLabel& label, const QString& text);

// The field's text as UTF-8; the field is cleared. The caller wipes the bytes
// with WipeBytes when done.
QByteArray TakePassword(QLineEdit& field);
void WipeBytes(QByteArray& bytes);
// The bytes seen in place, without a copy that would need wiping too.
std::string_view View(const QByteArray& bytes);

}  // namespace orbelune
