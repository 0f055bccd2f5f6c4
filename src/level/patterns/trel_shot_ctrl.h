#pragma once

#include "level/patterns/trel_base_shot.h"

struct ShotInfo {
  Optional<TrelBaseShot> _ShotObj;  // none makes it a pause
  float _AfterDelay = 0;            // seconds
};

/// Fires a list of patterns, one after another or all at once.
class TrelShotCtrl : public Component {
 public:
  std::vector<ShotInfo> _ShotList;
  AXIS _AxisMove = AXIS::X_AND_Y;
  bool _StartOnAwake = true;
  float _StartOnAwakeDelay = 1;  // seconds
  bool _Loop = true;
  bool _AtRandom = false;  // each entry once a round, in any order

  /// Does nothing while it runs, or with a list that has no shot or no delay.
  void StartShotRoutine();
  /// Shots that have begun go on.
  void StopShotRoutine();
  void ShotAll();

 private:
  void OnFirstFrame() override;
  void OnDisable() override { _Shooting = false; }
  void Validate(Validator& validator) const override;
  const char* Problem() const;
  Routine StartLater();
  Routine PlayList();

  bool _Shooting = false;
};
