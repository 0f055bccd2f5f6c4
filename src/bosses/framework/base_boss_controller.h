#pragma once

#include "core/helpers/zelk.h"
#include "enemies/base_enemy.h"
#include "level/waves/wave_event.h"

class BossCrackManager;

/// Every boss: its hit points, its arrival, the items that it drops as time goes by, and what its death settles.
/// Its wave event makes it hidden, calls `Init` and shows it later. A subclass flies it in, opens it to damage and,
/// once it has died, calls `CallEndWave`. Of the first-frame and update hooks of an ordinary enemy it runs neither.
class BaseBossController : public BaseEnemy, public ICalledBoss {
 public:
  /// The damage by which a co-op partner says that its boss has died.
  static constexpr float kFatalDamage = 999999;

  WaveEvent::BossType BossType = WaveEvent::BossType::MINIBOSS;
  std::string nameKey = "s_HudBoss";  // of the text over its health bar
  Optional<Node> centerPoint;         // where its drops, its score and its explosion appear
  bool canBossSpawnItem = true;
  // Seconds between two chances of a drop; 0 for never.
  RandomValue SpawnItemValue, SpawnChangeShipValue, SpawnItemMaxValue;
  Optional<Particles> ptcBlood;  // bursts every 100 to 200 points of damage
  Optional<BossCrackManager> bossCrack;

  bool isClone = false;  // it only mirrors the boss of the co-op room's owner

  /// Scales `BossHP` if `overrideInfor`, or else its own `HP`, by the level and the difficulty. Only once.
  void Init(Ref<WaveEvent> callEvent, bool overrideInfor, float BossHP, bool _isClone);
  /// Waits above the screen in co-op, takes the call's hit points if it overrides them, and in a mission its drops.
  void AnswerCall(Ref<WaveEvent> call) override;

  /// Whatever `canTakeDamage` says.
  void TakeDamage(float dame, bool directDam) override;
  /// Damage that the co-op partner dealt.
  void TakeDameClone(float dame);
  void OnTriggerEnterAction(Ref<Collider> other) override;

  // A pattern gun calls these round each volley.
  virtual void DoPauseTween() {}
  virtual void DoResumeTween() {}

  /// Kills it, unless it is dead.
  void OnBossDeathPublic();
  /// Lets the waves go on, or ends the level when no wave called it.
  void CallEndWave();

  void OnFirstFrame() override;
  void OnUpdate() override;
  void Validate(Validator& validator) const override;

 protected:
  struct ItemTimer {
    float elapsed = 0, due = 0;  // seconds
  };

  /// When the timer is due, drops the item one time in two.
  virtual void UpdateSpawnItem(ItemDropInGame item, ItemTimer& timer, RandomValue interval);
  virtual void OnBossDeath();
  /// Closes it to damage, silences its guns and clears the bullets.
  virtual void GameEndWork();
  /// The time of a timed fight is up.
  virtual void ForceGameEnd();
  Vec3 Center() const { return centerPoint ? centerPoint->Position() : Position(); }

 private:
  void LoseHitPoints(float dame);
  void Drop(ItemDropInGame item) const;

  bool _isInit = false;
  Ref<WaveEvent> _myCallEvent;
  ItemTimer upgradeTimer_, maxPowerTimer_, changeShipTimer_, wingmanTimer_;
  float currentBloodDmgStep = 100;  // damage left before the next burst
};
