/*
 * Drives a boss that drifts while idle, takes off to attack and lands again, together with two
 * beam guns and a mine. The idle state counts down and then tells the controller, while the drift
 * runs on as a chain of tweens. The take-off state follows a timetable and opens its guns and
 * patterns in the middle of it. Guns start with Shoot and end with StopShoot, but the flash beams
 * and the landing outlast the attack that began them. Alerts come before beams, and colliders are
 * switched on only while a beam may hurt.
 */
#include "bosses/roster/boss23/boss23.h"

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/roster/roster_parts.h"
#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "level/patterns/trel_base_shot.h"

RECORD(Boss23IdleState, BaseBossState, idleTime, randomIdleTime, idleAnimation, moveMixLeft, moveMixRight, moveMixLayer,
       endValue, startValie, easeTyp, speed, bossCollider, currentIdleTime, randomMove);
RECORD(Boss23TrelShootMutilAnimation, BaseBossShootStateA, idleChangeFly, fly, flyChangeIdle, idle, effect,
       trelBaseShots, listCustomAttackConfigA, timeBetweenAnim, UsingAnimBack, animStart, animEnd);
COMPONENT(Boss23Lazer, BossCustomShoot, spriteRenderer, alearts, timeAppear, target, time, audioShoot, sizes, scaleY,
          randomList, _currentSize, didInit, random);
COMPONENT(Boss23LazerShooting, BossCustomShoot, lineRenderers, alerts, range, audioShoot, _currentSize);
COMPONENT(Boss23MineExplosion, Component, trelBaseShot, skeletonAnimation, FirstAnim, SecondAnim, effect, color,
          _collider);

namespace {

// TakeOff waits this long, and CheckNames holds the clip to it within 0.01 s: a clip of 0.84 s
// passes, one of 0.85 s does not.
constexpr float kTakeOff = 0.833f;  // seconds of the take-off animation, which the timetable assumes

}  // namespace

// Idling.

void Boss23IdleState::CheckNames(const SkeletonCheck& check) const {
  check.Animation(idleAnimation);
  check.Animation(moveMixLeft);
  check.Animation(moveMixRight);
  check.Layer(moveMixLayer);
}

void Boss23IdleState::OnEnter() {
  // The boss can be hit again while it idles, even if its collider was switched off before.
  if (bossCollider && !bossCollider->IsEnabled()) bossCollider->SetEnabled(true);
  // Any earlier move has to end before Leg starts a new one, or two tweens would pull at the same
  // position.
  KillTweens(bossController->GetNode());
  if (!bossController->isClone) Leg(/*left=*/true);  // a clone keeps the place that its partner gives it
  Play(BaseBossFSM::idleAnimLayer, idleAnimation, /*loop=*/true);
  // A positive time from the controller wins. Otherwise idleTime counts, which Leg has by now set
  // to the first leg's travel time, except for a clone. A first leg of 2.4 units at speed 1.2
  // gives 2 s, and a random 0.5 makes it 2.5 s.
  currentIdleTime = bossController->currentIdleTime > 0 ? bossController->currentIdleTime : idleTime;
  currentIdleTime += Random::Range(randomIdleTime.x, randomIdleTime.y);
  disposable = Run(Idle());
}

// Each leg hands over to the next until the boss's moves are killed.
void Boss23IdleState::Leg(bool left) {
  // With the defaults the left band runs from -2 to 0 and the right one from 0 to 2.
  float x = left ? Random::Range(endValue, endValue + 2) : Random::Range(startValie - 2, startValie);
  Play(moveMixLayer, left ? moveMixLeft : moveMixRight, /*loop=*/true);
  Ref boss = bossController;
  randomMove = Vec3(x, Random::Range(0.55f, 4.f), boss->Position().z);
  // Time follows from distance, so long and short legs have the same average speed: 3.6 units at
  // 1.2 take 3 s. The speed must not be zero.
  idleTime = glm::distance(boss->Position(), randomMove) / speed;
  boss->TweenMove(randomMove, idleTime).SetEase(easeTyp).OnComplete({this, [this, left] { Leg(!left); }});
}

Routine Boss23IdleState::Idle() {
  co_await Seconds(currentIdleTime);
  bossController->OnMoveIdleEnd();
}

// Taking off.

void Boss23TrelShootMutilAnimation::CheckNames(const SkeletonCheck& check) const {
  BaseBossShootStateA::CheckNames(check);
  for (const auto* name : {&idleChangeFly, &fly, &flyChangeIdle, &idle}) check.Animation(*name);
  // The two names are needed only with UsingAnimBack, the one case in which TakeOff plays them.
  if (UsingAnimBack) check.Animation(animStart), check.Animation(animEnd);
  if (const Clip* clip = check.skeleton.animations.Find(idleChangeFly)) {
    check.validator.Require(
        std::abs(clip->duration - kTakeOff) < 0.01f,
        fmt::format("\"{}\" lasts {} s, as the take-off's timetable does", idleChangeFly, kTakeOff));
  }
}

