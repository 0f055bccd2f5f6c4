#pragma once

#include <cstdint>
#include <vector>

/// Closes the gaps of a list that the frame's passes walk, and of the list of the same length kept beside it, keeping
/// their order. `stays(place)` says whether a place holds an entry; `moved(place)` tells an entry that has come to
/// that place, so that it can find itself again. Those before the first gap do not move.
template <class Entry, class Beside, class Stays, class Moved>
void CloseGaps(std::vector<Entry>& entries, std::vector<Beside>& beside, Stays stays, Moved moved) {
  uint32_t kept = 0;
  for (uint32_t place = 0; place < entries.size(); ++place) {
    if (!stays(place)) continue;
    if (kept != place) {
      entries[kept] = entries[place];
      beside[kept] = beside[place];
      moved(kept);
    }
    ++kept;
  }
  entries.resize(kept);
  beside.resize(kept);
}
