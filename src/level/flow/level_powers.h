#pragma once

#include "platform/engine.h"

class BaseCharacter;
class GameplayController;

/// The bomb, max power and slow motion of a level. Their counts, effects and buttons are the level's own fields.
class LevelPowers {
 public:
  explicit LevelPowers(GameplayController& level) : level_(level) {}
  LevelPowers(const LevelPowers&) = delete;
  LevelPowers& operator=(const LevelPowers&) = delete;

  void SetOffBomb();
  /// The partner's bomb: the same blast, none spent here.
  void SetOffPartnerBomb();
  void KillAllEnemyBullet() const;
  /// Gives whether a bomb can be used.
  bool ArmBomb(bool active);
  void AddBombOnRespawn();

  void MaxPower(bool isActive);
  void ShowWings();
  float SquadFireRate() const { return squadFireRate_; }
  void SetSquadFireRate(float percent);
  void ApplyFireRate() const;

  void StartSlowMotion();
  /// A marked enemy has died.
  void CompleteSlowMotion(Ref<BaseCharacter> target);
  /// Shows or hides the button; hiding it also ends slow motion.
  void ShowSlowMotion(bool isActive);
  void EndSlowMotion();

 private:
  Routine RunMaxPower();

  GameplayController& level_;
  float squadFireRate_ = 0;  // percent
  Task maxPower_, slowMotion_;
  std::vector<Ref<BaseCharacter>> lstEnemyTarget_;  // marked by slow motion
  float timeSlowMotion_ = 0;                        // when it can be used again
};
