#pragma once
// What the About box's handlers ask of the window that a toolkit draws. A
// form builds the box from the shared layout, implements these calls and
// hands its events to AboutHandlers.
#include <string_view>

#include "about/about_layout.h"
#include "platform/user.h"

namespace orbelune {

class AboutForm {
 public:
  virtual ~AboutForm() = default;
  virtual HWND Handle() const = 0;
  // The setup dialog that opened the box; 0 when none did.
  virtual HWND SetupDialog() const = 0;
  virtual void CentreOnScreen() = 0;
  virtual void SetLabelText(int index, std::string_view text) = 0;
  virtual void SetLinkLook(const about_layout::LinkLook& look) = 0;
  // The setup dialog's status line.
  virtual void SetStatus(std::string_view text) = 0;
  virtual void Close() = 0;
};

}  // namespace orbelune
