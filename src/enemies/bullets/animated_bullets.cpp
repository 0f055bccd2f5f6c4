/*
 * Moves skeleton-driven bullets from stage to stage, with finished animations and timed routines
 * each starting the next step. The tentacle is a state machine: SetState does the work of entering
 * a state, while completions and the hold timer choose the one that follows. The egg is tweened
 * down instead of flying, cracks after a countdown and gives way to a pooled enemy. The other two
 * are components beside a bullet, which play their animations first and launch it only at the end.
 */
#include "enemies/bullets/animated_bullets.h"

#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "enemies/base_enemy.h"
#include "level/flow/gameplay_controller.h"
#include "level/waves/enemies_contain.h"
#include "player/ship/player_container.h"

COMPONENT(TentacleBullet, BaseBulletCustom, attackTime, animAppearSpeed, animAttackSpeed, skeletonAnimation, appear,
          attack, keepAttack, despawn, boxSizeYTweenValue, boxCollider2D);
COMPONENT(BulletEgg, BaseBulletCustom, skeletonAnimation, animFly, animBreak, moveSpeed, hatChingTime, prefabEnemy_BR2,
          enemyMultiHP, percentChasePlayer, offsetY);
COMPONENT(CockBullet, Component, _animView, first, second, bulletSpeed, onlyPlayAnimation, baseBulletCustom, timer,
          collider2D, audioShoot);
COMPONENT(BubbleBall, Component, _view, stateFirst, stateSecond, baseBulletCustom, audioShoot);

namespace {

/// A pod's or a bubble's launch, which is silent where there is no sound.
void Launch(Ref<BaseBulletCustom> bullet, float speed, Vec3 direction, const Optional<AudioClip>& clip) {
  // The speed must be in place first, because Shoot multiplies the direction by it at once.
  bullet->startSpeed = speed;
  bullet->Shoot(direction);
  if (Ref music = MusicManager::Instance(); clip && music) music->PlayOneShot(clip, MusicManager::SourceAudio::Shot);
}

/// Plays `first` once from the start, then `second` over and over.
Routine PlayThenLoop(Ref<Skeleton> skeleton, std::string first, std::string second) {
  // This routine outlives the call that starts it, so it holds its own copies of the two names.
  skeleton->Reset();
  skeleton->SetAnimation(0, first, false);
  // Other animations may complete on this skeleton too, so only the end of `first` lets the loop
  // begin.
  co_await Next(skeleton->onComplete, [&first](Ref<TrackEntry> entry) { return entry->name == first; });
  skeleton->SetAnimation(0, second, true);
}

void RequireAnimations(const Ref<Skeleton>& skeleton, std::initializer_list<const std::string*> names,
                       Validator& validator) {
  // With no skeleton there are no names to look up, and going on would dereference null.
  if (!skeleton || !skeleton->data) return;
  for (const std::string* name : names) {
    validator.Require(skeleton->data->HasAnimation(*name), fmt::format("its skeleton has no animation \"{}\"", *name));
  }
}

float LengthOf(const Ref<Skeleton>& skeleton, const std::string& name) {
  // The length is that of the clip at normal speed, so a caller that plays it faster must divide.
  // An unknown name gives 0.
  const Clip* clip = skeleton->data->animations.Find(name);
  return clip ? clip->duration : 0;
}

}  // namespace

void TentacleBullet::Validate(Validator& validator) const {
  BaseBulletCustom::Validate(validator);
  RequireAnimations(skeletonAnimation, {&appear, &attack, &keepAttack, &despawn}, validator);
}

void TentacleBullet::OnFirstFrame() {
  skeletonAnimation->onComplete.Add({this, &TentacleBullet::OnAnimationComplete});
  SetState(AttackState::Appear);
}

void TentacleBullet::Shoot(Vec3 direct) {
  BaseBulletCustom::Shoot(direct);
  // A tentacle from the pool still has the state in which its last life ended, so each shot begins
  // again at the rise.
  SetState(AttackState::Appear);
}

