/*
 * Plays a boss fight as a list of actions, each with its own move, guns, attack objects, animation
 * and text. `CallAction` takes the front action off the list and `DoAction` puts it in place of
 * the previous one; a timer or the hit-point check in `OnUpdate` then calls for the next. When the
 * list runs out, the last action stays in force. `OnBossDeath` and `OnDeath` both disarm the
 * current action, set the hit points to minus infinity and see that the wave ends.
 */
#include "bosses/framework/drevalon/drevalon_boss_controller.h"

#include "bosses/framework/cracks/boss_crack_manager.h"
#include "bosses/framework/drevalon/skeleton_tween.h"
#include "core/audio/music_manager.h"
#include "core/events/game_event.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_utils.h"
#include "level/bullets/bullet_container.h"
#include "level/effects/effect_container.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_scene.h"
#include "level/hud/warning_panel.h"
#include "level/waves/boss_container.h"
#include "level/waves/path_data.h"
#include "player/control/input_manager.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"

FIELDS(EnemyAction, Desc, actionNextType, HpPercentToNext, TimeToNext, _moveType, MovePathName, showMovePath, movePath,
       isClosedPath, delay, loopValue, loopType, duration, easeType, canTakeDam, AttackObject, AttackControllerObjects,
       showGameText, Text2Show, hideTime, AnimDelay, AnimIndex, AnimSpeed, chase_speed, chase_timePause, chase_actives,
       chase_disActives, chase_bounce);
COMPONENT(DrevalonBossController, BaseBossController, BulletSprite, HeartObject, HeartObjects, HeartSkeletonObject,
          BossAnim, actionList, staticObjects);
COMPONENT(DrevalonBossController2, DrevalonBossController);

using NextType = EnemyAction::NextType;
using MoveType = EnemyAction::MoveType;

namespace {

constexpr float kHeartBeat = 0.2f;    // seconds that the heart beats on after a hit
constexpr float kChaseShow = 1;       // seconds for which a push shows its parts
constexpr float kPushFactor = 50;     // from a push's strength to its force
constexpr float kDeathDelay = 2;      // seconds from its death to its end
constexpr float kDropOffsetX = 0.5f;  // units to the right of it that its items drop
constexpr float kMaxPowerDropY = 5;

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (Ref node : nodes) node->SetActive(active);
}

}  // namespace

void DrevalonBossController::Validate(Validator& validator) const {
  BaseBossController::Validate(validator);
  validator.Require(!actionList.empty(), "it needs an action in actionList");
  // The lowest mark so far; timed actions leave it as it is. If 80 followed 50, its action would
  // begin with its mark already met and be over by the next update.
  float percent = 100;
  for (const EnemyAction& action : actionList) {
    if (action.actionNextType == NextType::ByHP) {
      validator.Require(action.HpPercentToNext >= 0 && action.HpPercentToNext <= 100,
                        "HpPercentToNext is a percent, from 0 to 100");
      validator.Require(action.HpPercentToNext <= percent, "the HpPercentToNext of the actions must not rise");
      percent = action.HpPercentToNext;
    } else {
      validator.Require(action.TimeToNext > 0, "a timed action needs TimeToNext above 0");
    }
    if (action._moveType == MoveType::ByPathName) {
      validator.Require(!PathInfor{.PathName = action.MovePathName}.getPath().empty(),
                        "the level has no path named \"" + action.MovePathName + "\"");
    } else if (action._moveType == MoveType::ByDrawn) {
      validator.Require(!action.movePath.empty(), "a drawn move needs points in movePath");
    }
    // A chase moves by pushes on the body, so it needs no duration.
    validator.Require(action._moveType == MoveType::ByChasePlayer || action.duration > 0,
                      "a path move needs a duration");
  }
}

