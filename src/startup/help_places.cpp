#include "startup/help_places.h"

#include <algorithm>
#include <filesystem>

namespace orbelune {

std::vector<std::string> HelpFilePlaces(const std::string& appPath) {
  namespace fs = std::filesystem;
  const char* kName = "orbelune.hlp";
  // A build without an installed data folder (the Windows one) looks only
  // beside the program.
  const std::string dataDir = ORBELUNE_DATADIR;
  const fs::path candidates[] = {
      fs::path(appPath) / kName,
      (fs::path(appPath) / ORBELUNE_DATA_FROM_BIN / kName).lexically_normal(),
      dataDir.empty() ? fs::path() : fs::path(dataDir) / kName,
  };
  std::vector<std::string> places;
  for (const fs::path& place : candidates)
    if (!place.empty() && std::find(places.begin(), places.end(), place.string()) == places.end())
      places.push_back(place.string());
  return places;
}

}  // namespace orbelune