void Boss23TrelShootMutilAnimation::StartAttack() {
  // Clears what is left on the attack track, which could cover the take-off played on the idle
  // track. If both are the same track, the take-off replaces it anyway.
  if (attackAnimLayer != BaseBossFSM::idleAnimLayer)
    BossSkeleton()->SetEmptyAnimation(attackAnimLayer, endAttackAnimMix);
  BaseBossShootStateA::StartAttack();
  // The idle state's drift is still running at this point and would carry the boss along.
  KillTweens(bossController->GetNode());
  opening_.End();
  takeOff_.BeginFor(this).Start(TakeOff());
}

// It always plays through to its landing, even once the attack is over.
Routine Boss23TrelShootMutilAnimation::TakeOff() {
  Play(BaseBossFSM::idleAnimLayer, idleChangeFly, /*loop=*/false);
  co_await Seconds(kTakeOff);
  Play(BaseBossFSM::idleAnimLayer, fly, /*loop=*/true);
  co_await Seconds(0.5f);

  if (effect) effect->Play();
  // The guns wait for animStart, but the landing does not: if animStart lasts 0.5 s, 2.5 of the 3
  // s remain for firing.
  float delay = UsingAnimBack ? Play(attackAnimLayer, animStart, /*loop=*/false)->Duration() : 0;
  // A state left before the guns begin leaves them silent.
  if (IsCurrent()) opening_.Begin(scope).After(Seconds(delay), {this, &Boss23TrelShootMutilAnimation::OpenFire});
  co_await Seconds(timeBetweenAnim);

  if (effect) effect->Stop();
  if (UsingAnimBack) Play(attackAnimLayer, animEnd, /*loop=*/false);
  // The callback belongs to this one landing animation, so the idle loop starts when it has played
  // out.
  Play(BaseBossFSM::idleAnimLayer, flyChangeIdle, /*loop=*/false)->onComplete = {
      this, [this] { Play(BaseBossFSM::idleAnimLayer, idle, /*loop=*/true); }};
}

void Boss23TrelShootMutilAnimation::OpenFire() {
  // Asked again, because the state may have been left while animStart played.
  if (!IsCurrent()) return;
  Play(attackAnimLayer, attackAnim, /*loop=*/true);
  // The leading :: picks the free function. The guns fire inside opening_, so ending that scope
  // silences them; the patterns below are started outside it.
  for (const auto& gun : listCustomAttackConfigA) ::Fire(opening_, this, gun);
  for (Ref pattern : trelBaseShots) pattern->Shot();
}

void Boss23TrelShootMutilAnimation::StopAttack() {
  BaseBossShootStateA::StopAttack();
  // Only the guns' scope ends here. takeOff_ is left alone, so that the boss still lands.
  opening_.End();
}

// Twenty beams.

void Boss23Lazer::Validate(Validator& validator) const {
  BossCustomShoot::Validate(validator);
  // Shoot and Open use indices 0 to 19 in both lists. Longer lists are accepted.
  validator.Require(spriteRenderer.size() >= kBeams && alearts.size() >= kBeams, "it needs 20 beams and 20 alerts");
}

void Boss23Lazer::OnFirstFrame() {
  // The boss is looked up while the gun still has its parent, which SetParent(nullptr) takes away
  // below.
  boss_ = roster::BossOf(*this);
  Start(Outlive());
  sizes.clear(), scaleY.clear();
  for (Ref beam : spriteRenderer) {
    // Sizes and scales are taken before any beam opens, since StopShoot puts the beams back to
    // these values.
    sizes.push_back(beam->size);
    scaleY.push_back(Vec2(beam->LocalScale()));
    Arm(beam, false);
  }
  // Set once both lists are full. A StopShoot that comes earlier sees false and does not read
  // them.
  didInit = true;
  SetParent(nullptr);
  // Comes after the detachment, so the gun stands at the world's origin and not at its parent's.
  SetPosition(Vec3(0));
}

// It left its boss to stay put; it ends with it.
Routine Boss23Lazer::Outlive() {
  co_await Until([this] { return roster::BossIsDown(boss_); });
  if (isShooting) StopShoot();
  co_await Until([this] { return !boss_; });
  Destroy();
}

void Boss23Lazer::StartAttack() { Shoot(); }

// A closed beam is flat, and its box goes off with it, so that a sliver at the edge of the view hurts no one.
void Boss23Lazer::Arm(Ref<SpriteRenderer> beam, bool harmful) {
  if (Ref box = beam->Get<Collider>()) box->SetEnabled(harmful);
}

