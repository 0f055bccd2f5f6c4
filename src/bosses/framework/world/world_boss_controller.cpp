/*
 * Drives a world boss that fires on two levels at once: phases of normal attacks, drawn at random
 * and replaced when their time is up, and larger actions played one after another with an idle
 * move between them. `OnReadyFight` starts both, and `HandleAction` carries an action from its
 * opening animation to its end, then leads through the idle move to the next. An action may
 * silence the normal fire or keep it going. Both levels watch `IsRacing`, and `GameEndWork` stops
 * them and destroys their guns before the base class settles the score.
 */
#include "bosses/framework/world/world_boss_controller.h"

#include "bosses/framework/states/base_boss_state.h"
#include "level/patterns/trel_base_shot.h"

FIELDS(WorldBossController::WorldBossAttackConfig, _config, _bossShot, customShoot, gojAlertRay, efxPreShooting,
       efxShooting);
FIELDS(WorldBossController::NormalAttackConfig, _config, _bossShot, anim);
FIELDS(WorldBossController::NormalAttackPhase, time, normalAttackController);
FIELDS(WorldBossController::WorldBossAction, actionTime, movePath, playAnimPreAttack, animPreAttackIndex,
       playAnimEndAttack, animEndAttackIndex, playSoundPerShoot, soundKey, alertTime, stopMoveOnStartShootingTime,
       normalShootInAction, normalShootOnActionEnd, bossAttackController);
COMPONENT(WorldBossController, BaseWorldBossController, bossSound, bossAnimations, startActionIndex, idleTime,
          listNormalAttackPhase, listWorldBossAction, preAttackAnimLayer, endAttackAnimLayer);

void WorldBossController::WorldBossAttackConfig::OnShotBullet() const {
  if (efxShooting) efxShooting->Play();
}

void WorldBossController::NormalAttackConfig::OnShotBullet() const {
  if (anim) anim->Restart();
}

void WorldBossController::Validate(Validator& validator) const {
  BaseWorldBossController::Validate(validator);
  validator.Require(!listWorldBossAction.empty(), "it needs an action, or its race never begins");
  // `StartNormalAttackPhase` starts a clock only for a positive time, so a phase without one would
  // not hand over to the next.
  for (const NormalAttackPhase& phase : listNormalAttackPhase) {
    validator.Require(phase.time > 0, "a phase of normal attacks needs a time");
  }
  if (!skeletonAnimation || !skeletonAnimation->data) return;
  SkeletonCheck check{*skeletonAnimation->data, validator};
  auto animation = [&](int index) {
    if (validator.Require(index >= 0 && index < std::ssize(bossAnimations), fmt::format("no animation {}", index))) {
      check.Animation(bossAnimations[index]);
    }
  };
  check.Layer(preAttackAnimLayer);
  check.Layer(endAttackAnimLayer);
  // Indices are checked only where the action plays that animation, so an unused index may hold
  // any value.
  for (const WorldBossAction& action : listWorldBossAction) {
    if (action.playAnimPreAttack) animation(action.animPreAttackIndex);
    if (action.playAnimEndAttack) animation(action.animEndAttackIndex);
  }
}

void WorldBossController::OnReadyFight() {
  if (listWorldBossAction.empty()) return;
  // A start index past the end falls back to the first action: 5 in a list of 3 gives 0.
  int first = startActionIndex < std::ssize(listWorldBossAction) ? startActionIndex : 0;
  BaseWorldBossController::OnReadyFight();
  ChangeRandomNormalAttackPhase();
  BossMoveIdle(2, {this, [this, first] { StartAction(first); }});
}

void WorldBossController::ChangeRandomNormalAttackPhase() {
  if (listNormalAttackPhase.empty()) return;
  // The draw covers the whole list, so the phase that just ran can come up again.
  StartNormalAttackPhase(&listNormalAttackPhase[Random::Range(0, static_cast<int>(listNormalAttackPhase.size()))]);
}

