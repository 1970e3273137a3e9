/*
 * Keeps one window for each area after the lead, so that others_[i - 1] covers areas_[i]. Lay sets
 * the areas, then BuildOthers, ShowOthers and PlaceOthers bring the windows up. Follow takes
 * single new windows through the same steps when the monitors change, until ReleaseOthers clears
 * running_.
 */
#include "hosts/other_monitors.h"

#include <algorithm>

namespace orbelune {

std::optional<ShowArea> OtherMonitors::Lay(const std::vector<Monitor>& monitors) {
  areas_ = ShowAreas(monitors);
  if (areas_.empty()) return std::nullopt;
  return areas_.front();
}

void OtherMonitors::BuildOthers() {
  others_.clear();
  for (std::size_t i = 1; i < areas_.size(); ++i) {
    others_.push_back(make_(areas_[i]));
    others_.back()->Build(share_());
  }
}

void OtherMonitors::ShowOthers() {
  for (auto& w : others_) w->ShowOver();
}

void OtherMonitors::PlaceOthers() {
  for (auto& w : others_) w->Place();
}

void OtherMonitors::MakeAgainWhatWentAway() {
  for (auto& w : others_) {
    if (!w->Gone()) continue;
    // A copy, because Area() returns a reference and the window behind it is destroyed on the next
    // line.
    const ShowArea area = w->Area();
    w.reset();
    w = make_(area);
    w->Build(share_());
    w->ShowOver();
    w->Place();
  }
}

void OtherMonitors::ReleaseOthers() {
  running_ = false;
  for (auto& w : others_) w->Release();
}

std::vector<Engine*> OtherMonitors::Follow(const std::optional<std::vector<Monitor>>& changed,
                                           const std::function<void(const ShowArea&)>& coverLead) {
  // With no monitor at all there is nothing better to cover: stay.
  if (changed && running_ && !ShowAreas(*changed).empty()) {
    // Lay overwrites areas_, while the comparison and the indices into others_ still need the old
    // layout.
    const std::vector<ShowArea> before = areas_;
    Lay(*changed);
    const AreaChanges changes = FollowAreas(before, areas_);
    std::vector<std::unique_ptr<OtherMonitorWindow>> kept;
    // With old areas lead, B, C and B gone, keep[1] is false and only others_[1], the window over
    // C, moves into kept.
    for (std::size_t i = 1; i < before.size(); ++i)
      if (changes.keep[i]) kept.push_back(std::move(others_[i - 1]));
    others_.clear();  // the windows of areas that are gone
    if (changes.fresh[0]) coverLead(areas_.front());
    for (std::size_t i = 1; i < areas_.size(); ++i) {
      // Windows already taken leave null entries in kept, hence the test of w before Area() is
      // called.
      auto same = std::find_if(kept.begin(), kept.end(),
                               [&](const auto& w) { return w && SameArea(w->Area(), areas_[i]); });
      if (same != kept.end()) {
        others_.push_back(std::move(*same));
        continue;
      }
      others_.push_back(make_(areas_[i]));
      others_.back()->Build(share_());
      others_.back()->ShowOver();
      others_.back()->Place();
    }
  }
  if (running_) MakeAgainWhatWentAway();
  std::vector<Engine*> flying;
  for (auto& w : others_) {
    if (Engine* e = w->Flying()) flying.push_back(e);
  }
  return flying;
}

}  // namespace orbelune
