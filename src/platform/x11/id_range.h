#pragma once
// The server gives each connection a range of ids of its own, and refuses an
// id of another's range: whether a window is in a connection's range tells,
// without asking the server, whether that connection made it.
#include <xcb/xcb.h>

#include <cstdint>

namespace orbelune {

struct IdRange {
  std::uint32_t base = 0, mask = 0;
  bool Holds(std::uint32_t id) const { return mask != 0 && (id & ~mask) == base; }
};

inline IdRange IdsOf(xcb_connection_t* c) {
  const xcb_setup_t* setup = c ? xcb_get_setup(c) : nullptr;
  return setup ? IdRange{setup->resource_id_base, setup->resource_id_mask} : IdRange{};
}

}  // namespace orbelune