void TentacleBullet::SetState(AttackState state) {
  currentState = state;
  // Any change of state ends the hold, or an old timer could send a restarted tentacle into
  // Despawn.
  keeping_.Stop();
  const Vec2& heights = boxSizeYTweenValue;
  switch (state) {
    case AttackState::Appear:
      // A resize still running would overwrite the low height set below.
      resizeTween.Kill();
      boxCollider2D->SetEnabled(false);
      SetHeight(heights.x);
      skeletonAnimation->SetAnimation(0, appear, false)->speed = animAppearSpeed;
      break;
    case AttackState::Attack:
      boxCollider2D->SetEnabled(true);
      skeletonAnimation->SetAnimation(0, attack, false)->speed = animAttackSpeed;
      // The trigger grows for just as long as the lash plays: a clip of 1 s at speed 2 takes it
      // from 0.1 to 1 in 0.5 s.
      Resize(heights.x, heights.y, LengthOf(skeletonAnimation, attack) / animAttackSpeed);
      break;
    case AttackState::KeepAttack:
      currentAttackTime = attackTime;
      skeletonAnimation->SetAnimation(0, keepAttack, true);
      keeping_ = Start(KeepAttacking());
      break;
    case AttackState::Despawn:
      skeletonAnimation->SetAnimation(0, despawn, false);
      // The trigger shrinks but still touches things while the tentacle sinks; OnAnimationComplete
      // turns it off at the end.
      Resize(heights.y, heights.x, LengthOf(skeletonAnimation, despawn));
      break;
    case AttackState::None:
      break;
  }
}

void TentacleBullet::SetHeight(float height) {
  boxCollider2D->SetSize({boxCollider2D->Size().x, height});
  // Half the height as offset keeps the bottom edge at the root: a height of 1 spans 0 to 1, and
  // one of 0.1 spans 0 to 0.1.
  boxCollider2D->SetOffset({boxCollider2D->Offset().x, height / 2});
}

void TentacleBullet::Resize(float from, float to, float seconds) {
  resizeTween.Kill();
  // Set before the tween is made, since the tween reads its start from the box's size.
  SetHeight(from);
  resizeTween =
      TweenValue<float>(
          this, [this] { return boxCollider2D->Size().y; }, [this](float height) { SetHeight(height); }, to, seconds)
          .SetEase(Ease::Linear);
}

Routine TentacleBullet::KeepAttacking() {
  co_await CountDown(currentAttackTime);
  SetState(AttackState::Despawn);
}

void TentacleBullet::OnAnimationComplete(Ref<TrackEntry> entry) {
  // Both the state and the name must match, so a late completion from an earlier stage moves
  // nothing on. KeepAttack has no branch, because its animation loops and its timer ends it.
  if (currentState == AttackState::Appear && entry->name == appear) {
    SetState(AttackState::Attack);
  } else if (currentState == AttackState::Attack && entry->name == attack) {
    SetState(AttackState::KeepAttack);
  } else if (currentState == AttackState::Despawn && entry->name == despawn) {
    boxCollider2D->SetEnabled(false);
    // Passed as culling, so no hit effect shows and it goes back to the pool even if
    // despawnOnTrigger is false.
    Despawn(true);
  }
}

void BulletEgg::Validate(Validator& validator) const {
  BaseBulletCustom::Validate(validator);
  RequireAnimations(skeletonAnimation, {&animFly, &animBreak}, validator);
  // Hatch picks at random from this list, so it must hold at least one enemy.
  validator.Require(!prefabEnemy_BR2.empty(), "an egg needs an enemy in prefabEnemy_BR2 to hatch");
  // Shoot divides by this to get the time of the fall.
  validator.Require(moveSpeed > 0, "an egg needs a moveSpeed");
}

void BulletEgg::OnFirstFrame() { skeletonAnimation->onComplete.Add({this, &BulletEgg::OnAnimationComplete}); }

// It has no velocity: it eases down to its nest, a little above the bottom of the view.
void BulletEgg::Shoot(Vec3) {
  skeletonAnimation->SetAnimation(0, animFly, true);
  float height = Position().y;
  // Takes the view as centred on height 0. In a view 10 high with offsetY 2 the nest is at 2 - 5 =
  // -3; from a height of 3 at speed 2 the fall lasts 3 s, and with hatChingTime 1 the egg cracks
  // after 4 s.
  float nest = offsetY - Camera::View().Size().y / 2;
  // An egg fired at or below the nest still sinks half a unit, which keeps the duration above 0.
  if (height <= nest) nest = height - 0.5f;
  float seconds = (height - nest) / moveSpeed;
  KillTweens(GetNode());
  TweenAxis(Pose::Position, Axis::Y, nest, seconds).SetEase(Ease::OutSine);
  hatching_ = seconds + hatChingTime;
  if (hatching_ > 0) Start(Crack());
}

