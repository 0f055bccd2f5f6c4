/*
 * Gives bullets their timed looks: bursts, fades, unrolling, scaling, turning and swapped
 * pictures. The effects start in OnEnable, so a bullet taken from the pool again must first be rid
 * of what its last life left behind, such as running tweens, a changed scale or a cut picture.
 */
#include "enemies/bullets/bullet_looks.h"

#include "core/constants/value_manager.h"
#include "core/patterns/simple_pool.h"
#include "enemies/patterns/shots/custom_shots.h"
#include "level/characters/heath.h"

COMPONENT(BulletExplosionSpiderWeb, BaseBullet, fixedDelayExplosionTime, randomDelayExplosionTime, trelCircleShot);
COMPONENT(BlueDestroy, Component, bulletEffectLayers, spriteRenderer);
COMPONENT(BulletClipping, Component, bulletSpeed, spriteRenderer, boxCollider2D, sliceTimeOnDefaultSpeed,
          defaultBulletSpeed);
COMPONENT(SpiderVolumeScale, Component, scale, tagetScale, timeToScale);
COMPONENT(BulletScale, Component);
COMPONENT(TweetBulletRotation, Component);
COMPONENT(BatGhostBullet, Component, white, black);

void BulletExplosionSpiderWeb::OnEnable() {
  orginScale = {0.6f, 0.6f, orginScale.z};
  BaseBullet::OnEnable();
  KillTweens(GetNode());  // a shrink from its last life must not burst this one
  SetLocalScale(orginScale);
  delay_ = fixedDelayExplosionTime + Random::Range(0.f, randomDelayExplosionTime);
  // With no delay at all nothing is started, and the ball does not burst by itself.
  if (delay_ > 0) Start(Shrink());
}

Routine BulletExplosionSpiderWeb::Shrink() {
  co_await CountDown(delay_);
  delay_ = 0;
  TweenScale(0, 0.25f).OnComplete({this, &BulletExplosionSpiderWeb::Burst});
}

// The web is fired whole inside the call, before the ball goes back to its pool.
void BulletExplosionSpiderWeb::Burst() {
  if (!IsActive()) return;  // a bomb took it while it shrank
  trelCircleShot->Shot();
  OnDeath();
}

void BlueDestroy::OnEnable() {
  spriteRenderer->SetAlpha(1);
  Sequence(spriteRenderer)
      .Append(spriteRenderer->TweenAlpha(0.4f, 0.5f).SetEase(Ease::Linear).Loops(10, Loop::Yoyo))
      .Append(spriteRenderer->TweenAlpha(0, 0.5f))
      .AppendCallback({this, [this] { SimplePool::Despawn(this); }});
}

// A hit can send it back to the pool in mid-sequence. Left alive, the sequence would reach its
// callback in the next life and end that one early.
void BlueDestroy::OnDisable() { KillTweens(spriteRenderer); }

void BlueDestroy::OnTriggerEnter(Ref<Collider> other) {
  if (!bulletEffectLayers.Contains(other->GetLayer()) || other->Tag() == ValueManager::TagManager::TAG_SHIELD) return;
  Ref victim = other->Get<IHeath>();
  if (!victim) return;
  victim->TakeDamage(10, false);
  SimplePool::Despawn(this);
}

// The full height has to be read here, before Slice first shortens the trigger.
void BulletClipping::OnCreate() { boxSizeYTweenValue = {0.1f, boxCollider2D->Size().y}; }

void BulletClipping::OnEnable() {
  sliceTween.Kill();
  spriteRenderer->cut = {{0, 1}, {1, 1}};
  currentSlice = boxSizeYTweenValue.x;
  // A faster bullet unrolls sooner: with a default speed of 4 and a slice time of 1 s, a speed of
  // 8 takes 0.5 s. A speed of 0 counts as 1, to avoid dividing by zero.
  float seconds = defaultBulletSpeed / (bulletSpeed == 0 ? 1 : bulletSpeed) * sliceTimeOnDefaultSpeed;
  sliceTween = TweenField(this, currentSlice, boxSizeYTweenValue.y, seconds).OnUpdate({this, &BulletClipping::Slice});
  // Applied at once, so that the trigger does not keep its old size until the tween's first step.
  Slice();
}

// The picture shows from its top down as far as the trigger reaches.
void BulletClipping::Slice() {
  // With a full height of 2 and a slice of 0.5, a quarter shows, cut from 0.75 to 1. The trigger
  // is then 0.5 high and centred at -0.25, so its top stays at 0.
  float shown = currentSlice / boxSizeYTweenValue.y;
  spriteRenderer->cut = {{0, 1 - shown}, {1, 1}};
  boxCollider2D->SetSize({boxCollider2D->Size().x, currentSlice});
  boxCollider2D->SetOffset({boxCollider2D->Offset().x, -currentSlice / 2});
}

void SpiderVolumeScale::OnEnable() {
  PauseTweens(GetNode());
  // Only a larger one is brought down to the starting scale; a smaller one goes on from the size
  // it has.
  if (LocalScale().x > scale) SetLocalScale(Vec3(scale));
  TweenScale(tagetScale, timeToScale);
}

void BulletScale::OnDisable() {
  // The tweens go first, so that none writes a new scale over the 0.
  KillTweens(GetNode());
  SetLocalScale(Vec3(0));
}

void TweetBulletRotation::OnEnable() {
  KillTweens(GetNode());
  // One full turn in 8 s is 45 degrees a second, after which the node switches itself off.
  TweenTurn({0, 0, 360}, 8, Pose::LocalEuler).SetEase(Ease::Linear).OnComplete({this, [this] { SetActive(false); }});
}

void BatGhostBullet::OnEnable() {
  // Flipped at each enabling, so that the two pictures take turns and just one of them shows.
  switches = !switches;
  white->SetActive(switches);
  black->SetActive(!switches);
}