void WorldBossController::StartNormalAttackPhase(const NormalAttackPhase* phase) {
  // The old phase's clock and guns stop before the new ones start. A null phase therefore just
  // ends the normal fire.
  StopCurrentNormalAttackPhase();
  if (!phase) return;
  isNormalAttack = true;
  currentNormalAttackPhase = phase;
  _currentNormalAttackTime = phase->time;
  if (_currentNormalAttackTime > 0) phaseClock_ = Start(NextPhaseAfterThis());
  for (const NormalAttackConfig& config : phase->normalAttackController) {
    Ref gun = config._bossShot;
    if (!gun) {
      Log::Error("{}: Init shot with null", Path());
      continue;
    }
    // The callback holds a reference to `config` inside `listNormalAttackPhase`, so that list must
    // not be resized while its guns can fire. Callback and config are both set before the gun
    // starts.
    gun->_baseShot->onShotBullet = {gun, [this, &config] {
                                      config.OnShotBullet();
                                      bossSound->PlaySoundEfx(WorldBossSound::SoundKey::NormalShoot, /*isLoop=*/false);
                                    }};
    gun->SetConfig(config._config);
    gun->StartShot();
  }
}

Routine WorldBossController::NextPhaseAfterThis() {
  co_await CountDown(_currentNormalAttackTime);
  if (IsRacing()) ChangeRandomNormalAttackPhase();
}

void WorldBossController::StopCurrentNormalAttackPhase() {
  // Without a running phase this does nothing, so `currentNormalAttackPhase` is read only after a
  // phase has set it.
  if (!std::exchange(isNormalAttack, false)) return;
  _currentNormalAttackTime = 0;
  phaseClock_.Stop();
  for (const NormalAttackConfig& config : currentNormalAttackPhase->normalAttackController) {
    if (config._bossShot) config._bossShot->StopShotRoutine();
  }
}

void WorldBossController::StartRandomAction() {
  StartAction(Random::IndexBesides(static_cast<int>(listWorldBossAction.size()), currentActionIndex));
}

void WorldBossController::StartAction(int actionIndex) {
  if (actionIndex < 0 || actionIndex >= std::ssize(listWorldBossAction)) return;
  currentActionIndex = actionIndex;
  currentAction = &listWorldBossAction[actionIndex];
  // Copied into a member because it is counted down there, and because `StopLastAction` ends the
  // wait by zeroing it.
  currentActionTime = currentAction->actionTime;
  Start(HandleAction());
}

// Counts the caller's own variable, so setting that to 0 from elsewhere ends the wait. It also
// ends when the race does, and a time of 0 returns without waiting a frame.
Routine WorldBossController::Countdown(float& seconds) {
  while (IsRacing() && seconds > 0) {
    seconds -= Time::Delta();
    co_await NextFrame();
  }
}

Routine WorldBossController::HandleAction() {
  const WorldBossAction& action = *currentAction;
  auto keepNormalFire = [this](bool keep) {
    if (!keep) return StopCurrentNormalAttackPhase();
    // A phase that is already running goes on undisturbed; a new one is drawn only if none is.
    if (!isNormalAttack) ChangeRandomNormalAttackPhase();
  };
  keepNormalFire(action.normalShootInAction);
  // The path is prepared but held still through the opening animation, the alert and the standing
  // time.
  FlyPath(action.movePath, /*eased=*/true, /*looped=*/true).Pause();

  if (action.playAnimPreAttack) {
    skeletonAnimation->SetAnimation(preAttackAnimLayer, bossAnimations.at(action.animPreAttackIndex), /*loop=*/false);
    // The completed animation is matched by name, so one finishing on another layer does not let
    // the attack begin early.
    co_await HearWhile(
        preAttackCompleted, animationCompleted,
        [this](Ref<TrackEntry> entry) {
          return IsRacing() && currentAction && currentAction->playAnimPreAttack &&
                 entry->name == bossAnimations.at(currentAction->animPreAttackIndex);
        },
        [this] { return IsRacing(); }, this);
  }
  if (IsRacing() && action.alertTime > 0) {
    auto alarm = [&](bool on) {
      for (const WorldBossAttackConfig& gun : action.bossAttackController) {
        if (gun.gojAlertRay) gun.gojAlertRay->SetActive(on);
        if (gun.efxPreShooting) on ? gun.efxPreShooting->Play() : gun.efxPreShooting->Stop();
      }
    };
    alarm(true);
    bossSound->PlaySoundEfx(WorldBossSound::SoundKey::Alert, /*isLoop=*/true);
    // A copy, since `Countdown` uses up its argument and the action needs its full alert time when
    // it is played again.
    float alertLeft = action.alertTime;
    co_await Countdown(alertLeft);
    bossSound->StopSound();
    alarm(false);
  }
  // If the race has ended by now, both countdowns below return at once and `StopSound` ends this
  // loop.
  if (!action.playSoundPerShoot) bossSound->PlaySoundEfx(action.soundKey, /*isLoop=*/true);
  if (IsRacing()) {
    for (const WorldBossAttackConfig& gun : action.bossAttackController) StartGun(gun, action);
  }
  // The standing time comes on top of the action time while the guns already fire: 2 seconds
  // standing and an `actionTime` of 6 make 8 seconds of fire, the last 6 on the move.
  float standLeft = action.stopMoveOnStartShootingTime;
  co_await Countdown(standLeft);
  moveTweener.Play();
  co_await Countdown(currentActionTime);

  bossSound->StopSound();
  // Once the race is over, `GameEndWork` does the stopping. Going on would start an idle move and
  // another action while the boss flies away.
  if (!IsRacing()) co_return;
  StopLastAction();
  keepNormalFire(action.normalShootOnActionEnd);
  BossMoveIdle(idleTime, {this, &WorldBossController::StartRandomAction});
}