Routine BulletEgg::Crack() {
  co_await CountDown(hatching_);
  skeletonAnimation->SetAnimation(0, animBreak, false);
}

void BulletEgg::OnAnimationComplete(Ref<TrackEntry> entry) {
  // An egg that went back to the pool while it was cracking must not hatch.
  if (entry->name == animBreak && IsActive()) Hatch();
}

namespace {

/// Over and over, a second's rest and a flight of a unit a second, now and then at the ship.
void Roam(Ref<BaseEnemy> hatchling, int percentChasePlayer) {
  // In a view 6 by 10 the goal lies between -2.5 and 2.5 across, and between -4.5 and 5 in height.
  Vec2 half = Camera::View().Size() / 2.f;
  Vec3 to{Random::Range(0.5f - half.x, half.x - 0.5f), Random::Range(0.5f - half.y, half.y), 0};
  // At 5 per cent only a roll below 5 counts. The ship's position is read once, so the flight goes
  // to where the ship was and does not follow it.
  if (Random::Range(0, 100) < percentChasePlayer && PlayerContainer::Instance) {
    to = PlayerContainer::Instance->Position();
  }
  // Each finished flight calls Roam again, which picks a fresh goal and rolls anew for the chase.
  hatchling->DoMoveToPoint(to, 1, 1, 1,
                           {hatchling, [hatchling, percentChasePlayer] { Roam(hatchling, percentChasePlayer); }});
}

}  // namespace

void BulletEgg::Hatch() {
  Despawn(false);
  Ref level = GameplayController::Instance;
  Ref hatchling = SimplePool::Spawn(Random::Pick(prefabEnemy_BR2), Position());
  hatchling->LoadData(level->enemiesNormalDB.at(0), 1);
  hatchling->OnFirstFrame();
  hatchling->ResetEnemy();
  // These settings come after LoadData, OnFirstFrame and ResetEnemy, so nothing those calls do can
  // undo them.
  hatchling->canShoot = false;
  hatchling->canTakeDamage = true;
  hatchling->rotationSpeed = 1;
  hatchling->MultiHP(true, enemyMultiHP);
  EnemiesContain::Instance->AddActive(hatchling);
  Roam(hatchling, percentChasePlayer);
}

void CockBullet::Validate(Validator& validator) const { RequireAnimations(_animView, {&first, &second}, validator); }

Routine CockBullet::Hatch() {
  // It cannot touch anything until it is about to fire. With onlyPlayAnimation the routine returns
  // early and leaves the collider off.
  collider2D->SetEnabled(false);
  co_await PlayThenLoop(_animView, first, second);
  if (onlyPlayAnimation) co_return;
  co_await Seconds(timer);
  collider2D->SetEnabled(true);
  // The ship may have gone during the waits, and then there is nothing to aim at.
  if (!PlayerContainer::Instance) co_return SimplePool::Despawn(baseBulletCustom);
  // Aimed once, at the launch. From (0, 3) at a ship at (3, -1) the direction is (0.6, -0.8), and
  // at speed 4 the velocity is (2.4, -3.2).
  Launch(baseBulletCustom, bulletSpeed, Normalized(PlayerContainer::Instance->Position() - Position()), audioShoot);
}

void CockBullet::OnDisable() {
  _animView->ClearTrack(0);
  // Clears the launch speed, so that in its next life the bullet stays put until Launch sets the
  // speed again.
  baseBulletCustom->startSpeed = 0;
}

void BubbleBall::Validate(Validator& validator) const {
  RequireAnimations(_view, {&stateFirst, &stateSecond}, validator);
}

Routine BubbleBall::Swell() {
  co_await PlayThenLoop(_view, stateFirst, stateSecond);
  // Counted from the end of the swelling, so the bob shows for 4.6 s before the drop.
  co_await Seconds(4.6f);
  Launch(baseBulletCustom, 3, {0, -1, 0}, audioShoot);
}

void BubbleBall::OnDisable() {
  baseBulletCustom->startSpeed = 0;
  _view->ClearTrack(0);
}
