/*
 * Takes a boss through four stages, each asked for by a flag: it enters, fights along a looping
 * path, leaves, and runs off. While it fights, a timeline of steps fires bullet patterns, drops
 * enemies, or sets off lasers or a custom attack; a step ends by the clock or by a report to
 * `EndCurrentShot`. Losing all health stops the timeline. The last boss then falls apart and ends
 * its wave event itself, while another flees and the event ends once the enemies that it dropped
 * are gone. `Init` must come first, as it resets the flags, health and timeline that all this
 * shares.
 */
#include "bosses/framework/timeline/boss_controller.h"

#include "bosses/framework/cracks/boss_crack_manager.h"
#include "core/audio/music_manager.h"
#include "core/events/game_event.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/user_profile.h"
#include "level/effects/effect_container.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/warning_panel.h"
#include "level/patterns/trel_shot_ctrl.h"
#include "level/waves/boss_container.h"
#include "level/waves/path_data.h"
#include "level/waves/wave_contain_manager.h"
#include "level/waves/wave_event.h"
#include "player/control/input_manager.h"

FIELDS(BossShotEdit, _BossShotType, ShotCtrlIndex, _shotTime, _overrideShotDetail, _BulletNum, _BulletSpeed, _WayNum,
       _ShotDelay, _BulletReleaseTime, customAttackData, miniWays, laze);
COMPONENT(BossController, BaseEnemy, StartMoveWithFlip, startPath, attackPath, endPath, BossAnim, _BossShotCtrlPhase,
          BossBody, BossLazeTween, BossLazes, CustomAttack, _DropPos, CrackManager, DeadTransforms, _isLastBoss,
          timeline);
OPERATIONS(BossController, CallStartPath, CallAttackPath, CallEndPath, CallRunPath, PlayDeathEffect);

using Type = BossShotEdit::BossShotType;

namespace {

constexpr float kDefaultReleaseTime = 6;  // seconds, for a step that gives none

/// The states of its animator.
enum AnimState { kMoving, kShooting, kDropping, kSpecial };

}  // namespace

void BossController::Validate(Validator& validator) const {
  BaseEnemy::Validate(validator);
  for (const std::string& name : {startPath, attackPath, endPath}) {
    // The attack and end stages take the first point of their path unasked, so an empty path would
    // break them in mid-level.
    validator.Require(!PathPoints(name).empty(), "the level has no path named \"" + name + "\"");
  }
  auto phases = std::ssize(_BossShotCtrlPhase);
  // Phase 0 is the one used when there is no timeline, so it must exist.
  validator.Require(phases > 0, "it needs a pattern phase in _BossShotCtrlPhase");
  for (const BossShotEdit& step : timeline) {
    validator.Require(step._BossShotType != Type::nullvalue, "nullvalue is no step");
    validator.Require(
        step._BossShotType != Type::DropBullet || (step.ShotCtrlIndex >= 0 && step.ShotCtrlIndex < phases),
        "ShotCtrlIndex must point into _BossShotCtrlPhase");
    validator.Require(step._BossShotType != Type::DropEnemies || !step.miniWays.empty(),
                      "an enemy drop needs miniWays");
    validator.Require(step._BossShotType != Type::DropCustomAttack || CustomAttack, "a custom step needs CustomAttack");
  }
  for (Ref phase : _BossShotCtrlPhase) {
    validator.Require(!phase->_StartOnAwake, phase->Name() + " must wait for the boss: _StartOnAwake false");
    // `getBossShotEdit` reads this entry of each phase as soon as the boss is created.
    validator.Require(!phase->_ShotList.empty() && phase->_ShotList.front()._ShotObj,
                      phase->Name() + " needs a shot in its first entry");
  }
}

std::vector<Vec3> BossController::PathPoints(const std::string& name) const {
  return PathInfor{.PathName = name}.getPath();
}

void BossController::OnCreate() {
  BaseEnemy::OnCreate();
  SetCollider(false);
  // The patterns' own values are noted before a timeline step can overwrite them;
  // `setBulletDetail` puts them back from here.
  for (int index = 0; index < std::ssize(_BossShotCtrlPhase); ++index) {
    defaultBossShotEdit.push_back(getBossShotEdit(index));
  }
  SetTag("Untagged");
  tempScale = LocalScale();
}