void Boss23Lazer::Shoot() {
  isShooting = true;
  randomList.clear();
  int beams = static_cast<int>(spriteRenderer.size());
  // One beam gets a steep slant and the rest stay nearly upright. If 4 is drawn, beam 4 is even
  // and takes its angle from the range -19 to -12, while the other even beams draw from -2 to 1.
  // Odd beams lean the other way.
  random = Random::Range(0, beams);
  for (int i = 0; i < beams; ++i) {
    bool odd = i % 2 == 1;
    int angle = i == random ? (odd ? Random::Range(13, 20) : Random::Range(-19, -12))
                            : (odd ? Random::Range(0, 3) : Random::Range(-2, 1));
    randomList.push_back(static_cast<float>(angle));
  }
  for (int i = 0; i < kBeams; ++i) {
    alearts[i]->SetActive(true);
    // The alert takes the angle that Open will later give the beam, so the warning shows the true
    // line.
    alearts[i]->SetLocalEuler(Vec3(0, 0, randomList[i]));
  }
  firing_.Begin(this).Start(Sequence());
}

// Each beam opens 1.7 s after its turn, unless the volley is stopped first.
Routine Boss23Lazer::Sequence() {
  for (int tick = 1; tick <= kBeams; ++tick) {
    co_await Seconds(timeAppear);
    // Started as a task of its own, so that the waits overlap; awaited here, each would hold up
    // the next beam. The remainder puts beam 1 first and beam 0 last. With 0.2 s between turns,
    // beam 1 opens at 1.9 s and beam 0 at 5.7 s.
    Task::Current().Start(OpenLater(tick % kBeams));
  }
  // As long as the last opening's own wait, so the sequence does not finish ahead of it.
  co_await Seconds(1.7f);
}

Routine Boss23Lazer::OpenLater(int beam) {
  co_await Seconds(1.7f);
  Open(beam);
}

void Boss23Lazer::Open(int beam) {
  roster::PlayShot(audioShoot);
  Ref sprite = spriteRenderer.at(beam);
  sprite->SetLocalEuler(Vec3(0, 0, randomList.at(beam)));
  alearts.at(beam)->SetActive(false);
  Arm(sprite, true);
  // The update copies the tweened value to this beam's local y scale and leaves its x as it is.
  // The tween belongs to this gun, so KillTweens(this) can end it halfway.
  TweenField(this, _currentSize, target, time)
      .OnUpdate({this, [this, sprite] { sprite->SetLocalScale(Vec3(sprite->LocalScale().x, _currentSize, 1)); }})
      .OnComplete({this, [this] { _currentSize = 0; }});
}

void Boss23Lazer::StopShoot() {
  isShooting = false;
  if (randomList.size() > 1) randomList.clear();
  // Must come before the scales are restored, or a beam still opening would overwrite its own.
  KillTweens(this);
  for (int beam = 0; beam < std::ssize(spriteRenderer); ++beam) {
    Ref sprite = spriteRenderer[beam];
    if (didInit) sprite->size = sizes.at(beam);
    sprite->SetEuler(Vec3(0));
    if (didInit) sprite->SetLocalScale(Vec3(scaleY[beam].x, scaleY[beam].y, 1));
    // There may be fewer alerts than beams, so the index is tested.
    if (beam < std::ssize(alearts)) alearts[beam]->SetActive(false);
    Arm(sprite, false);
  }
  // Openings still waiting must end with the volley: randomList is empty by now, and at() in Open
  // would throw.
  firing_.End();
}

// Flash beams.

void Boss23LazerShooting::Validate(Validator& validator) const {
  BossCustomShoot::Validate(validator);
  validator.Require(alerts.size() >= lineRenderers.size() && range.size() >= lineRenderers.size(),
                    "each flash beam needs its alert and its range");
  // Arm switches each box without testing that it exists.
  for (Ref beam : lineRenderers) validator.Require(bool(beam->Get<BoxCollider>()), "each flash beam carries its box");
}

void Boss23LazerShooting::OnCreate() {
  // The configured widths have to be saved before Widen brings the lines to zero, since each later
  // width is a multiple of them.
  for (Ref beam : lineRenderers) widths_.push_back(beam->line.width);
  Widen(0, 0);
}

void Boss23LazerShooting::Arm(bool harmful) const {
  for (Ref beam : lineRenderers) beam->Get<BoxCollider>()->SetEnabled(harmful);
}

