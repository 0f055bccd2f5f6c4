/*
 * Carries a boss from its wave's call to its death. Init scales the hit points once, the first
 * frame announces the boss and starts its item drops, and hits lower the points until the death
 * cleans up and reports the kill. Here both the player's own hits and the partner's end in
 * LoseHitPoints, so the crack, the health bar and the death follow from one place. `isDead` ends
 * the drop routines and lets the death run only once. A boss starts closed to damage, and its
 * subclass opens it by setting `canTakeDamage`.
 */
#include "bosses/framework/base_boss_controller.h"

#include "bosses/framework/cracks/boss_crack_manager.h"
#include "bosses/framework/lasers/boss_lighting.h"
#include "bosses/framework/obstacles/boss_obstacles.h"
#include "core/audio/music_manager.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/pellwick_data_manager.h"
#include "data/quests/progress.h"
#include "data/user_profile.h"
#include "enemies/guns/boss_custom_shoot.h"
#include "level/bullets/bullet_container.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/mode_rules.h"
#include "level/hud/game_scene.h"
#include "level/hud/warning_panel.h"
#include "level/partner/coop_data.h"
#include "level/partner/partner_link.h"
#include "level/patterns/trel_base_shot.h"
#include "level/waves/boss_container.h"
#include "menus/quests/quest.h"
#include "player/control/input_manager.h"

COMPONENT(BaseBossController, BaseEnemy, BossType, nameKey, centerPoint, canBossSpawnItem, SpawnItemValue,
          SpawnChangeShipValue, SpawnItemMaxValue, ptcBlood, bossCrack);

void BaseBossController::Validate(Validator& validator) const {
  BaseEnemy::Validate(validator);
  validator.Require(centerPoint && centerPoint == Find("centerPoint"),
                    "a boss needs a child named \"centerPoint\" as its centerPoint");
}

void BaseBossController::Init(Ref<WaveEvent> callEvent, bool overrideInfor, float BossHP, bool _isClone) {
  // Only the first call counts. The scaling below may start from HP itself, so a second pass with
  // a factor of 2 would turn 100 into 400 and not 200.
  if (std::exchange(_isInit, true)) return;
  isClone = _isClone;
  if (Ref link = PartnerLink::current) {
    if (PellwickDataManager::isDualPlayer && isClone) {
      PauseTweens(this);
      SetPosition(Vec3(0, 8, 0));
    }
    link->OnBossInit(this, isClone);
  }
  _myCallEvent = callEvent;

  Ref profile = OnRoot<UserProfile>::Instance();
  float factor = Root().configHP->HealthFactor(profile->LevelChoose);
  // The factors multiply: 1000 hit points with a health factor of 1.5, a mode value of 2 and a
  // level percentage of 0.5 give 1500.
  HP = factor * ((overrideInfor ? BossHP : HP) * profile->ModeChoose()) *
       GameplayController::Instance->GetPercentRestLevel();
  currentHP = MaxHP = HP;
  if (bossCrack) bossCrack->Init();
}

void BaseBossController::AnswerCall(Ref<WaveEvent> call) {
  if (PellwickDataManager::isDualPlayer) SetPosition(Vec3(0, 8, 0));
  // The boss of a room's member is set up as the clone.
  Init(call, call->overrideBossInfor, call->BossHP, PellwickDataManager::isRoomMember);
  if (GameplayController::Instance->Rules().Facts().bossDropsWhatItsCallGives) {
    itemDropConfig = call->dropItemConfig;
    itemDropConfig.isActive = true;
  }
}

void BaseBossController::OnFirstFrame() {
  Ref level = GameplayController::Instance;
  SetParent(BossContainer::Instance);
  GameUtils::AddHandler<GameEvent::OnGameEnd>({this, &BaseBossController::ForceGameEnd});
  SetPosition(Vec3(0, 100, 0));  // out of sight until it flies in

  BossContainer::Instance->WarningObject->PlayWarning();
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_BossApear());
  level->inputManager->ShakeCamOnDam(5, 1, /*disableControl=*/false);
  level->gameScene->SetBossName(nameKey);
  // The message carries a fraction, so 1 is a full bar.
  GameUtils::RaiseMessage(GameEvent::BossHPChange{1});
  itemDropConfig.isActive = true;
  canTakeDamage = false;
  StartItemDrops(
      {ItemDropInGame::Upgrade1, ItemDropInGame::PowerMax, ItemDropInGame::ChangeShip, ItemDropInGame::WinShip});
}

