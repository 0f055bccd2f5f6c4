#include "bosses/roster/boss29/boss29_objects.h"

#include "bosses/framework/base_boss_fsm.h"
#include "core/effects/sprite_effects.h"
#include "core/patterns/simple_pool.h"
#include "enemies/patterns/trel_base_shot.h"
#include "level/waves/path_data.h"

COMPONENT(Bullet29_1, BaseBullet);
COMPONENT(Enemy29_2, BaseEnemy, customAttackConfigB, trelBaseShots, skeletonAnimation, effDead);
COMPONENT(Boss29_LazeSkill3, Component, anchor_2, BeamFrames, UVTime);
COMPONENT(Bullet29_5_trail, Component, trail);

// The stream bullet

void Bullet29_1::Move(const MovePath& path, float speed) {
  std::vector<Vec3> points(path.path.begin(), path.path.end());
  TweenPath(std::move(points), speed, {.type = PathType::CatmullRom, .resolution = 5, .facing = 0});
}

// The clone

void Enemy29_2::Validate(Validator& validator) const {
  BaseEnemy::Validate(validator);
  validator.Require(bool(trelBaseShots) && bool(skeletonAnimation) && bool(effDead),
                    "a clone needs its last burst, its skeleton and its death effect");
}

// It grows in from nothing; its burst and its death effect stay where they are when it moves. Its enemy set-up runs
// too, so that one back from the pool can die again.
void Enemy29_2::OnEnable() {
  BaseEnemy::OnEnable();
  SetLocalScale(0);
  trelBaseShots->SetParent(nullptr);
  TweenScale(1, 1.5f);
  effDead->SetActive(false);
  effDead->SetParent(nullptr);
}

void Enemy29_2::SetScoreHealth(int score, int health, const PathData& pathData) {
  this->score = score;
  HP = currentHP = static_cast<float>(health);
  canTakeDamage = isCanMove = true;
  MoveByPath(pathData, {}, /*flipX=*/false);
  After(RealSeconds(2), {this, [this] {
                           if (IsActive() && customAttackConfigB.customShoot) customAttackConfigB.Start(this);
                         }});
}

void Enemy29_2::TakeDamage(float dame, bool directDam) {
  BaseEnemy::TakeDamage(dame, directDam);
  hurtTweener2.Kill(/*complete=*/true);
  hurtTweener2 = BaseBossFSM::FlashRed(skeletonAnimation);
}

// A clone taken again from the pool fires again, so its gun is stopped outright.
void Enemy29_2::OnDeath() {
  if (customAttackConfigB.customShoot) customAttackConfigB.Stop();
  trelBaseShots->SetPosition(Position());
  trelBaseShots->Shot();
  Vec3 at = Position();
  SimplePool::Despawn(this);
  effDead->SetPosition(at);
  effDead->SetLocalScale(Vec3(2, 2, 0));
  effDead->SetActive(true);
  BaseEnemy::OnDeath();
}

// The arm's beam

void Boss29_LazeSkill3::OnCreate() {
  lineRenderer = Get<LineRenderer>();
  if (!BeamFrames.empty()) lineRenderer->line.sprite = BeamFrames.front();
  initialBeamOffset = Random::Range(0.f, 5.f);
}

void Boss29_LazeSkill3::OnUpdate() {
  Vec3 end = anchor_2->LocalPosition();
  lineRenderer->points = {Vec2(0), Vec2(end)};
  lineRenderer->line.tile = 0.5f;  // two copies a unit
  ScrollPicture(*lineRenderer, animateUVTime, UVTime, initialBeamOffset);
}

// The trail

void Bullet29_5_trail::OnEnable() {
  After(Seconds(0.1f), {this, [this] { trail->time = 0.35f; }});
}

void Bullet29_5_trail::OnDisable() { trail->time = 0; }