// One factor drives all the beams: at 0.7, a beam 0.5 wide is drawn 0.35 wide. The caller may
// await the returned tween.
Tween Boss23LazerShooting::Widen(float to, float seconds) {
  return TweenField(this, _currentSize, to, seconds)
      .SetEase(Ease::Linear)
      .OnUpdate({this, [this] {
                   for (int beam = 0; beam < std::ssize(lineRenderers); ++beam) {
                     lineRenderers[beam]->line.width = widths_[beam] * _currentSize;
                   }
                 }});
}

void Boss23LazerShooting::Shoot() {
  for (int beam = 0; beam < std::ssize(lineRenderers); ++beam) {
    float angle = Random::Range(range[beam].x, range[beam].y);
    alerts[beam]->SetActive(true);
    alerts[beam]->SetLocalEuler(Vec3(0, 0, angle));
    // Alert and beam share one angle, so the beam appears exactly where the warning stood.
    lineRenderers[beam]->SetLocalEuler(Vec3(0, 0, angle));
  }
  isShooting = true;
  Start(Burn());
}

// Its course is fixed, whatever the attack does: seen from 0.8 s, harmful from 1.4 s to 7.3 s.
Routine Boss23LazerShooting::Burn() {
  co_await Seconds(0.8f);
  if (Ref music = MusicManager::Instance(); music && audioShoot) music->PlayLoopOnShotSource(audioShoot, 1);
  for (Ref alert : alerts) alert->SetActive(false);
  for (Ref beam : lineRenderers) beam->SetActive(true);
  co_await Widen(0.7f, 0.6f).Finished();
  // The boxes go on only after the 0.6 s of widening, and stay on while the beams narrow again.
  Arm(true);
  // Counted from 1.4 s, this reaches 6.3 s; narrowing takes one second more and ends at 7.3 s.
  co_await Seconds(6.3f - 1.4f);
  if (Ref music = MusicManager::Instance()) music->StopLoopOnShotSource(1);
  co_await Widen(0, 1).Finished();
  PutOut();
}

// Serves both the natural end and the early one. With isShooting cleared, a later StopShoot does
// nothing.
void Boss23LazerShooting::PutOut() {
  Arm(false);
  for (Ref beam : lineRenderers) beam->SetActive(false);
  for (Ref alert : alerts) alert->SetActive(false);
  isShooting = false;
}

// An attack that ends leaves the beams to their course; only a fallen boss puts them out early.
void Boss23LazerShooting::StopShoot() {
  if (!isShooting || !roster::BossIsDown(roster::BossOf(*this))) return;
  // Burn has to stop before PutOut, or it would go on to show and arm the beams again. It also
  // never reaches its own stop of the looped sound, so that is done here.
  StopRoutines();
  KillTweens(this);
  if (Ref music = MusicManager::Instance()) music->StopLoopOnShotSource(1);
  PutOut();
}

// The mine.

void Boss23MineExplosion::Validate(Validator& validator) const {
  SkeletonCheck{*skeletonAnimation->data, validator}.Animations({FirstAnim, SecondAnim});
}

void Boss23MineExplosion::OnEnable() {
  // A mine from the pool still has the collider off and the tint on from its last burst, so both
  // are reset.
  _collider->SetEnabled(true);
  skeletonAnimation->color = kWhite;
  Start(Arm());
}

// If FirstAnim lasts 1 s, it starts at 2.5 s, SecondAnim follows at 3.5 s, the pattern fires at
// 5.7 s and the mine is gone at 7.5 s.
Routine Boss23MineExplosion::Arm() {
  co_await Seconds(2.5f);
  Ref arming = skeletonAnimation->SetAnimation(0, FirstAnim, /*loop=*/false);
  co_await Seconds(arming->Duration());
  skeletonAnimation->SetAnimation(0, SecondAnim, /*loop=*/true);

  co_await Seconds(2);
  // Touching the mine stops counting 0.2 s before the burst, while it changes colour.
  _collider->SetEnabled(false);
  hurtTweener = TweenField(skeletonAnimation, skeletonAnimation->color, color, 0.2f).OnComplete({this, [this] {
                                                                                                   trelBaseShot->Shot();
                                                                                                   if (effect)
                                                                                                     effect->Play();
                                                                                                 }});
  // Runs from the start of the colour change, which leaves the pattern 1.8 s.
  co_await Seconds(2);
  // The pattern is halted before the mine goes back to the pool, so that it does not carry on from
  // there.
  trelBaseShot->StopRoutines();
  SimplePool::Despawn(this);
}

void Boss23MineExplosion::OnDisable() {
  // Replaces the SecondAnim loop, which would otherwise still show during the first 2.5 s of the
  // mine's next use. The skeleton may already be gone when the mine is torn down.
  if (skeletonAnimation) skeletonAnimation->SetAnimation(0, FirstAnim, /*loop=*/false);
}
