/*
 * Keeps a window over each monitor area but the lead, whose screen and geometry go back to the
 * caller. Lay reads the monitors and sets up the areas; Follow applies later changes, which the
 * watch merely notes in changed_ until the next pass. Both turn areas into places through list_.
 */
#include "hosts/qt/show_monitors.h"

namespace orbelune {

ShowMonitors::ShowMonitors(ShowInput& show)
    : show_(show),
      others_([this](const ShowArea& area) -> std::unique_ptr<OtherMonitorWindow> {
        // The first window made here gets number 2, the next 3; numbers are not reused.
        return std::make_unique<MonitorWindow>(show_, ScreenOf(list_, area),
                                               LogicalRect(list_, area), area, ++windowsMade_ + 1);
      }),
      watch_([this] { changed_ = true; }) {}

ShowMonitors::~ShowMonitors() = default;

ShowMonitors::Lead ShowMonitors::LeadOf(const ShowArea& area) const {
  return Lead{ScreenOf(list_, area), LogicalRect(list_, area)};
}

void ShowMonitors::AddKept(std::vector<KeptWindow>& kept) const {
  // Every window of others_ is one this class made.
  others_.ForEachOther([&](OtherMonitorWindow& w) {
    auto& window = static_cast<MonitorWindow&>(w);
    kept.push_back(KeptWindow{&window, window.Belongs()});
  });
}

ShowMonitors::Lead ShowMonitors::Lay() {
  list_ = CurrentMonitors();
  changed_ = false;
  const auto lead = others_.Lay(list_.monitors);
  return lead ? LeadOf(*lead) : Lead{};
}

std::vector<Engine*> ShowMonitors::Follow(const std::function<void(const Lead&)>& coverLead,
                                          bool leadPaces) {
  std::optional<std::vector<Monitor>> now;
  if (changed_) {
    // Cleared before the monitors are read, so a change arriving during the reading is picked up
    // by the next pass.
    changed_ = false;
    const MonitorList list = CurrentMonitors();
    // With no monitor at all the windows stay where they are.
    if (!ShowAreas(list.monitors).empty()) list_ = list;
    now = list.monitors;
  }
  return others_.Follow(now, [&](const ShowArea& lead) { coverLead(LeadOf(lead)); }, leadPaces);
}

}  // namespace orbelune