void WorldBossController::StartGun(const WorldBossAttackConfig& gun, const WorldBossAction& action) {
  if (gun.efxShooting) gun.efxShooting->Play();
  // A custom shot takes precedence over `_bossShot`, and `StopLastAction` makes the same choice,
  // so the two have to change together.
  if (gun.customShoot) return gun.customShoot->Shoot();
  Ref shot = gun._bossShot;
  if (!shot) return;
  // `gun` and `action` are references into `listWorldBossAction`, which must keep its elements in
  // place while the gun can fire.
  shot->_baseShot->onShotBullet = {shot, [this, &gun, &action] {
                                     gun.OnShotBullet();
                                     if (action.playSoundPerShoot)
                                       bossSound->PlaySoundEfx(action.soundKey, /*isLoop=*/false);
                                   }};
  shot->SetConfig(gun._config);
  shot->setParentBoss(this);
  shot->StartShotRoutine();
}

void WorldBossController::StopLastAction() {
  currentActionTime = 0;
  if (!currentAction) return;
  for (const WorldBossAttackConfig& gun : currentAction->bossAttackController) {
    if (gun.efxShooting) gun.efxShooting->Stop();
    if (gun.customShoot) {
      gun.customShoot->StopShoot();
    } else if (gun._bossShot) {
      gun._bossShot->StopShotRoutine();
    }
  }
  if (currentAction->playAnimEndAttack) {
    skeletonAnimation->SetAnimation(endAttackAnimLayer, bossAnimations.at(currentAction->animEndAttackIndex),
                                    /*loop=*/false);
  }
}

void WorldBossController::OnAnimationComplete(Ref<TrackEntry> entry) {
  BaseWorldBossController::OnAnimationComplete(entry);
  // A finished end animation would hold its last pose over the idle below it.
  bool ended = currentAction && currentAction->playAnimEndAttack &&
               entry->name == bossAnimations.at(currentAction->animEndAttackIndex);
  // An end animation on the idle layer itself is left alone, since emptying that track would clear
  // the layer that the idle plays on.
  if (ended && entry->track != idleAnimLayer) skeletonAnimation->SetEmptyAnimation(entry->track, 0.3f);
}

// It flies away at once, in game time.
void WorldBossController::OnBossTimeEnd() {
  GameEndWork();
  RunAway(runAwayPath.moveTime);
}

void WorldBossController::GameEndWork() {
  // Both stops still use the guns, so they come before the guns are destroyed.
  StopLastAction();
  StopCurrentNormalAttackPhase();
  if (bossSound) bossSound->StopSound();
  auto takeAway = [](Ref<BossShotController> gun) {
    if (!gun) return;
    // The callback refers to this boss and its lists, so it is dropped before the gun goes.
    gun->_baseShot->onShotBullet = nullptr;
    gun->Destroy();
  };
  for (const NormalAttackPhase& phase : listNormalAttackPhase) {
    for (const NormalAttackConfig& config : phase.normalAttackController) takeAway(config._bossShot);
  }
  for (const WorldBossAction& action : listWorldBossAction) {
    for (const WorldBossAttackConfig& gun : action.bossAttackController) takeAway(gun._bossShot);
  }
  BaseWorldBossController::GameEndWork();
}