void DrevalonBossController::OnFirstFrame() {
  if (bossCrack) bossCrack->Init();
  Ref level = GameplayController::Instance;
  BossContainer::Instance->WarningObject->PlayWarning();
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_BossApear());
  myBox = Get<Collider>();
  level->gameScene->SetBossName(nameKey);
  GameUtils::RaiseMessage(GameEvent::BossHPChange{1});
  // No bullet script draws for this boss, so there is no sprite to hand over.
  for (Ref part : staticObjects) part->SetParent(nullptr);
  // The static parts were let go first, so they do not come along to this starting point.
  // `CallAction`, at the end, begins the move that takes the boss from here.
  SetPosition(Vec3(0, 100, 0));
  // `DoAction` switches off just the previous action's objects, so those of later actions have to
  // start hidden.
  for (const EnemyAction& action : actionList) SetAllActive(action.AttackObject, false);
  level->inputManager->ShakeCamOnDam(5, 1, /*disableControl=*/false);
  StartItemDrops(
      {ItemDropInGame::Upgrade1, ItemDropInGame::ChangeShip, ItemDropInGame::PowerMax, ItemDropInGame::WinShip});
  CallAction();
}

void DrevalonBossController::CallAction() {
  if (actionList.empty() || isDead) return;
  // A copy, because the erase would leave a reference to the front pointing at something else.
  EnemyAction next = actionList.front();
  actionList.erase(actionList.begin());
  DoAction(next);
}

void DrevalonBossController::DoAction(const EnemyAction& action) {
  std::optional<EnemyAction> previous = std::exchange(_currentAction, action);
  if (BossAnim) {
    DoDelayAnimTemp.Begin(this);
    BossAnim->SetInt("state", action.AnimIndex);
    BossAnim->speed = action.AnimSpeed;
    if (action.AnimDelay > 0) DoDelayAnimTemp.Start(DoDelayAnim(action.AnimDelay, action.AnimSpeed));
  }
  // A path may loop without end, so the old one is killed before `Move`; otherwise it would go on
  // pulling the boss along, even in a chase.
  KillTweens(GetNode());
  Move(action);

  currentNextType = action.actionNextType;
  // Old objects go off before new ones come on, so one that both actions list ends up on. The guns
  // follow the same order: a gun in both is stopped and then started with its new config.
  if (previous) SetAllActive(previous->AttackObject, false);
  SetAllActive(action.AttackObject, true);
  if (previous) {
    for (const BossAttackConfig& gun : previous->AttackControllerObjects) gun._bossShot->StopShotRoutine();
  }
  StartGuns(action);

  HpPercenttoNext = action.HpPercentToNext;
  canTakeDam = action.canTakeDam;
  ShowText(action);
  // `OnUpdate` leaves timed actions alone, so this timer is what ends them. If the boss has died
  // meanwhile, `CallAction` does nothing.
  if (action.actionNextType == NextType::ByTime) {
    After(Seconds(action.TimeToNext), {this, &DrevalonBossController::CallAction});
  }
}

void DrevalonBossController::Move(const EnemyAction& action) {
  if (action._moveType == MoveType::ByChasePlayer) {
    // The pause is counted first, so a chase does not open with a push.
    _chaseTemp_count = action.chase_timePause.GetValue();
    if (action.chase_bounce) action.chase_bounce->SetActive(true);
    return;
  }
  std::vector<Vec3> points =
      action._moveType == MoveType::ByDrawn ? action.movePath : PathInfor{.PathName = action.MovePathName}.getPath();
  if (points.empty()) return;
  TweenPath(std::move(points), action.duration, {.type = PathType::Linear, .closed = action.isClosedPath})
      .Loops(action.loopValue, action.loopType)
      .Delay(action.delay)
      .SetEase(action.easeType);
}

void DrevalonBossController::StartGuns(const EnemyAction& action) {
  for (const BossAttackConfig& gun : action.AttackControllerObjects) {
    // Sprite, config and owner are all set before `StartShot`, so that the first volley already
    // has them.
    if (BulletSprite) gun._bossShot->setSprite(BulletSprite);
    gun._bossShot->SetConfig(gun._config);
    gun._bossShot->setParentBoss(this);
    gun._bossShot->StartShot();
  }
}

void DrevalonBossController::ShowText(const EnemyAction& action) const {
  using enum EnemyAction::ShowUIType;
  // `Nothing` sends no message and so leaves a text already on screen alone. `ShowUI` with an
  // empty text, like the remaining choice, sends `Show` as false.
  if (action.showGameText == Nothing) return;
  bool show = action.showGameText == ShowUI && !action.Text2Show.empty();
  GameUtils::RaiseMessage(
      GameEvent::GameTextMessage{.Show = show, .mess = show ? action.Text2Show : "", .hideTime = action.hideTime});
}