// Only the first entry is read, and its numbers stand for the whole phase.
BossShotEdit BossController::getBossShotEdit(int index) const {
  const ShotInfo& first = _BossShotCtrlPhase.at(index)->_ShotList.at(0);
  return {._BulletNum = first._ShotObj->_BulletNum,
          ._BulletSpeed = first._ShotObj->_BulletSpeed,
          ._ShotDelay = first._AfterDelay,
          ._BulletReleaseTime = first._ShotObj->_AutoReleaseTime};
}

void BossController::SetCollider(bool on) {
  for (Ref collider : GetAll<Collider>()) collider->SetEnabled(on);
}

void BossController::Init(Ref<WaveEvent> waveEvent, std::vector<BossShotEdit> bossShotEdits, float BossHP) {
  // A boss already on stage stays where it is; only one still switched off is put at the start of
  // its path.
  if (!IsActiveSelf()) {
    std::vector<Vec3> start = PathPoints(startPath);
    if (!start.empty()) SetPosition(start.front());
  }
  // An object call hands it over as a boss call does, and so it is ready to fight either way.
  using enum WaveEvent::WaveEventType;
  // Without an event, or with a start or object call, the boss begins anew. Any other call keeps
  // its health, flags and timeline, and only hands over the new event.
  if (!waveEvent || waveEvent->waveEvent == CALLBOSSSTART || waveEvent->waveEvent == CALLOBJECT) {
    if (CrackManager) CrackManager->Init();
    canTakeDamage = true;
    _inBossTakeDamEffect = false;
    // A hit's flash may have been cut short, so its tween goes and the colour is put back to
    // white.
    KillTweens(BossBody);
    BossBody->color = kWhite;
    isCallStart = isCallAttack = isCallEnd = isCallRun = false;
    isCallStartDone = isCallAttackDone = isCallEndDone = isCallRunDone = false;
    isDoneStart = isDoneAttack = isDoneEnd = isDoneRun = false;
    _currentShot = nullptr;
    // A health of 0 or less counts as 100. All three fields get the scaled figure: 200 with a
    // factor of 1.5 makes 300.
    HP = currentHP = MaxHP = (BossHP > 0 ? BossHP : 100) * Wallet().ModeChoose();
    ShotPhase(-1);
    SetShotEdit(std::move(bossShotEdits));
  }
  myCallWaveEvent = waveEvent;
  _isLastBoss = false;
  // Out of the wave's tree, so that it can still fly away once its wave has ended.
  SetParent(BossContainer::Instance);
  SetActive(true);
  AwaitStages();
}

void BossController::OnEnable() {
  BaseEnemy::OnEnable();
  AwaitStages();
}

// Both `Init` and `OnEnable` come here, so the waiting may be begun again halfway through a fight.
// The begun flags make that harmless: a stage that has started is not started twice.
void BossController::AwaitStages() { stages_.Begin(this).Start(Stages()); }

// Each stage begins once, as soon as it has been asked for and the stage that it follows is over: the end stage
// follows the fall, whichever stage it came in.
Routine BossController::Stages() {
  Task stages = Task::Current();
  stages.Start(Stage([this] { return isCallStart; }, &BossController::isCallStartDone, &BossController::MoveStartPath));
  stages.Start(Stage([this] { return isDoneStart && isCallAttack; }, &BossController::isCallAttackDone,
                     &BossController::MoveAttackPath));
  stages.Start(Stage([this] { return isDoneAttack && isCallEnd; }, &BossController::isCallEndDone,
                     &BossController::MoveEndPath));
  co_await Stage([this] { return isCallRun && isDoneEnd; }, &BossController::isCallRunDone,
                 &BossController::MoveRunPath);
}

// Takes its arguments by value, since the routine goes on after the call returns and a reference
// to the caller's lambda would dangle.
Routine BossController::Stage(std::function<bool()> asked, bool BossController::* begun,
                              void (BossController::*begin)()) {
  co_await Until([this, asked, begun] { return this->*begun || asked(); });
  // Sets the flag and reads its old value in one go. If it was already set, the stage ran before
  // this wait began, and the routine just ends.
  if (std::exchange(this->*begun, true)) co_return;
  (this->*begin)();
}

void BossController::SetShotEdit(std::vector<BossShotEdit> bossShotEdits) {
  // It points into the list that the next line replaces, so it must not survive it.
  _currentShot = nullptr;
  _currentShotList = std::move(bossShotEdits);
  // One before the start, so that the first advance lands on step 0.
  _timelineIndex = -1;
  // With no timeline phase 0 fires alone, and gets its own values back in case an earlier timeline
  // changed them.
  if (_currentShotList.empty()) setBulletDetail(_BossShotCtrlPhase.at(0), defaultBossShotEdit.at(0));
}

