#pragma once

#include "level/pickups/item_drop_config.h"
#include "level/showers/shower_data.h"
#include "platform/engine.h"

class BaseCharacter;
class WaveEvent;

/// What a boss call asks of the boss that it brings in. The bosses' floor fills it.
class ICalledBoss {
 public:
  /// Readies it, still hidden, for the call: where it waits, its hit points and what it drops.
  virtual void AnswerCall(Ref<WaveEvent> call) = 0;

 protected:
  ~ICalledBoss() = default;
};

/// What an object call asks of a boss that flies by itself: it fights until it says that the call's wave is over.
class ISelfFlyingBoss {
 public:
  virtual void AnswerCall(Ref<WaveEvent> call) = 0;

 protected:
  ~ISelfFlyingBoss() = default;
};

/// A wave that calls something instead of flying a formation. It ends when what it called says so.
class WaveEvent : public Component {
 public:
  NESTED_ENUM(WaveEventType, CALLBOSSSTART, CALLENEMYDRAGSHIP, CALLOBJECT, CALLROCKATTACK, CALLGIFTATTACK,
              CALLGOLDATTACK);
  NESTED_ENUM(BossType, MINIBOSS, BIGBOSS);

  WaveEventType waveEvent = WaveEventType::CALLBOSSSTART;
  bool excludeEasy = false, excludeNormal = false;
  float timeToNextAction = 0;  // seconds from the end signal to the end of the wave

  BossType bossType = BossType::MINIBOSS;
  int BossZoneID = 0;
  bool overrideBossInfor = false;  // the boss takes `BossHP`, and slow motion is off while it fights
  float BossHP = 100;
  float delayShow = 0;  // seconds
  ItemDropConfig dropItemConfig;
  Ref<BaseCharacter> boss;

  Optional<Node> object2Call;

  bool overrideRockAttackData = false;
  RockAttackData rockAttackData;
  bool overrideGiftAttackData = false;
  GiftAttackData giftAttackData;
  GoldAttackData goldAttackData;

  /// Creates the boss of a boss call, hidden, so that its fight starts without a pause.
  void PreLoad();
  /// The end signal.
  void ManualKill() { Destroy(timeToNextAction); }
  /// The rocks or gifts that it adds to the level's enemies.
  int EnemyCount() const;

 private:
  void OnFirstFrame() override;
  void Validate(Validator& validator) const override;
  Template BossTemplate() const;
  void LoadBoss();
  /// For an event that has nothing to call, and so would never get its end signal.
  void Abandon(const std::string& reason);
};
