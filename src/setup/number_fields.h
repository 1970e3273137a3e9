#pragma once
// The dialog's two number fields, each a box, its scroll bar, its rule and
// its setting, and the speed box: which control is which number box.
#include <cstdint>
#include <optional>

#include "settings/settings.h"
#include "setup/number_box_checks.h"
#include "setup/number_field.h"
#include "setup/setup_control.h"

namespace orbelune {

struct NumberFieldOfDialog {
  NumberBox which;
  SetupControl box;
  SetupControl bar;
  const NumberFieldRule* rule;
  std::int16_t Settings::*setting;
};

inline constexpr NumberFieldOfDialog kPicsField{NumberBox::Pics, SetupControl::Text1,
                                                SetupControl::VScroll1, &kNumPicsRule,
                                                &Settings::NumPics};
inline constexpr NumberFieldOfDialog kRatioField{NumberBox::Ratio, SetupControl::Text4,
                                                 SetupControl::VScroll2, &kStarRatioRule,
                                                 &Settings::NumStars};

// The field of a box or a bar; none for the speed box and other controls.
constexpr const NumberFieldOfDialog* FieldOf(SetupControl control) {
  for (const NumberFieldOfDialog* f : {&kPicsField, &kRatioField})
    if (control == f->box || control == f->bar) return f;
  return nullptr;
}

constexpr std::optional<NumberBox> NumberBoxOf(std::optional<SetupControl> control) {
  if (control == SetupControl::Text1) return NumberBox::Pics;
  if (control == SetupControl::Text2) return NumberBox::Speed;
  if (control == SetupControl::Text4) return NumberBox::Ratio;
  return std::nullopt;
}

constexpr SetupControl ControlOf(NumberBox box) {
  switch (box) {
    case NumberBox::Pics: return SetupControl::Text1;
    case NumberBox::Speed: return SetupControl::Text2;
    case NumberBox::Ratio: return SetupControl::Text4;
  }
  return SetupControl::Text1;
}

}  // namespace orbelune