void BossController::OnUpdate() {
  BaseEnemy::OnUpdate();
  ShotTimeLineChangeUpdate();
}

void BossController::PlayAnimState(int num) {
  if (BossAnim) BossAnim->SetInt("state", num);
}

void BossController::MoveStartPath() {
  // Mirrored top to bottom for the entrance; the attack stage restores the scale noted in
  // `OnCreate`.
  if (StartMoveWithFlip) SetLocalScale(tempScale * Vec3(1, -1, 1));
  SetCollider(false);
  PlayAnimState(kMoving);
  GameplayController::Instance->inputManager->ShakeCamOnDam(5, 1, /*disableControl=*/false);
  DoMoveByArrayPath(PathPoints(startPath), 2, 0, 0, {this, &BossController::DoneMoveStart});
}

void BossController::MoveAttackPath() {
  if (StartMoveWithFlip) SetLocalScale(tempScale);
  SetCollider(false);
  SetTag("EnemyBoss");
  float warning = BossContainer::Instance->WarningObject->PlayWarning();
  DoMoveToPoint(PathPoints(attackPath).front(), 3, warning, 0, {this, &BossController::AttackPathPhase2});
}

// Only on arrival can the boss be hit, and only now do its guns open up. The path loops for ever
// and has no callback: the fight ends through `TakeDamage` or a call from outside.
void BossController::AttackPathPhase2() {
  SetCollider(true);
  PlayAnimState(kShooting);
  Shot(true);
  DoMoveByArrayPath(PathPoints(attackPath), 1, 0, kForever, {});
}

// With the list and the current step both empty, neither the clock nor a late report can start
// another step.
void BossController::StopFighting() {
  _currentShotList.clear();
  _currentShot = nullptr;
  ShotPhase(-1);
  SetCollider(false);
  PlayAnimState(kMoving);
  SetTag("Untagged");
}

void BossController::MoveEndPath() {
  StopFighting();
  DoMoveToPoint(PathPoints(endPath).front(), 3, 3, 0, {this, &BossController::DoneMoveEnd});
  TweenShake(Pose::Position, Vec3(0.5f), 3, 10, 90);
}

void BossController::MoveRunPath() {
  SetCollider(false);
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Boss_run);
  // Listeners hear of a dead enemy, but with a score of 0, as this boss got away.
  GameUtils::RaiseMessage(GameEvent::OnAEnemyDead{.enemy = this, .ID = ID, .score = 0, .pos = Position()});
  DoMoveByArrayPath(PathPoints(endPath), 5, 0, 0, {this, &BossController::DoneMoveRun});
}

// Every flag goes back to false, so a later call can take the boss through its stages from the
// first.
void BossController::DoneMoveRun() {
  isCallStart = isCallAttack = isCallEnd = isCallRun = false;
  isCallStartDone = isCallAttackDone = isCallEndDone = isCallRunDone = false;
  isDoneStart = isDoneAttack = isDoneEnd = isDoneRun = false;
  SetActive(false);
  SetCollider(false);
  SetTag("Untagged");
}

void BossController::Shot(bool isShot) {
  if (!canShoot || !isShot) return ShotPhase(-1);
  // No timeline means phase 0 without end; otherwise this moves on to the next step.
  _currentShotList.empty() ? ShotPhase(0) : ShotTimeLineChangeShot();
}

// Starts the one phase and stops all the others. An index of -1 matches none, and so silences the
// boss.
void BossController::ShotPhase(int index) {
  for (int i = 0; i < std::ssize(_BossShotCtrlPhase); ++i) {
    Ref phase = _BossShotCtrlPhase[i];
    if (i == index) {
      phase->SetActive(true);
      phase->StartShotRoutine();
    } else {
      phase->StopShotRoutine();
      phase->SetActive(false);
    }
  }
}

void BossController::ShotTimeLineChangeUpdate() {
  // Only bullet steps run by the clock, and one with a `_shotTime` of 0 or less has no end of its
  // own. The other kinds end when what they released reports back.
  if (!_currentShot || _currentShot->_BossShotType != Type::DropBullet || _currentShot->_shotTime <= 0) return;
  if ((_timelineCount += Time::Delta()) > _currentShot->_shotTime) ShotTimeLineChangeShot();
}