Routine DrevalonBossController::DoDelayAnim(float delay, float speed) {
  // The animation runs for 0.2 seconds, stands still for `delay`, then goes on. With a delay of
  // 1.5 and a speed of 2, it freezes at 0.2 seconds and moves again at 1.7, at speed 2.
  co_await Seconds(0.2f);
  BossAnim->speed = 0;
  co_await Seconds(delay);
  BossAnim->speed = speed;
}

void DrevalonBossController::OnUpdate() {
  // Each hit sets the countdown back to `kHeartBeat`, so the heart beats on under steady fire and
  // stops 0.2 seconds after the last hit.
  if (Zelk::ManualCoutdown(count_TimeHideDam) == 1) StopHeart();
  // A mark of 70 on a boss with 2000 hit points is met at 1400. One action is called a frame, so a
  // hit from 80 % down to 30 % steps through marks of 70 and 50 in two updates.
  if (currentNextType == NextType::ByHP && HpPercenttoNext >= currentHP / HP * 100) CallAction();
  // Read afresh, as the line above may just have changed the action. Once `DisarmAction` has
  // emptied it, the chase is over.
  if (_currentAction && _currentAction->_moveType == MoveType::ByChasePlayer) ChasePlayer();
}

void DrevalonBossController::StopHeart() {
  for (Ref beat : HeartObjects) beat->GetTween().Rewind();
  if (HeartObject) HeartObject->GetTween().Rewind();
  if (HeartSkeletonObject) {
    HeartSkeletonObject->Restart();
    HeartSkeletonObject->Pause();
  }
}

// Its draw has equal bounds, so its items drop a little to the right of it.
Vec3 DrevalonBossController::DropPoint(bool broughtIn) const {
  return {Position().x + kDropOffsetX, broughtIn ? kMaxPowerDropY : Position().y, 0};
}

void DrevalonBossController::ChasePlayer() {
  // Two countdowns run side by side: one to the next push, one to hiding the parts that a push
  // shows. With a pause of 3 seconds, the push comes at 3, the parts are hidden at 4 and the next
  // push comes at 6. A pause under a second keeps them shown, since each push starts the second
  // countdown again.
  const EnemyAction& action = *_currentAction;
  if (Zelk::ManualCoutdown(_chaseTempHide_count) == 1) {
    SetAllActive(action.chase_actives, false);
    SetAllActive(action.chase_disActives, true);
  }
  Ref body = Get<Body>();
  if (!body) return;
  if (currentHP <= 0) {
    body->velocity = Vec2(0), body->spin = 0;
    return;
  }
  if (Zelk::ManualCoutdown(_chaseTemp_count) != 1) return;
  Ref ship = PlayerContainer::Instance;
  if (ship && ship->isPlayerLive()) {
    SetAllActive(action.chase_actives, true);
    SetAllActive(action.chase_disActives, false);
    _chaseTempHide_count = kChaseShow;
    // The old speed is cleared so that pushes do not add up and each heads straight for where the
    // ship is now.
    body->velocity = Vec2(0), body->spin = 0;
    Vec2 toShip = Vec2(ship->Position() - Position());
    // Normalizing a zero vector would give NaN, so a boss right on top of the ship gets no push.
    // Otherwise distance does not matter: a strength of 4 gives a force of 200.
    if (glm::length(toShip) > 0) body->AddForce(glm::normalize(toShip) * action.chase_speed.GetValue() * kPushFactor);
  }
  // A new pause is drawn even when no living ship was found, so the chase tries again later.
  _chaseTemp_count = action.chase_timePause.GetValue();
}

