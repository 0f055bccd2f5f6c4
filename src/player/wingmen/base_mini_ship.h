#pragma once

#include "data/ships/mini_ship_data.h"

class BaseShipContainer;
class BulletController;
class SkillMSActiveInPlayer;
class SkillMSInPlayerController;

ENUM(SidePosPlayer, Left, Right);

/// A wingman. It flies in from below, keeps beside the ship and fires until its time is up, then leaves by the top.
class BaseMiniShip : public Component {
 public:
  enum class StateMove { MoveCome, MoveFollow, MoveLeave };

  float speedMove = 10;                           // how tightly it follows
  float speedMoveCome = 10, speedMoveLeave = 10;  // units a second
  Optional<BulletController> _trelShotCrl;
  Ref<Node> lifeTimeBar, lifeTimeValue;
  Ref<Node> powerUp;  // shown once it has the skill PowerUp
  Ref<AudioClip> arriveSound, shotSound;
  std::vector<Ref<SkillMSActiveInPlayer>> skillsActiveInPlayer;

  int ID = 1;  // its record's, once enlisted
  Ref<MiniShipModelData> data;
  bool isClone = false;             // a copy of the partner's, which is only for show
  Ref<BaseShipContainer> followed;  // the player's or the partner's
  SidePosPlayer sidePosPlayer = SidePosPlayer::Left;
  StateMove stateMove = StateMove::MoveCome;
  float currentDamage = 0;  // skills raise it
  int damageEpoch = 0;      // goes up each time that it starts again from its stored damage

  /// Once, when it is made.
  void Enlist(Ref<MiniShipModelData> record, Ref<BaseShipContainer> ship, Ref<SkillMSInPlayerController> skills);
  /// Starts it on its way in.
  virtual void Init(SidePosPlayer side);
  /// It stops firing, ends its skills and frees its side.
  void ActiveLeave();
  void AddDamage(float amount);
  /// That share of its damage a second, which is what skills are measured in.
  float PercentOfDps(float percent) const;

 protected:
  void Validate(Validator& validator) const override;
  virtual void ShootHandle();
  /// Seconds between volleys.
  virtual float Interval() const;
  virtual void Fire() = 0;

  /// Without what skills have added.
  float StoredDamage() const { return isClone ? 0 : data->CurrentDamage(); }
  /// The chance, in percent, that a shot does something to its target.
  float Luck() const { return isClone ? 0 : data->CurrentLuck(); }
  float BulletSpeed() const { return static_cast<float>(data->Base().Base_BS); }
  bool IsSkillReady(TypeSkillMiniShip skill) const {
    return Time::Now() >= skillReadyAt_ && data->IsSkillUnlocked(skill);
  }
  /// Whether it was ready. If so, it is not again for `cooldown` seconds.
  bool UseSkill(TypeSkillMiniShip skill, float cooldown = 0);

  Ref<SkillMSInPlayerController> skillController;

 private:
  void OnUpdate() override;
  bool CanFollow() const;
  /// Gives whether it is there.
  bool FlyTowards(Vec2 point, float speed);
  void MoveComming();
  void MoveFollow();
  void MoveLeave();
  void CheckMoveLeave();
  void SetSideEmpty(bool isEmpty) const;
  bool IsTwinOut() const;

  Ref<Node> targetFollow;
  float timerMove = 0;  // seconds beside the ship
  float timerNormalAttack = 0;
  float skillReadyAt_ = 0;  // the game time at which its skill's cooldown ends
};
