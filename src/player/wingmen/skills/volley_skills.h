// The skills that fire something of their own, once for each arrival. What is under way runs to its end.
// Their tables have an entry for each rank.
#pragma once

#include "player/wingmen/skills/base_skill_ms.h"

class BeamWave;
class ElectronPiercedWave;
class FallenWave;
class LaserWave;
class PlasmaWave;
class RainWave;

class VolleySkillMS : public SkillMSActiveInPlayer {
 public:
  float baseDamage = 0;
  float percentDPS = 0;  // of its wingman's damage a second, on top

 protected:
  /// 0 for a copy of the partner's wingman.
  float Damage() const { return wingman->isClone ? 0 : baseDamage + wingman->PercentOfDps(percentDPS); }
  template <class T>
  T AtRank(const std::vector<T>& table) const {
    return table.at(RankIndex());
  }
  static void RequireRanks(Validator& validator, size_t entries);
  /// Each kind's own starting figures.
  void SetDamage(float base, float percent) {
    baseDamage = base;
    percentDPS = percent;
  }

 private:
  size_t RankIndex() const;
};

/// A beam from the ship's nose, for a time. It waits for the ship to be on screen, and goes out when that is lost.
class BeamSkillMS : public VolleySkillMS {
 public:
  float tickRate = 0.5f;  // seconds

 private:
  virtual Ref<BeamWave> Beam() const = 0;
  virtual float LifeTime() const = 0;
  void OnUpdate() override;
  void Apply() override;
  void GoOut();

  Task timer;
};

class InfernoSkillMS : public BeamSkillMS {
 public:
  InfernoSkillMS() { SetDamage(10, 150); }
  Ref<LaserWave> passiveLaser;
  std::vector<float> arrTimeLifeLaser;  // seconds

 private:
  void Validate(Validator& validator) const override { RequireRanks(validator, arrTimeLifeLaser.size()); }
  Ref<BeamWave> Beam() const override;
  float LifeTime() const override { return AtRank(arrTimeLifeLaser); }
};

class ElectronPiercedSkillMS : public BeamSkillMS {
 public:
  ElectronPiercedSkillMS() { SetDamage(15, 110); }
  Ref<ElectronPiercedWave> passiveElectronPierced;
  float timeLifeElectronPierced = 4;  // seconds

 private:
  Ref<BeamWave> Beam() const override;
  float LifeTime() const override { return timeLifeElectronPierced; }
};

/// A wave across the screen. A boss takes `baseDamage` twice over.
class PlasmaWaves : public VolleySkillMS {
 public:
  PlasmaWaves() { SetDamage(40, 500); }
  Ref<PlasmaWave> plasmaWave;
  float speedBullet = 5;
  std::vector<float> arrPercentDame;  // of an ordinary enemy's full hit points

 private:
  void Validate(Validator& validator) const override { RequireRanks(validator, arrPercentDame.size()); }
  void Apply() override;
};

/// Starts the `RainWave` on its node.
class RainSkillMS : public VolleySkillMS {
 public:
  std::vector<int> arrNumBullet;

 private:
  void Validate(Validator& validator) const override;
  void Apply() override;
};

class MassiveMissileSkillMS : public RainSkillMS {
 public:
  MassiveMissileSkillMS() { SetDamage(3, 10); }
};
class LightingBallSkillMS : public RainSkillMS {
 public:
  LightingBallSkillMS() { SetDamage(3, 150); }
};
class GoldWingSkillMS : public RainSkillMS {
 public:
  GoldWingSkillMS() { SetDamage(15, 20); }
};

class FallenKnightSkillMS : public VolleySkillMS {
 public:
  FallenKnightSkillMS() { SetDamage(5, 15); }
  Ref<FallenWave> fallenWave;
  float speedBullet = 5;
  float totalTimeSpawn = 3, timeFollowFallen = 3.5f;  // seconds
  std::vector<int> arrNumBullet;

 private:
  void Validate(Validator& validator) const override;
  void Apply() override;
};
