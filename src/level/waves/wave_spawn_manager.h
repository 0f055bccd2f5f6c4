// The top of a level's tree; docs/levels.md describes the rest. A wave is over when its node is destroyed.
#pragma once

#include "core/helpers/zelk.h"
#include "platform/engine.h"

/// The root of a level. Its children are the main waves, which it announces and plays one at a time.
class WaveSpawnManager : public Component {
 public:
  bool showTextWaveCount = true;
  int Item_Upgrade_Number = 10;  // weapon upgrades that the level drops
  bool randomUpgradeItemNumber = false;
  IntMinMax itemUpgradeRandNumber;           // takes its place when random
  int RandomRange = -1;                      // kills by which an upgrade may come early or late
  int WS_Num = 10;                           // wingman pickups that the level may drop
  float delayTimeSpawnItemMS_LevelBoss = 5;  // seconds

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(PlayWaves()); }
  void Validate(Validator& validator) const override;

  void CountEnemies();
  void ListWaves();
  int itemUpgradeNumber() const;
  Routine PlayWaves();

  std::vector<Ref<Node>> waves;
};

/// A main wave whose children are played one after another, with no pause.
class WaveCount : public Component {
 public:
  bool excludeEasy = false, excludeNormal = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(PlayWaves()); }
  void Validate(Validator& validator) const override;
  Routine PlayWaves();

  std::vector<Ref<Node>> waves;
};
