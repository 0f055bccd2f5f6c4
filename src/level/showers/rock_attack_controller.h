#pragma once

#include "level/showers/shower.h"
#include "level/showers/shower_data.h"

class RockAttackController;

struct RockInfor {
  int index = 0;  // 0 for the big rock
  Ref<Sprite> rockSprite;
  float radius = 0.5f;
  float HP = 1;
};

class EnemyRock : public FallingCharacter {
 public:
  void Init(const RockInfor& rockInfor, Ref<RockAttackController> controller);

 private:
  void OnBroken() override;

  int _index = 0;
  Ref<RockAttackController> _controller;
};

/// A shower of rocks. They score all at once, when the last is gone.
class RockAttackController : public Shower {
 public:
  TemplateOf<EnemyRock> rockPrefab;
  std::vector<RockInfor> rockInfors;  // the big rock, then the small one
  int score_bigRock = 200, score_smallRock = 50;

  void PlayAttack(RockAttackData data, Ref<WaveEvent> wave) { Start(Attack(data, wave)); }
  void AddRockKill(int rockIndex) { ++(rockIndex == 0 ? _numKill_rockBig : _numKill_rockSmall); }
  bool isEndRockWave() const { return !GetInChildren<EnemyRock>(); }

 private:
  void Validate(Validator& validator) const override;
  Routine Attack(RockAttackData data, Ref<WaveEvent> wave);
  void PayScore();

  int _numKill_rockBig = 0, _numKill_rockSmall = 0;
};