void BaseBossController::StartItemDrops(std::array<ItemDropInGame, 4> order) {
  if (!canBossSpawnItem) return;
  bool byClock = GameplayController::Instance->Rules().Facts().dropsItemsByTime;
  // Runs even when the mode drops nothing by time, since it waits for a flag and not for a clock.
  Start(DropBroughtInPower());
  // An item's place in the order is also its timer's index, so the routines do not share a
  // countdown.
  for (size_t i = 0; i < order.size(); ++i) Start(UpdateSpawnItem(order[i], i, byClock));
}

Routine BaseBossController::UpdateSpawnItem(ItemDropInGame item, size_t timer, bool byClock) {
  co_await NextFrame();
  RandomValue interval = IntervalOf(item);
  // A range of 0 to 0 turns the item off. Without this test the loop below would try again with no
  // interval at all.
  if (!byClock || (interval.min == 0 && interval.max == 0)) co_return;
  while (!isDead) {
    // Draws 0 to 99, so half of the tries drop the item. The first try comes after one frame, and
    // the interval follows a try whether or not it dropped anything.
    if (Random::Range(0, 100) < 50) Drop(item, /*broughtIn=*/false);
    itemTimers_[timer] = interval.GetValue();
    co_await CountDown(itemTimers_[timer]);
  }
}

Routine BaseBossController::DropBroughtInPower() {
  for (co_await NextFrame(); !isDead; co_await NextFrame()) {
    // Reading the flag also clears it, so one power brought in gives one drop.
    if (std::exchange(GameplayController::Instance->isHasPow, false))
      Drop(ItemDropInGame::PowerMax, /*broughtIn=*/true);
  }
}

// There is no range of its own for a wingman.
RandomValue BaseBossController::IntervalOf(ItemDropInGame item) const {
  switch (item) {
    case ItemDropInGame::Upgrade1:
      return SpawnItemValue;
    case ItemDropInGame::PowerMax:
      return SpawnItemMaxValue;
    default:
      return SpawnChangeShipValue;
  }
}

void BaseBossController::Drop(ItemDropInGame item, bool broughtIn) const {
  GameUtils::RaiseMessage(GameEvent::SpawnItem{.type = static_cast<int>(item), .pos = DropPoint(broughtIn)});
}

void BaseBossController::TakeDamage(float dame, bool) { LoseHitPoints(dame); }

// Says yes at most once in `seconds`: the countdown lowers the same field that the test reads, and
// until it has run out the answer is no.
bool BaseBossController::MayFlash(float seconds) {
  if (_currentDelayEffectHurt > 0) return false;
  _currentDelayEffectHurt = seconds;
  Start(CountDown(_currentDelayEffectHurt));
  return true;
}

// The partner's boss took each of these hits while it was open to damage. This copy may not be open yet, as when a
// stall held it back on its way in, or no longer, as when it shut itself a moment earlier than the partner's: what
// comes meanwhile is held and counted as soon as it opens again, so that both screens show one fight.
void BaseBossController::TakeDameClone(float dame) {
  if (isDead) return;
  if (!canTakeDamage) {
    if (dame <= 0) return;
    // A held sum of 0 means that no routine is waiting yet. Only the first held hit starts one,
    // and later hits just add to the sum.
    if (heldCloneDamage_ == 0) Start(CountHeldCloneDamage());
    heldCloneDamage_ = std::min(heldCloneDamage_ + dame, kFatalDamage);  // the death blow is the most it takes
    return;
  }
  if (dame != kFatalDamage) return LoseHitPoints(dame);
  // The death blow sets the points to 0 and does not subtract, so the copy dies however many it
  // had left. The call with 0 then sends the messages and runs the death.
  currentHP = currentBloodDmgStep = 0;
  LoseHitPoints(0);
}

