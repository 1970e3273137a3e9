#pragma once
// What the pointer over the About box writes into the setup dialog's status
// line, and whether the link shows its highlighted look.
#include <string_view>

namespace orbelune {

enum class AboutSpot { Link, OtherLabel, Background };

struct AboutHint {
  std::string_view status;
  bool linkHighlighted;
};

constexpr AboutHint HintFor(AboutSpot spot) {
  switch (spot) {
    case AboutSpot::Link:
      return {"If you have Net Access and a browser, click here to go to Tavlin System's Web site.",
              true};
    case AboutSpot::OtherLabel:
      return {"", false};
    case AboutSpot::Background:
      break;
  }
  return {"About this program", false};
}

}  // namespace orbelune