void BossController::ShotTimeLineChangeShot() {
  if (_currentShotList.empty()) return;
  // Wraps round for as long as the fight lasts: with three steps the index goes -1, 0, 1, 2, 0.
  _timelineIndex = (_timelineIndex + 1) % std::ssize(_currentShotList);
  BossShotEdit& step = _currentShotList[_timelineIndex];
  _currentShot = &step;
  if (step._BossShotType == Type::DropBullet) {
    // A step that overrides nothing gets the phase's noted values, which also wipes out what an
    // earlier step wrote into the same phase.
    setBulletDetail(_BossShotCtrlPhase.at(step.ShotCtrlIndex),
                    step._overrideShotDetail ? step : defaultBossShotEdit.at(step.ShotCtrlIndex));
  }
  _timelineCount = 0;
  // Ends the immunity of an enemy drop. It must come before the switch, where `DropEnemies` may
  // take it away again.
  canTakeDamage = true;
  switch (step._BossShotType) {
    case Type::DropBullet:
      PlayAnimState(kShooting);
      return ShotPhase(step.ShotCtrlIndex);
    case Type::DropEnemies:
      PlayAnimState(kDropping);
      ShotPhase(-1);
      return DropEnemies();
    case Type::DropLazeShot:
      ShotPhase(-1);
      return DropLaze();
    case Type::DropCustomAttack:
      ShotPhase(-1);
      return DropCustomAttack();
    case Type::nullvalue:
      return;
  }
}

void BossController::EndCurrentShot(BossShotType callType) {
  if (isDoneAttack) return;  // it has stopped attacking; what was out reports too late
  // A report counts only if the current step is of its kind, so a laser that reports during a
  // bullet step does not cut that step short. `nullvalue` ends any step.
  if (callType == Type::nullvalue || !_currentShot || _currentShot->_BossShotType == callType) ShotTimeLineChangeShot();
}

void BossController::setBulletDetail(Ref<TrelShotCtrl> shotCtrl, BossShotEdit& edit) {
  // Written back into the step or the noted defaults, so the 6 s stay there for later rounds too.
  if (edit._BulletReleaseTime <= 0) edit._BulletReleaseTime = kDefaultReleaseTime;
  for (ShotInfo& entry : shotCtrl->_ShotList) {
    entry._AfterDelay = edit._ShotDelay;
    // An entry without a shot still gets its delay, which keeps the rhythm of the phase.
    if (!entry._ShotObj) continue;
    entry._ShotObj->_BulletNum = edit._BulletNum;
    entry._ShotObj->_BulletSpeed = edit._BulletSpeed;
    entry._ShotObj->_AutoReleaseTime = edit._BulletReleaseTime;
  }
}

void BossController::DropEnemies() {
  ShotPhase(-1);
  Ref holder = BossContainer::Instance->BossWaves;
  for (const Template& group : _currentShot->miniWays) {
    // Created switched off, so that the group knows its drop point and whom to report to before it
    // comes to life.
    Ref copy = Instantiate(group, {.parent = holder, .inactive = true});
    if (Ref waves = copy->Get<WaveContainManager>()) {
      waves->SetBossParent(DropPos(), {this, [this] { EndCurrentShot(Type::nullvalue); }});
    }
    copy->SetActive(true);
  }
  canTakeDamage = false;  // while its enemies are out
}

void BossController::SkipStep() {
  // In a timeline of one step the next step is the same one, and advancing would call itself
  // without end.
  if (_currentShotList.size() > 1) ShotTimeLineChangeShot();
}

void BossController::DropLaze() {
  if (BossLazes.empty()) return SkipStep();
  PlayAnimState(kSpecial);
  for (Ref laser : BossLazes) {
    // Cleared on every laser, then set on the first alone: if two reported, the timeline would
    // advance twice and skip a step.
    laser->BossParent = nullptr;
    laser->SetActive(true);
    laser->SetData(_currentShot->laze);
    laser->Shot();
  }
  BossLazes.front()->BossParent = {this, [this] { EndCurrentShot(Type::DropLazeShot); }};
  if (_currentShot->laze.OverrideData && BossLazeTween)
    BossLazeTween->duration = _currentShot->laze.AllLazeRotationTime;
}

void BossController::DropCustomAttack() {
  if (!CustomAttack) return SkipStep();
  PlayAnimState(kSpecial);
  CustomAttack->SetBossParent(this);
  CustomAttack->SetData(_currentShot->customAttackData);
  CustomAttack->Shot();
  CustomAttack->SetActive(true);
}

