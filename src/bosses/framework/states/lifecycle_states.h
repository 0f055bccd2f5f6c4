// The states that a boss goes through round its attacks.
#pragma once

#include "bosses/framework/states/base_boss_state.h"
#include "level/waves/path_data.h"

/// Flies in from the path's first point, plays its animation, and only then can be hurt.
class BaseBossAppearState : public BaseBossState {
 public:
  std::string appearAnimation;
  MovePath movePath;

  void OnEnter() override;
  void CheckNames(const SkeletonCheck& check) const override { check.Animation(appearAnimation); }

 protected:
  virtual void FirstAttack() = 0;

  bool moveComplete = false;  // it has flown in

 private:
  /// Flies in, plays its animation, and opens the fight. Left before that, it can be hurt all the same.
  Routine Appear();
};

/// Opens with the boss's `startAttackStateIndex`.
class BossAppearState : public BaseBossAppearState {
 public:
  void OnEnter() override;

 private:
  void FirstAttack() override;
};

/// Opens with an attack chosen as any other is.
class BossAppearStateB : public BaseBossAppearState {
  void FirstAttack() override;
};

/// The pause between attacks. The drift that it begins goes on through the next attack.
class BossIdleState : public BaseBossState {
 public:
  float idleTime = 3;      // seconds
  Vec2 randomIdleTime{0};  // the least and the most seconds added
  std::string idleAnimation;
  MovePath movePath;

  void OnEnter() override;
  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override { check.Animation(idleAnimation); }

 private:
  Routine Idle();

  float currentIdleTime = 0;
};

/// Explodes for two seconds, vanishes and ends the wave, all in real time.
class BossDeathState : public BaseBossState {
 public:
  float delayEndGame = 1;  // seconds from vanishing to the end of the wave

  void OnEnter() override;

 private:
  Routine Die();

  bool isDead = false;
};

class BossDeathStateA : public BossDeathState {
 public:
  Event<> onEnter;

  void OnEnter() override;
};

/// Plays one animation between two phases of a fight.
class BossPhaseTransitionState : public BaseBossState {
 public:
  std::string transitionAnim;
  float animSpeed = 1;
  int animLayer = 0;
  float endAnimMix = 0.5f;    // seconds
  float overideIdleTime = 0;  // seconds of idling afterwards; 0 leaves it to the idle state
  bool standing = false;

  void OnEnter() override;
  void OnAnimationComplete(Ref<TrackEntry> entry) override;
  void OnExit() override { FadeOut(animLayer, endAnimMix); }
  void CheckNames(const SkeletonCheck& check) const override;
};
