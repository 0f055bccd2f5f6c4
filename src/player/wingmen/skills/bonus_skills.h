// The skills that change the player's numbers or protect the ship.
#pragma once

#include "player/wingmen/skills/base_skill_ms.h"
#include "player/wingmen/skills/damage_raise.h"

/// It does nothing for a copy of the partner's wingman.
class BonusSkillMS : public SkillMSActiveInPlayer {
 public:
  void Init(Ref<MiniShipModelData> dataMS) override;
};

/// Lava is the work of its wingman's volley.
class LavaSkillMS : public SkillMSActiveInPlayer {};

class ScoreSkillMS : public BonusSkillMS {
 public:
  float percentIncreeScore = 10;

 protected:
  void Apply() override;
  void Undo() override;
};

class QueenDutySkillMS : public ScoreSkillMS {};

class TimeIsGoldSkillMS : public ScoreSkillMS {
 public:
  float percentIncreeGold = 10;

 private:
  void Apply() override;
  void Undo() override;
};

class SpeedAuraSkillMS : public BonusSkillMS {
 public:
  float percentIncreeSpeedAura = -10;  // of the time between shots

 private:
  void Validate(Validator& validator) const override;
  void Apply() override;
  void Undo() override;
};

/// More damage for the wingmen.
class PowerUpSkillMS : public BonusSkillMS {
 public:
  float percentIncreeDamage = 10;

 protected:
  void Apply() override { raise.RaiseWingmen(percentIncreeDamage); }
  void Undo() override { raise.Undo(); }

  DamageRaise raise;
};

/// The same, and for the ships too.
class PowerAuraSkillMS : public PowerUpSkillMS {
  void Apply() override;
};

/// One shield for each arrival.
class PlasmaShieldSkillMS : public BonusSkillMS {
 public:
  float timeShield = 3;  // seconds

 private:
  void Apply() override;
};

/// Once enemies have taken enough damage, the ships deal more for a while. A rage outlasts its wingman.
class RageSkillMS : public BonusSkillMS {
 public:
  float DamageTakenToActive = 100;
  float percentIncreeDamage = 50;
  float timeIncreeDamage = 5;  // seconds
  Ref<Node> aura;              // shows meanwhile

  void Init(Ref<MiniShipModelData> dataMS) override;

 private:
  void ActiveSkillHandle() override {}
  void EventTakeDamage(float damage);
  Routine Rage();

  float damageTaken = 0;
  Task rage;
};

/// Raises a field round the ship, the sooner the luckier its wingman. Field and cooldown run to their end.
class PlasmaField : public SkillMSActiveInPlayer {
 public:
  Ref<Node> PlasmaFieldObj;
  float timeLifePlasmaField = 2, timeCoolDownPlasmaField = 8;  // seconds

  void Init(Ref<MiniShipModelData> dataMS) override;

 private:
  void ActiveSkillHandle() override;
  Routine Cycle();

  Task cycle;
};
