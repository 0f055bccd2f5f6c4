/*
 * Carries out one wave that calls a boss, an object or a shower instead of flying a formation. A
 * boss is built by PreLoad and waits hidden until OnFirstFrame shows it after delayShow; the other
 * calls begin in OnFirstFrame itself. The called boss or shower receives this event, so that it
 * can give the end signal, ManualKill. A call with nothing to bring in ends through Abandon, which
 * keeps the level from waiting forever.
 */
#include "level/waves/wave_event.h"

#include "core/events/event_dispatcher.h"
#include "core/root/game_utils.h"
#include "data/pellwick_data_manager.h"
#include "level/characters/base_character.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/showers/gift_attack_controller.h"
#include "level/showers/pellwick_gold_controller.h"
#include "level/showers/rock_attack_controller.h"
#include "level/waves/boss_container.h"

COMPONENT(WaveEvent, Component, waveEvent, excludeEasy, excludeNormal, timeToNextAction, bossType, BossZoneID,
          overrideBossInfor, BossHP, delayShow, dropItemConfig, object2Call, overrideRockAttackData, rockAttackData,
          overrideGiftAttackData, giftAttackData, goldAttackData);

using enum WaveEvent::WaveEventType;

// A level whose total is 0 counts as a boss level. A shower of 20 rocks returns 20 and so makes
// its level an ordinary one, while a boss, object or gold call returns 0.
int WaveEvent::EnemyCount() const {
  return waveEvent == CALLROCKATTACK   ? rockAttackData.totalRock
         : waveEvent == CALLGIFTATTACK ? giftAttackData.totalGift
                                       : 0;
}

void WaveEvent::PreLoad() {
  if (waveEvent == CALLBOSSSTART) LoadBoss();
}

Template WaveEvent::BossTemplate() const {
  return DBController::GetBossByZone(BossZoneID, bossType == BossType::MINIBOSS);
}

void WaveEvent::LoadBoss() {
  Template source = BossTemplate();
  if (!source) return;  // reported when its turn comes
  // The boss is made inactive so that AnswerCall can ready it before it shows. ENEMY_SPAWN is
  // posted last, when the boss is already set up.
  Ref called =
      Instantiate(source, {.parent = BossContainer::Instance->GetNode(), .inactive = true})->Get<ICalledBoss>();
  called->AnswerCall(this);
  boss = called.As<BaseCharacter>();
  EventDispatcher::PostEvent(EventID::ENEMY_SPAWN, boss);
}

void WaveEvent::OnFirstFrame() {
  Ref level = GameplayController::Instance;
  switch (waveEvent) {
    case CALLBOSSSTART:
      if (!boss) return Abandon(fmt::format("ERROR: CANT LOAD BOSS WITH ID = {}", BossZoneID));
      After(Seconds(delayShow), {boss, [boss = boss] { boss->SetActive(true); }});
      return;
    case CALLENEMYDRAGSHIP:
      return Abandon("CALLENEMYDRAGSHIP calls nothing");
    case CALLOBJECT:
      if (!object2Call) return Abandon("Nothing 2 spawn");
      // A boss that it calls fights until it says that its wave is over.
      if (Ref selfFlying = object2Call->Get<ISelfFlyingBoss>()) return selfFlying->AnswerCall(this);
      object2Call->SetActive(true);
      // Nothing tells when a plain object is done, so the signal is given at once: with
      // timeToNextAction at 3, the wave ends 3 seconds after the object is switched on.
      return ManualKill();
    case CALLROCKATTACK:
      return level->rockAttackController->PlayAttack(overrideRockAttackData ? rockAttackData : kUsualRocks, this);
    case CALLGIFTATTACK:
      return level->giftAttackController->PlayAttack(overrideGiftAttackData ? giftAttackData : kUsualGifts, this);
    case CALLGOLDATTACK:
      return PellwickGoldController::Instance->PlayAttack(this, goldAttackData);
  }
}

void WaveEvent::Abandon(const std::string& reason) {
  Log::Error("{}: {}", Path(), reason);
  ManualKill();
}

void WaveEvent::Validate(Validator& validator) const {
  validator.Require(waveEvent != CALLBOSSSTART || BossTemplate(), "the zone has no such boss");
  // LoadBoss counts on this interface at the template's root. A zone without a template passes
  // here, so that it is reported only by the check above.
  validator.Require(waveEvent != CALLBOSSSTART || !BossTemplate() || BossTemplate().Root()->Get<ICalledBoss>(),
                    "a boss that flies by itself is called by an object call");
  validator.Require(waveEvent != CALLENEMYDRAGSHIP, "CALLENEMYDRAGSHIP calls nothing");
  validator.Require(waveEvent != CALLOBJECT || (object2Call && !object2Call->IsActiveSelf()),
                    "an object call needs an inactive object2Call");
  validator.Require(waveEvent != CALLGOLDATTACK || goldAttackData.maxTime > 0, "without maxTime it would never leave");
}
