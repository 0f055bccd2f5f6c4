/*
 * Lets gun bullets act on their own after they are fired. Shoot calls the base first, then resets
 * what the last flight left behind, and the kinds that need time start a routine whose handle they
 * keep, so that a reused bullet can stop the old one. The chaser splits its work: its routine only
 * decides when steering is on, while OnUpdate turns and moves it. The last kinds work from
 * OnEnable and OnDisable, where they show and hide their parts.
 */
#include "enemies/bullets/steered_bullets.h"

#include "level/characters/base_character.h"
#include "level/patterns/trel_util.h"
#include "player/ship/player_container.h"

FIELDS(FixedArea, rangePosX, rangePosY);
COMPONENT(ChaseBulletCustom, BaseBulletCustom, turnSpeed, tfRotate, lookAtDirectMove, delayChase, chaseTime,
          straightMoveOnChaseEnd, moveDirection, tartget, enemyChase);
COMPONENT(BulletBounceInArea, BaseBulletCustom, bounceTime, fixedArea);
COMPONENT(SoccerBullet, BaseBulletCustom, sprRenderer, cullTime, fadeoutTime);
COMPONENT(RandomRotateBullet, BaseBulletCustom, minTorque, maxTorque);
COMPONENT(BulletEnableByTime, BaseBulletCustom, spriteRendere);
COMPONENT(PendrowBullet, BaseBulletCustom, pendrowObj);
COMPONENT(PendrowController, BaseBulletCustom, child);

// A chasing enemy's body differs a little from one enemy to the next, so that a pack spreads out.
void ChaseBulletCustom::OnFirstFrame() {
  if (enemyChase) {
    // The default of 100 becomes something from 50 to 150 degrees a second.
    turnSpeed = Random::Range(turnSpeed - 50, turnSpeed + 50);
    startSpeed = Random::Range(startSpeed - 0.5f, startSpeed + 0.5f);
  }
  if (!tartget && PlayerContainer::Instance) tartget = PlayerContainer::Instance->GetNode();
}

bool ChaseBulletCustom::MayMove() const { return !enemyChase || enemyChase->isCanMove; }

void ChaseBulletCustom::Shoot(Vec3 direct) {
  // While its enemy is stunned a shot changes nothing, so an earlier pursuit runs on.
  if (!MayMove()) return;
  BaseBulletCustom::Shoot(direct);
  moveDirection = direct;
  heading_ = TrelUtil::AngleAlong(direct, AXIS::X_AND_Y);
  currentDelay_ = delayChase;
  currentChase_ = chaseTime;
  // Two pursuits at once would both write steering_, and the older could end the new flight early.
  pursuit_.Stop();
  pursuit_ = Start(Pursue());
}

// Steering begins the frame after the delay has run out, and a chase time is counted from that frame on.
Routine ChaseBulletCustom::Pursue() {
  steering_ = false;
  if (currentDelay_ > 0) co_await CountDown(currentDelay_);
  // With a chaseTime of 0 it steers for ever, or never if straightMoveOnChaseEnd is set. With 2 it
  // steers for two seconds, then flies straight on or despawns.
  steering_ = !(chaseTime <= 0 && straightMoveOnChaseEnd);
  if (chaseTime <= 0) co_return;  // for ever, or never
  co_await CountDown(currentChase_);
  steering_ = false;
  if (!straightMoveOnChaseEnd) Despawn(false);
}

void ChaseBulletCustom::OnUpdate() {
  BaseBulletCustom::OnUpdate();
  if (!IsActive()) return;
  Chase();
  // Asked again because Chase is virtual and an override may end the bullet.
  if (IsActive()) Move();
}

void ChaseBulletCustom::Chase() {
  if (!steering_ || !tartget) return;
  float wanted = TrelUtil::AngleAlong(tartget->Position() - Position(), AXIS::X_AND_Y);
  // At 100 degrees a second and a frame of 0.02 seconds it turns by at most 2 degrees.
  heading_ = MoveTowardsAngle(heading_, wanted, turnSpeed * Time::Delta());
  if (lookAtDirectMove) (tfRotate ? Ref<SceneObject>(tfRotate) : Ref<SceneObject>(this))->SetAngle(heading_);
  // Heading 0 gives straight up, 90 gives left and 180 gives down.
  moveDirection = RotationZ(heading_) * Vec3(0, 1, 0);
}

