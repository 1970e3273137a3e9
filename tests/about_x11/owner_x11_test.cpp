// The About box's owner as the X server and its window manager see it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <memory>
#include <string>

#include "about/qt/frm_about.h"
#include "platform/toolkit.h"
#include "platform/user.h"
#include "process/program.h"
#include "support/when_modal.h"

namespace orbelune {
namespace {

// What another client reads as WM_TRANSIENT_FOR of a window (0 for none).
xcb_window_t TransientFor(xcb_window_t window) {
  // A separate connection asks the server itself, so the answer does not rest on what Qt believes.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  // The length counts 32-bit units, so 1 asks for a single window id.
  const auto cookie =
      xcb_get_property(c, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
  // xcb hands out replies allocated with malloc, hence free as the deleter.
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, cookie, nullptr), &std::free);
  xcb_window_t owner = 0;
  // A failed request gives no reply and an absent property has length 0; both leave the owner at
  // 0.
  if (reply && xcb_get_property_value_length(reply.get()) == 4)
    owner = *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
  xcb_disconnect(c);
  return owner;
}

xcb_window_t Root() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  // The setup data belongs to the connection, so the root id is copied out before disconnecting.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_disconnect(c);
  return root;
}

TEST(AboutOwnerX11Test, WhileOpenTheSetupDialogIsItsTransientOwner) {
  QWidget setup;
  setup.setWindowTitle("Orbelune Setup");
  QLabel status(&setup);
  setup.show();
  TheProgram().AboutFromSetup = true;
  xcb_window_t ownerSeen = 0;
  // Set up before the modal call, because the property has to be read while the box is open; the
  // click on Command1 then closes it.
  test::WhenModal<FrmAbout>([&](FrmAbout& box) {
    ownerSeen = TransientFor(static_cast<xcb_window_t>(box.winId()));
    box.Command1()->click();
  });
  ShowFrmAboutModal(&setup, &status);
  TheProgram().AboutFromSetup = false;
  EXPECT_EQ(ownerSeen, static_cast<xcb_window_t>(setup.winId()));
}

// A real click, through the X server, at a point of the screen.
void ClickAt(QPoint global) {
  const std::string command = "xdotool mousemove " + std::to_string(global.x()) + " " +
                              std::to_string(global.y()) + " click 1 >/dev/null 2>&1";
  // A failed assertion returns from this helper only, and the calling test goes on.
  ASSERT_EQ(std::system(command.c_str()), 0);
  // xdotool may finish before Qt has handled the click, so the event loop gets thirty short turns.
  for (int i = 0; i < 30; ++i) WaitForEvents(0.01);
}

TEST(AboutOwnerX11Test, WhileOpenTheSetupDialogTakesNoClicks) {
  QWidget setup;
  setup.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setup.setGeometry(20, 20, 200, 100);
  QLabel status(&setup);
  QPushButton button("Preview", &setup);
  button.setGeometry(10, 10, 120, 40);
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  setup.show();
  for (int i = 0; i < 30; ++i) WaitForEvents(0.01);
  // The button's centre is 59,19; with its offset of 10,10 and the window at 20,20 that is 89,49
  // on the screen.
  const QPoint onButton = button.mapToGlobal(button.rect().center());
  TheProgram().AboutFromSetup = true;
  test::WhenModal<FrmAbout>([&](FrmAbout& box) {
    ClickAt(onButton);
    EXPECT_EQ(clicks, 0);
    box.Command1()->click();
  });
  ShowFrmAboutModal(&setup, &status);
  TheProgram().AboutFromSetup = false;
  ClickAt(onButton);  // the same click lands once the box has closed
  // A total of one also shows that the click made during the box was dropped, not kept and
  // delivered later.
  EXPECT_EQ(clicks, 1);
}

TEST(AboutOwnerX11Test, TheDesktopWindowIsTheRoot) { EXPECT_EQ(GetDesktopWindow(), Root()); }

}  // namespace
}  // namespace orbelune
