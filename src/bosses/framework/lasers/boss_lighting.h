#pragma once

#include "player/weapons/beams/base_lazer_behaviour.h"

class BossLightingParent;

/// The timing of one drop-laser shot.
struct LazeShotData {
  bool OverrideData = false;  // otherwise the laser's defaults
  float ReadyTime = 1.5f;     // seconds
  float ShotLong = 10;        // seconds of beam
  int LoopValue = 1;          // beams in the shot
  float LoopDelay = 3;        // seconds between them
  float AllLazeRotationTime = 10;
};

/// A laser that drops from the boss: its ready effect, then a beam that grows down to the first thing in its way or
/// to the bottom of the screen. Its box kills the ship at a touch. A shot is `Loop` beams, a negative one endless.
class BossLighting : public BaseLazerBehaviour {
 public:
  Optional<Node> ReadyEffect;  // shown for `ReadyTime` first
  float ReadyTime = 1.5f;      // seconds
  bool UseManualLength = false;
  float ManualLength = 10;
  bool AutoEnd = false;  // each beam ends after `LifeLong`
  float LifeLong = 1.5f;
  int Loop = 1;
  float DelayLoop = 3;  // seconds between two beams

  /// The laser's group; set by the group.
  Ref<BossLightingParent> BossLightParent;
  /// The boss that hears when the shot is over; only the first laser of a group has one.
  Action BossParent;

  void SetData(const LazeShotData& data);
  /// Starts a shot afresh; nothing while the laser is switched off.
  void Shot();
  void ClearShot();
  /// Clears it, and lets the group and the boss know.
  void EndShot();
  /// Ends it and tells nobody.
  void Kill();
  bool InShot() const { return _inShot; }

 protected:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnEnable() override { _loopTemp = Loop; }
  void OnDisable() override { StopRoutines(); }
  void OnFirstFrame() override;
  void OnUpdate() override;  // follows the frame: the bolt is cast down to what it meets
  float Range() const override;
  void UpdateObjectBoxCollider(float range) override;

 private:
  Routine ShotRoutine();

  int _loopTemp = 1;
  bool _inShot = false;
  float _cacheRange = 0;
  Vec2 _max{0};  // just above the bottom of the screen
};

/// The drop lasers of one boss: when one ends its shot, the others end too.
class BossLightingParent : public Component {
 public:
  std::vector<Ref<BossLighting>> bossLights;

  /// Kills all but `except`.
  void EndAllShot(Ref<BossLighting> except = nullptr);

 private:
  void OnCreate() override;
};
