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
  /// Damage that the co-op partner dealt; while this boss is closed to damage, held until it opens.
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
  void OnUpdate() override {}  // an ordinary enemy's frame step is not a boss's
  void Validate(Validator& validator) const override;

 protected:
  /// From its first update until it dies, unless it spawns no items: the four items by the clock, each in its turn of
  /// `order` within a frame, and the max-power item that was brought into the level.
  void StartItemDrops(std::array<ItemDropInGame, 4> order);
  /// Where an item drops: one by the clock, or the one brought into the level.
  virtual Vec3 DropPoint(bool /*broughtIn*/) const { return Center(); }
  virtual void OnBossDeath();
  /// Closes it to damage, silences its guns and clears the bullets.
  virtual void GameEndWork();
  /// The time of a timed fight is up.
  virtual void ForceGameEnd();
  Vec3 Center() const { return centerPoint ? centerPoint->Position() : Position(); }
  /// Whether a hit may flash it: at most once in so many seconds.
  bool MayFlash(float seconds);

 private:
  void LoseHitPoints(float dame);
  /// The partner's hits that came while this boss was closed to damage, once it opens.
  Routine CountHeldCloneDamage();
  /// In a mode that drops them by the clock, the item one time in two each time its interval has run out, the first
  /// chance at once.
  Routine UpdateSpawnItem(ItemDropInGame item, size_t timer, bool byClock);
  /// The max power brought into the level, at once, whenever in the fight the level's flag is set.
  Routine DropBroughtInPower();
  RandomValue IntervalOf(ItemDropInGame item) const;
  void Drop(ItemDropInGame item, bool broughtIn) const;

  bool _isInit = false;
  Ref<WaveEvent> _myCallEvent;
  std::array<float, 4> itemTimers_{};  // seconds to each item's next chance
  float currentBloodDmgStep = 100;     // damage left before the next burst
  float _currentDelayEffectHurt = 0;   // seconds before the next flash
  float heldCloneDamage_ = 0;          // what the partner's hits that came while it was closed to damage add up to
};
