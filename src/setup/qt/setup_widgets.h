#pragma once
// The setup dialog's own kinds of control: a frame whose mnemonic focuses a
// chosen control, the slider's track, thumb and tick strip, and a scroll bar
// whose up arrow raises its number.
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>

namespace orbelune {

// A frame with a caption: an etched rectangle whose top line runs through the
// middle of the caption. Its mnemonic is told to `onMnemonic`.
class FrameBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;
  std::function<void()> onMnemonic;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// The slider's track: a transparent label that reports presses.
class TrackLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void(QPointF)> onPress;  // position in the label, pixels

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// The slider's thumb. Pressing it with the mouse starts a drag at once (it
// shows no click); moves report the pointer until the drag ends or the button
// is released. Keys it does not answer go on to the dialog.
class ThumbButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  std::function<void(QPoint)> onDragMove;  // pointer position on the screen
  std::function<bool(QKeyEvent*)> onKey;   // true when the key was used
  void endDrag() { dragging_ = false; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool dragging_ = false;
};

// The tick strip under the track line: black vertical hatch lines.
class TickStrip : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A vertical scroll bar for a number whose larger end is at the top: the up
// arrow, the Up key and the wheel turned up raise it.
class UpwardScrollBar : public QScrollBar {
 public:
  UpwardScrollBar(int lowest, int highest, int initial, QWidget* parent);
  int number() const { return -value(); }
  void setNumber(int number) { setValue(-number); }
  std::function<void(int)> onNumberChanged;
};

}  // namespace orbelune
