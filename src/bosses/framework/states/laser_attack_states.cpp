/*
 * Runs beam and laser attacks on a timetable: a warning or delay, the firing, then idle. Each
 * `OnEnter` registers its cleanup with `Hold` and starts a routine that fires and later hands over
 * to idle, so an attack cut short switches its beams off the same way as one that runs its course.
 * Times that are counted down are copied from the settings on each entry, which leaves the
 * settings whole for the next use.
 */
#include "bosses/framework/states/laser_attack_states.h"

#include "bosses/framework/base_boss_fsm.h"
#include "enemies/beams/beam_custom_shoot.h"

RECORD(BossLightningBeamAttack, BaseBossAttackState, standOnAttack, attackTime, randomPos, listTargetBeam);
RECORD(BossLazerAttack, BaseBossAttackState, totalAttackTime, delayLazer, delayMoveOnStartLazer, movePath,
       lazerConfigs);
RECORD(BossLazerAttackExtend, BossLazerAttack, listTrelAttackConfig);
RECORD(BossMutilLaserAttack, BaseBossAttackState, lazer, lazerEffect, alertMid, timeTurnOffEffect);

void BossLightningBeamAttack::Validate(Validator& validator) const {
  validator.Require(attackTime > 0, "attackTime must be above 0, or it never ends");
  validator.Require(!listTargetBeam.empty(), "it needs a target beam");
}

void BossLightningBeamAttack::OnEnter() {
  _currentAttackTime = attackTime;
  // The moves are ended and not paused, so nothing resumes them when the attack is over; the next
  // move has to be started anew.
  if (standOnAttack && !bossController->isClone) KillTweens(bossController->GetNode());
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  StartAttack();
  Hold([this] { StopAttack(); });
  if (_currentAttackTime > 0) Run(Clock());
}

Routine BossLightningBeamAttack::Clock() {
  co_await CountDown(_currentAttackTime);
  EndState();
}

void BossLightningBeamAttack::StartAttack() {
  // The position is drawn inside the loop, so each beam gets its own.
  for (Ref beam : listTargetBeam) beam->Shoot(randomPos.GetRandomPos(), nullptr);
}

void BossLightningBeamAttack::StopAttack() {
  for (Ref beam : listTargetBeam) beam->StopShoot();
}

void BossLightningBeamAttack::EndState() { GoIdle(overideIdleTime); }

void BossLazerAttack::Validate(Validator& validator) const {
  // The delay is part of the total: 5 s with a delay of 1 s leaves 4 s of laser.
  validator.Require(totalAttackTime > delayLazer, "totalAttackTime must outlast delayLazer, or no laser fires");
  validator.Require(!lazerConfigs.empty(), "it needs a laser");
}

void BossLazerAttack::OnEnter() {
  if (lazerConfigs.empty()) return;
  currentAttackTime = totalAttackTime;
  // The count runs on this copy, because `Attack` still needs the full `delayLazer` afterwards.
  currentDelayLazer = delayLazer;
  for (const auto& config : lazerConfigs) {
    if (config.efxShooting) config.efxShooting->Play();
  }
  // The sweep goes on into the idle that follows; the next move takes its place.
  Hold([this] {
    for (const auto& config : lazerConfigs) {
      if (config.efxShooting) config.efxShooting->Stop();
      config.customShoot->StopShoot();
    }
  });
  if (bossController->isClone) {
    Run(CloneAttack());
  } else {
    // The boss stands still through the warning; `Attack` sets it moving again if there is a path.
    KillTweens(bossController->GetNode());
    Run(Attack());
  }
  Play(attackAnimLayer, attackAnim, /*loop=*/true, animSpeed);
}

Routine BossLazerAttack::Attack() {
  co_await CountDown(currentDelayLazer);
  if (!movePath.path.empty()) bossController->Drift(movePath).Delay(delayMoveOnStartLazer);
  FireLazers();
  // Takes off the time that really passed, with any overshoot of the last frame. For a total of 5
  // and a delay of 1, a count that ends at -0.02 leaves 5 - 1.02 = 3.98 s.
  currentAttackTime -= delayLazer - currentDelayLazer;  // the warning's time
  co_await CountDown(currentAttackTime);
  GoIdle(overideIdleTime);
}

Routine BossLazerAttack::CloneAttack() {
  // A clone is not moved from here, for its partner's boss places it; it keeps only the timing, so
  // that its lasers match in length.
  float delay = currentDelayLazer, total = currentAttackTime;
  co_await Seconds(delay);
  FireLazers();
  co_await Seconds(total - delay);
  bossController->BossMoveIdle(nullptr, 0);
}

void BossLazerAttack::FireLazers() const {
  for (const auto& config : lazerConfigs) config.customShoot->Shoot();
}

void BossLazerAttackExtend::OnEnter() {
  BossLazerAttack::OnEnter();
  // These start on entry, alongside the warning, and do not wait for the lasers' delay.
  for (const auto& config : listTrelAttackConfig) config.Start(bossController);
  Hold([this] {
    for (const auto& config : listTrelAttackConfig) config.Stop();
  });
}

void BossMutilLaserAttack::Validate(Validator& validator) const {
  validator.Require(!lazer.empty() && !lazerEffect.empty(), "it needs a laser and its effect");
  // `HideAll` runs only as an attack ends, so whatever is visible at the start would stay so until
  // then.
  validator.Require(!alertMid->IsActiveSelf(), "the warning starts hidden");
  for (Ref node : lazer) validator.Require(!node->IsActiveSelf(), "the lasers start switched off");
}

void BossMutilLaserAttack::OnEnter() {
  Play(attackAnimLayer, attackAnim, /*loop=*/true, animSpeed);
  // Covers a state left halfway, when the routine does not reach its own `HideAll`; after a full
  // run it hides the same nodes again, which changes nothing.
  Hold([this] { HideAll(); });
  Run(Attack());
}

// Leaving the state ends the routine, so that a laser never comes on for a boss that has moved on.
Routine BossMutilLaserAttack::Attack() {
  // The warning stands for 1 s, the laser for `timeTurnOffEffect`, and a pause of 1 s follows:
  // with 3 s for the laser the attack takes 5 s. Only the first laser and effect are used, though
  // `HideAll` covers the whole lists.
  alertMid->SetActive(true);
  lazerEffect[0]->SetActive(true);
  co_await Seconds(1);

  lazer[0]->SetActive(true);
  alertMid->SetActive(false);
  co_await Seconds(timeTurnOffEffect);

  lazer[0]->SetActive(false);
  lazerEffect[0]->SetActive(false);
  co_await Seconds(1);

  HideAll();
  GoIdle(overideIdleTime);
}

void BossMutilLaserAttack::HideAll() const {
  alertMid->SetActive(false);
  for (Ref node : lazer) node->SetActive(false);
  for (Ref node : lazerEffect) node->SetActive(false);
}
