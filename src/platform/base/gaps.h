#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/object.h"

/// The lists that the frame's passes walk keep a member's place while it is switched off, as a gap that it takes again
/// when it comes back, so that a pool's objects keep the order they were made in, which is their order in memory. The
/// gaps are closed once they are a quarter of the list, and every member whose place moves or goes is told. So a
/// member knows from its own memory where it stands, and never reads the list, which is seldom in the cache then.
inline constexpr uint32_t kNoPlace = UINT32_MAX;

/// Closes the gaps of such a list, keeping its order. `holders` stands beside the entries: whose place each is, as one
/// may have gone while off; `placeOf(holder)` is where a holder keeps its place. `stays(place)` says whether a place
/// holds an entry. Other lists of the same length kept beside the entries follow them.
template <class Entry, class Holder, class PlaceOf, class Stays, class... Beside>
void CloseGaps(std::vector<Entry>& entries, std::vector<Ref<Holder>>& holders, PlaceOf placeOf, Stays stays,
               std::vector<Beside>&... beside) {
  uint32_t kept = 0;
  for (uint32_t place = 0; place < entries.size(); ++place) {
    if (!stays(place)) {
      // Only if the place is still its own: a bullet shot again while its list is walked takes a new one.
      if (Holder* holder = holders[place].Pointer(); holder && placeOf(*holder) == place) placeOf(*holder) = kNoPlace;
      continue;
    }
    if (kept != place) {
      entries[kept] = entries[place];
      holders[kept] = holders[place];
      ((beside[kept] = beside[place]), ...);
      placeOf(*holders[kept]) = kept;
    }
    ++kept;
  }
  entries.resize(kept);
  holders.resize(kept);
  (beside.resize(kept), ...);
}
