#include "hosts/qt/show_monitors.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/run_flags.h"

namespace orbelune {

ShowMonitors::ShowMonitors(ShowInput& show)
    : show_(show), watch_([this] { changed_ = true; }) {}

ShowMonitors::~ShowMonitors() = default;

ShowMonitors::Lead ShowMonitors::Lay() {
  list_ = CurrentMonitors();
  areas_ = ShowAreas(list_.monitors);
  changed_ = false;
  if (areas_.empty()) return {};
  return Lead{ScreenOf(list_, areas_.front()), LogicalRect(list_, areas_.front())};
}

std::unique_ptr<MonitorWindow> ShowMonitors::NewWindow(const ShowArea& area) const {
  return std::make_unique<MonitorWindow>(show_, ScreenOf(list_, area), LogicalRect(list_, area), area);
}

void ShowMonitors::BuildOthers() {
  others_.clear();
  for (std::size_t i = 1; i < areas_.size(); ++i) {
    others_.push_back(NewWindow(areas_[i]));
    others_.back()->Build();
  }
}

void ShowMonitors::AddKept(std::vector<KeptWindow>& kept) const {
  for (const auto& w : others_) kept.push_back(KeptWindow{w.get(), w->Belongs()});
}

void ShowMonitors::ShowOthers() {
  for (auto& w : others_) w->ShowOver();
}

void ShowMonitors::PlaceOthers() {
  for (auto& w : others_) w->Place();
}

void ShowMonitors::ReleaseOthers() {
  running_ = false;
  for (auto& w : others_) w->Release();
}

std::vector<Engine*> ShowMonitors::Follow(const std::function<void(const Lead&)>& coverLead,
                                          bool leadPaces) {
  if (changed_ && running_) {
    const std::vector<ShowArea> before = areas_;
    const Lead lead = Lay();
    // With no monitor at all there is nothing better to cover: stay.
    if (areas_.empty()) {
      areas_ = before;
    } else {
      const AreaChanges changes = FollowAreas(before, areas_);
      std::vector<std::unique_ptr<MonitorWindow>> kept;
      for (std::size_t i = 1; i < before.size(); ++i)
        if (changes.keep[i]) kept.push_back(std::move(others_[i - 1]));
      others_.clear();  // the windows of areas that are gone
      if (changes.fresh[0]) coverLead(lead);
      for (std::size_t i = 1; i < areas_.size(); ++i) {
        auto same = std::find_if(kept.begin(), kept.end(),
                                 [&](const auto& w) { return w && SameArea(w->Area(), areas_[i]); });
        if (same != kept.end()) {
          others_.push_back(std::move(*same));
          continue;
        }
        others_.push_back(NewWindow(areas_[i]));
        others_.back()->Build();
        others_.back()->ShowOver();
        others_.back()->Place();
      }
    }
  }
  std::vector<Engine*> flying;
  for (auto& w : others_) {
    Engine* e = w->Flying();
    if (!e) continue;
    w->Pace(!leadPaces && flying.empty());
    flying.push_back(e);
  }
  return flying;
}

}  // namespace orbelune
