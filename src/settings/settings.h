#pragma once
// The one record of the user's choices. Fields bear the names of their keys in
// the settings file and are listed in file order. Before LoadSettings every
// number is 0 and every text is empty.
#include <cstdint>
#include <string>

namespace orbelune {

struct Settings {
  std::int16_t Playspeed = 0;  // warp speed, 1 slowest .. 100 fastest
  std::int16_t NumPics = 0;    // text images in flight
  std::string UserText;        // the message; empty means no text images
  std::string UserColor;       // decimal text of 0x00BBGGRR
  std::string UserFntNm;       // font face name
  std::string UserFntBd;       // bold, as boolean text ("0", "True", "False")
  std::string UserFntIt;       // italic, likewise
  std::int16_t ShadEnabl = 0;  // booleans: -1 on, 0 off, any non-zero reads as on
  std::int16_t StarEnabl = 0;
  std::int16_t StarColor = 0;
  std::int16_t NumStars = 0;   // stars per text image

  bool operator==(const Settings&) const = default;
};

}  // namespace orbelune
