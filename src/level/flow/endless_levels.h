#pragma once

#include <vector>

/// Deals the levels of an endless run: a few from each zone in turn, and past the last zone, many from the late
/// campaign. None comes twice in a zone.
class EndlessLevels {
 public:
  EndlessLevels() { SetListLevelInZone(); }

  /// A level index.
  int Next();

 private:
  void SetListLevelInZone();

  int zone_ = 0;
  int totalLvInZone_ = 0, temTotalLvInZone_ = 0;
  std::vector<int> listLevelInZone_;
};
