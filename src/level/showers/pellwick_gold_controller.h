#pragma once

#include "level/characters/base_character.h"
#include "level/showers/shower_data.h"

class ItemGameInterface;
class WaveEvent;

/// The golden enemy. It cannot be destroyed: it wanders about and loses a coin to every hit, until its coins or its
/// time run out. A level has one, hidden between its visits.
class PellwickGoldController : public BaseCharacter {
 public:
  inline static Ref<PellwickGoldController> Instance;

  TemplateOf<ItemGameInterface> item_gold;
  Ref<Animator> viewBody;         // "indam" is set while it is being hit
  float DistanceMinToPlayer = 1;  // of its next stop, from the ship and from itself
  Ease moveEaseType = Ease::InOutSine;

  void PlayAttack(Ref<WaveEvent> waveEvent, GoldAttackData limits);
  void EndAttack();
  void TakeDamage(float dame, bool directDam) override;

 private:
  void OnCreate() override;
  Routine Wander();
  Routine EndInTime();
  Routine Leave();
  Routine PlayAnim();
  Vec3 GetNextPos() const;
  void DropCoin();

  Ref<WaveEvent> _waveEvent;
  GoldAttackData limits_;
  bool _canSpawnCoin = false;
  int _indexCoin = 0;
};