// The velocity is written anew each frame, so a stun stops the body at once and its end sets it
// going along the same moveDirection.
void ChaseBulletCustom::Move() { m_rigidbody()->velocity = MayMove() ? Vec2(moveDirection) * startSpeed : Vec2(0); }

void BulletBounceInArea::Shoot(Vec3 direct) {
  BaseBulletCustom::Shoot(direct);
  currentBounceTime_ = bounceTime;
  bouncing_.Stop();
  bouncing_ = Start(Bounce());
}

// Once a frame, from the next, for as long as its time lasts.
Routine BulletBounceInArea::Bounce() {
  co_await CountDown(currentBounceTime_, 0, [this] { TurnAtEdges(); });
}

// One turn a frame, across before along.
void BulletBounceInArea::TurnAtEdges() {
  Vec2& velocity = m_rigidbody()->velocity;
  Vec3 at = Position();
  const FixedArea& area = fixedArea;
  // The sign of the velocity is tested along with the place. A bullet at 3.2 with its edge at 3
  // turns back once; if it is still at 3.1 in the next frame, it already flies inwards and is left
  // alone. In a corner, y turns one frame after x.
  if ((velocity.x > 0 && at.x >= area.rangePosX.y) || (velocity.x < 0 && at.x <= area.rangePosX.x)) {
    velocity.x = -velocity.x;
  } else if ((velocity.y > 0 && at.y > area.rangePosY.y) || (velocity.y < 0 && at.y <= area.rangePosY.x)) {
    velocity.y = -velocity.y;
  }
}

void SoccerBullet::Shoot(Vec3 direct) {
  BaseBulletCustom::Shoot(direct);
  currentCullTime = cullTime;
  isFadeOut = false;
  // The old fade must go before the alpha is reset, or it would carry on hiding the reused bullet.
  tweenerFadeOut.Kill();
  sprRenderer->SetAlpha(1);
  fading_.Stop();
  fading_ = Start(FadeOut());
}

Routine SoccerBullet::FadeOut() {
  // The fade lies inside cullTime: with 5 and 0.5 it starts after 4.5 seconds and the bullet ends
  // at 5.
  co_await CountDown(currentCullTime, fadeoutTime);
  isFadeOut = true;
  tweenerFadeOut = sprRenderer->TweenAlpha(0, fadeoutTime);
  if (currentCullTime > 0) co_await CountDown(currentCullTime);
  Despawn(true);
}

// Only its look turns; its flight keeps the gun's direction.
void RandomRotateBullet::Shoot(Vec3 direct) {
  BaseBulletCustom::Shoot(direct);
  SetAngle(static_cast<float>(Random::Range(0, 360)));
  m_rigidbody()->spin = 0;  // a reused one would otherwise spin faster each time
  m_rigidbody()->AddTorque(Random::Range(minTorque, maxTorque));
}

void BulletEnableByTime::OnEnable() {
  BaseBulletCustom::OnEnable();
  spriteRendere->SetEnabled(false);
  pending_ = After(Seconds(0.45f), {this, [this] { spriteRendere->SetEnabled(true); }});
}

void BulletEnableByTime::OnDisable() {
  // A bullet switched off after 0.3 seconds and reused at once would otherwise show 0.15 seconds
  // into its new life.
  pending_.Stop();
  spriteRendere->SetEnabled(false);
}

void PendrowBullet::Validate(Validator& validator) const {
  BaseBulletCustom::Validate(validator);
  validator.Require(!pendrowObj.empty(), "a block needs at least one shape in pendrowObj");
}

void PendrowBullet::OnEnable() {
  BaseBulletCustom::OnEnable();
  random_ = Random::Pick(pendrowObj);
  random_->SetActive(true);
}

void PendrowBullet::OnDisable() {
  // Hides the whole list, so that the next pick is the only shape showing.
  for (Ref shape : pendrowObj) shape->SetActive(false);
}

void PendrowController::OnEnable() {
  BaseBulletCustom::OnEnable();
  // Blocks that were shot away have switched themselves off and need waking.
  for (Ref block : child) block->SetActive(true);
}