void DrevalonBossController::TakeDamage(float dame, bool directDam) {
  // `canTakeDam` comes from the current action. It is not the `canTakeDamage` that `OnTriggerStay`
  // asks about. A refused hit does not start the heart either.
  if (!canTakeDam) return;
  for (Ref beat : HeartObjects) beat->GetTween().Play();
  if (HeartObject) HeartObject->GetTween().Play();
  if (HeartObject || !HeartObjects.empty()) count_TimeHideDam = kHeartBeat;
  if (HeartSkeletonObject) {
    HeartSkeletonObject->Play();
    count_TimeHideDam = kHeartBeat;
  }
  BaseBossController::TakeDamage(dame, directDam);
}

// Works for as long as the contact lasts, so a ship that could not be hurt when it flew in dies
// once `CanTakeDamage` turns true.
void DrevalonBossController::OnTriggerStay(Ref<Collider> other) {
  if (isDead || !canTakeDamage) return;
  if (other->GetLayer() != Layer("Player") || other->Tag() != "Player") return;
  Ref ship = PlayerContainer::Instance->GetCurrentMainCharacter();
  if (ship && PlayerContainer::Instance->CanTakeDamage()) ship->OnDeath();
}

void DrevalonBossController::DisarmAction() {
  // The guns are destroyed below, so the action is emptied with them; a second call ends here and
  // does not touch them again.
  if (!_currentAction) return;
  SetAllActive(_currentAction->AttackObject, false);
  for (const BossAttackConfig& gun : _currentAction->AttackControllerObjects) {
    gun._bossShot->StopShotRoutine();
    gun._bossShot->Destroy();
  }
  _currentAction.reset();
}

void DrevalonBossController::SpawnDeathEffect() const {
  // The explosion sits on the heart if there is one, then on the skeleton heart, and failing both
  // on the boss itself.
  Vec3 at = HeartObject ? HeartObject->Position() : HeartSkeletonObject ? HeartSkeletonObject->Position() : Position();
  SimplePool::Spawn(EffectContainer::Instance->Boss_Die_effect, at)->SetRotation(Rotation());
}

void DrevalonBossController::OnBossDeath() {
  if (isDead) return;
  BaseBossController::OnBossDeath();
  GameUtils::RaiseMessage(GameEvent::TimeGamePlay{.canCountTime = false});
  // Whichever way it died, nothing of its actions goes on, and its wave ends. With hit points left, a co-op partner
  // won it, and it used to stay on the field with its guns firing and its wave never ending.
  StopRoutines();
  // Has to follow `StopRoutines`, which would otherwise stop it too; then the wave would not end
  // and the boss would not be despawned.
  Start(KillBoss());
  if (myBox) myBox->SetEnabled(false);
  DisarmAction();
  if (BossAnim) BossAnim->SetInt("state", IDLE_ANIM_INDEX);
  SpawnDeathEffect();
  // Minus infinity marks the death as settled: `OnDeath` checks for it and returns, so the score
  // and the end of the wave are not repeated from there.
  currentHP = -std::numeric_limits<float>::infinity();
}

Routine DrevalonBossController::KillBoss() {
  co_await Seconds(kDeathDelay);
  // Its score comes twice, at its death and now: so it has always been.
  GameUtils::RaiseMessage(GameEvent::OnAEnemyDead{.enemy = this, .ID = ID, .score = score, .pos = Position()});
  CallEndWave();
  // Comes last, because the score message hands out this boss and its position.
  SimplePool::Despawn(GetNode());
}

void DrevalonBossController::OnDeath() {
  // The exchange marks the boss dead even when the second test then returns. Unlike `OnBossDeath`,
  // which waits `kDeathDelay` seconds, this way of dying ends the wave in the same call.
  if (std::exchange(isDead, true) || currentHP == -std::numeric_limits<float>::infinity()) return;
  if (myBox) myBox->SetEnabled(false);
  DisarmAction();
  // Before the shake, which is a tween of the boss itself and would be killed along with the path.
  KillTweens(GetNode());
  TweenShake(Pose::Position, Vec3(0.3f), 1).Loops(kForever, Loop::Yoyo).SetEase(Ease::Linear);
  SpawnDeathEffect();
  BulletContainer::Instance->DespawnAll();
  currentHP = -std::numeric_limits<float>::infinity();
  GameUtils::RaiseMessage(GameEvent::OnAEnemyDead{.enemy = this, .ID = ID, .score = score, .pos = Position()});
  CallEndWave();
}
