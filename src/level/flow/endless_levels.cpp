#include "level/flow/endless_levels.h"

#include <numeric>

#include "platform/engine.h"

namespace {
constexpr int kZones = 20, kLevelsInZone = 6;
constexpr int kFirstLateLevel = 70;
}  // namespace

int EndlessLevels::Next() {
  // The level that opens a zone is not counted, so every zone but the first plays one more than its total.
  if (temTotalLvInZone_ < totalLvInZone_) {
    ++temTotalLvInZone_;
  } else {
    ++zone_;
    SetListLevelInZone();
  }
  int level = Random::Pick(listLevelInZone_);
  std::erase(listLevelInZone_, level);
  return level;
}

void EndlessLevels::SetListLevelInZone() {
  bool late = zone_ >= kZones;
  listLevelInZone_.resize(late ? kZones * kLevelsInZone - kFirstLateLevel : kLevelsInZone);
  std::iota(listLevelInZone_.begin(), listLevelInZone_.end(), late ? kFirstLateLevel : zone_ * kLevelsInZone);
  totalLvInZone_ = late ? Random::Range(20, 40) : Random::Range(3, 5);
  temTotalLvInZone_ = 0;
}
