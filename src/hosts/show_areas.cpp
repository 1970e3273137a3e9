#include "hosts/show_areas.h"

#include <algorithm>

#include "engine/engine.h"

namespace orbelune {
namespace {

bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Equal(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Whether monitor `i` shows part of the picture of monitor `j`, so that `j`'s
// window covers it: its rectangle lies inside `j`'s, and when the two are
// equal the primary, else the first, keeps its own.
bool CoveredBy(const std::vector<Monitor>& m, std::size_t i, std::size_t j) {
  if (i == j || m[i].desktop != m[j].desktop || Empty(m[j].rect)) return false;
  if (!Inside(m[i].rect, m[j].rect)) return false;
  if (!Equal(m[i].rect, m[j].rect)) return true;
  if (m[i].primary != m[j].primary) return m[j].primary;
  return j < i;
}

bool Covered(const std::vector<Monitor>& m, std::size_t i) {
  for (std::size_t j = 0; j < m.size(); ++j)
    if (CoveredBy(m, i, j)) return true;
  return false;
}

// The area whose window shows the primary monitor.
std::size_t LeadOf(const std::vector<Monitor>& m, const std::vector<ShowArea>& areas) {
  for (std::size_t a = 0; a < areas.size(); ++a) {
    for (const Monitor& monitor : m)
      if (monitor.primary && monitor.desktop == areas[a].desktop && Inside(monitor.rect, areas[a].rect))
        return a;
  }
  return 0;
}

}  // namespace

bool SameArea(const ShowArea& a, const ShowArea& b) {
  return a.desktop == b.desktop && Equal(a.rect, b.rect);
}

std::vector<ShowArea> ShowAreas(const std::vector<Monitor>& monitors) {
  std::vector<ShowArea> areas;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const Monitor& m = monitors[i];
    if (Empty(m.rect) || Covered(monitors, i)) continue;
    const bool flies = Engine::CanPlaceOn(m.rect.right - m.rect.left, m.rect.bottom - m.rect.top);
    areas.push_back(ShowArea{i, m.desktop, m.rect, flies});
  }
  const std::size_t lead = LeadOf(monitors, areas);
  if (lead != 0) std::rotate(areas.begin(), areas.begin() + static_cast<std::ptrdiff_t>(lead),
                             areas.begin() + static_cast<std::ptrdiff_t>(lead) + 1);
  return areas;
}

AreaChanges FollowAreas(const std::vector<ShowArea>& before, const std::vector<ShowArea>& after) {
  // Areas after the lead match only areas after the lead.
  const auto inOthers = [](const std::vector<ShowArea>& list, const ShowArea& area) {
    return std::any_of(list.begin() + (list.empty() ? 0 : 1), list.end(),
                       [&](const ShowArea& other) { return SameArea(other, area); });
  };
  const bool leadStays = !before.empty() && !after.empty() && SameArea(before[0], after[0]);
  AreaChanges c;
  for (std::size_t i = 0; i < before.size(); ++i)
    c.keep.push_back(i == 0 ? leadStays : inOthers(after, before[i]));
  for (std::size_t i = 0; i < after.size(); ++i)
    c.fresh.push_back(i == 0 ? !leadStays : !inOthers(before, after[i]));
  return c;
}

}  // namespace orbelune
