#pragma once

#include "platform/engine.h"

/// The root of a level. Its children are the main waves, played one at a time; a wave is over when its node is
/// destroyed. docs/levels.md describes the tree.
class WaveSpawnManager : public Component {
 public:
  bool showTextWaveCount = true;
  int Item_Upgrade_Number = 10;              // weapon upgrades that the level drops
  int RandomRange = -1;                      // kills by which each may come early or late
  int WS_Num = 10;                           // wingman pickups that it may drop
  float delayTimeSpawnItemMS_LevelBoss = 5;  // seconds

 private:
  void OnCreate() override;
};