Routine BaseBossController::CountHeldCloneDamage() {
  co_await Until([this] { return canTakeDamage || isDead; });
  // The sum is emptied before it is counted, so a hit held later starts from 0 with a new routine.
  // If the wait ended by death, the call does nothing.
  TakeDameClone(std::exchange(heldCloneDamage_, 0.0f));
}

void BaseBossController::LoseHitPoints(float dame) {
  currentHP -= dame;
  currentBloodDmgStep -= dame;
  CheckItemDrop();
  // The crack takes a percentage and the message a fraction: a hit of 50 on 150 of 200 leaves 100,
  // which gives 50 and 0.5. A last hit can take both below 0.
  if (bossCrack) bossCrack->UpdateStatus(currentHP * 100 / HP);
  GameUtils::RaiseMessage(GameEvent::BossHPChange{currentHP / HP});
  if (currentHP <= 0) OnBossDeathPublic();
}

void BaseBossController::OnTriggerEnterAction(Ref<Collider>) {
  // Blood shows again only after enough damage. If 150 is drawn, three hits of 50 bring it to 0,
  // and the next touch plays the effect and draws a new amount from 100 to 199.
  if (currentBloodDmgStep > 0) return;
  currentBloodDmgStep = static_cast<float>(Random::Range(100, 200));
  if (ptcBlood) ptcBlood->Play();
}

void BaseBossController::OnBossDeathPublic() {
  if (!isDead) OnBossDeath();
}

void BaseBossController::OnBossDeath() {
  // Set before anything else, so that a hit arriving through the calls below cannot start the
  // death again.
  isDead = true;
  // Must come before the shake, which is a tween of this boss too and would be killed with the
  // others.
  KillTweens(GetNode());
  TweenShake(Pose::Position, Vec3(0.3f), 1).Loops(kForever, Loop::Yoyo).SetEase(Ease::Linear);
  GameEndWork();
  GameUtils::RaiseMessage(GameEvent::OnAEnemyDead{.enemy = this, .ID = ID, .score = score, .pos = Center()});
  if (BossType == WaveEvent::BossType::BIGBOSS) {
    GameUtils::RaiseQuestProgress(Quest::QuestEnum::KillBoss, 1);
    GameUtils::RaiseProgress(Progress::QuestEnum::KillBoss, 1);
  } else if (BossType == WaveEvent::BossType::MINIBOSS) {
    GameUtils::RaiseProgress(Progress::QuestEnum::KillMiniBoss, 1);
  }
  if (Ref link = PartnerLink::current; link && PellwickDataManager::isDualPlayer) {
    // Sends the value that TakeDameClone knows as the death blow, so the partner's copy dies even
    // if its hit points differ.
    link->UpdateDameBoss(kFatalDamage);
    COOPData::ChangeStatusConnect(StatusConnect::WIN);
  }
}

void BaseBossController::GameEndWork() {
  canTakeDamage = false;
  for (Ref gun : GetAllInChildren<BossCustomShoot>()) {
    if (gun->isShooting) gun->StopShoot();
  }
  for (Ref laser : GetAllInChildren<BossLighting>()) laser->Kill();
  for (Ref obstacle : GetAllInChildren<BossObstacle>()) obstacle->Despawn();  // its shields go down with it
  for (Ref pattern : GetAllInChildren<TrelBaseShot>()) {
    if (pattern->_Shooting) pattern->CancelShot();
  }
  // Comes after the guns have stopped, so that they do not refill the cleared screen.
  BulletContainer::Instance->DespawnAll();
}

// Ends the boss without a death: `isDead` stays unset, and no score or quest progress is raised.
void BaseBossController::ForceGameEnd() {
  GameEndWork();
  SetActive(false);
}

// A boss that a wave called ends only that call, and one without a call ends the whole level.
void BaseBossController::CallEndWave() {
  _myCallEvent ? _myCallEvent->ManualKill() : GameplayController::Instance->CallEndLevel();
}