void BossController::TakeDamage(float dame, bool) {
  // After the defeat further hits are dropped, or each would start the flight or the death again.
  if (isDoneAttack || !canTakeDamage) return;
  // One flash at a time: hits during its 0.6 s (three loops of 0.2 s) still cost health but start
  // no new one.
  if (!std::exchange(_inBossTakeDamEffect, true)) {
    BossBody->TweenColor(kRed, 0.2f).Loops(3, Loop::Yoyo).OnComplete({this, &BossController::OnTakeDamDone});
  }
  currentHP -= dame;
  if (currentHP > 0) return;
  // Lasers and the custom attack are objects of their own that `StopFighting` leaves alone, so
  // they are switched off here.
  StopSpecialAttacks();
  DoneMoveAttack();
}

void BossController::StopSpecialAttacks() {
  for (Ref laser : BossLazes) {
    laser->Kill();
    laser->SetActive(false);
  }
  if (CustomAttack) CustomAttack->SetActive(false);
}

void BossController::OnTakeDamDone() {
  _inBossTakeDamEffect = false;
  KillTweens(BossBody);
  BossBody->color = kWhite;
  if (!CrackManager) return;
  float percent = currentHP / HP * 100;
  // Each crack needs less health than the one before: with a `crackStep` of 10, index 0 asks for
  // 50 percent or less, 1 for 40 and 2 for 30. A flash opens one crack at most, even if the damage
  // passed two marks.
  if (percent <= 50 && percent <= 50 - CrackManager->crackStep * static_cast<float>(CrackManager->crackIndex)) {
    CrackManager->ActiveCrack();
  }
}

void BossController::DoneMoveAttack() {
  // Set first: from here on `TakeDamage` and `EndCurrentShot` turn everything away.
  isDoneAttack = true;
  if (_isLastBoss) {
    StopFighting();
    // This routine ends the wave event itself, so the last boss skips both the flight and the
    // watch on its drops.
    Start(DoPlayDeathEffect());
    return;
  }
  MoveEndPath();
  Start(PlayDeadSound());
  // Watched even once it has fled and is switched off: enemies that it dropped may outlive its flight.
  _canCheckAndCallNextWave = true;
  RunFor(this, EndWaveOnceDropsAreGone());
}

Routine BossController::EndWaveOnceDropsAreGone() {
  // `DropEnemies` puts its groups under this holder, so no children means that they are all gone.
  // With nothing dropped the wait is over at once.
  co_await Until([this] { return !_canCheckAndCallNextWave || BossContainer::Instance->BossWaves->ChildCount() == 0; });
  // Clearing the flag as it is read lets the event be ended only once.
  if (std::exchange(_canCheckAndCallNextWave, false) && myCallWaveEvent) myCallWaveEvent->ManualKill();
}

Routine BossController::PlayDeadSound() {
  for (int blast = 0; blast < 5; ++blast) {
    // The wait comes first, so the five blasts sound from 0.1 to 0.5 s after the defeat.
    co_await Seconds(0.1f);
    MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Boss_explosion);
  }
}

void BossController::PlayDeathEffect() { Start(DoPlayDeathEffect()); }

Routine BossController::DoPlayDeathEffect() {
  // Whatever path or shake is still running would fight the move to the centre.
  KillTweens(GetNode());
  TweenMove({0, 1, 0}, 1);
  co_await Seconds(1);

  // An animator left running could go on posing the parts and undo their tumbling.
  if (BossAnim) BossAnim->SetEnabled(false);
  for (Ref part : DeadTransforms) {
    KillTweens(part);
    part->SetParent(this);
    float turnTime = Random::Range(5.0f, 10.0f), fallTime = Random::Range(7.0f, 10.0f);
    part->TweenPose(Pose::Euler, {0, 0, static_cast<float>(Random::Range(-90, 90))}, turnTime);
    // Relative, so each part falls 15 units from where it hangs; the turn above goes to an
    // absolute angle.
    part->TweenMove({0, -15, 0}, fallTime).Relative();
    part->Destroy(fallTime);
  }
  if (!isDead) SimplePool::Spawn(EffectContainer::Instance->Boss_Die_effect, Position());
  GameplayController::Instance->inputManager->ShakeCamOnDam(5, 1, /*disableControl=*/false);
  co_await Seconds(3);

  // About four seconds after the effect began: one to reach the centre and three of falling. The
  // event is ended before the boss, which holds it, is destroyed.
  if (myCallWaveEvent) myCallWaveEvent->ManualKill();
  Destroy();
}
