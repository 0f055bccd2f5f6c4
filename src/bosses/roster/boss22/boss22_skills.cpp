/*
 * Runs the timed attacks of the boss as coroutines: an entry call such as Shoot, Spawn or OnEnable
 * sets the starting values, and a routine then waits out each stage and moves on. The mine and the
 * drone also keep a state, whose setter does the work of entering it, while the skeleton's
 * completion events tell them when a one-shot animation is over. Those events are hooked once in
 * OnCreate, and OnEnable puts the state back for the next use. Beams and timed hit areas begin
 * harmless and are armed only after a warning or an opening animation.
 */
#include "bosses/roster/boss22/boss22_skills.h"

#include "bosses/framework/states/base_boss_state.h"
#include "bosses/roster/roster_parts.h"
#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "enemies/guns/custom_shoot_bullet.h"
#include "level/bullets/bullet_container.h"
#include "level/waves/enemies_contain.h"

COMPONENT(Boss22Bullet1, BaseBulletCustom, delayMoveTime, currentDelayMoveTime, spriteRenderer);
COMPONENT(Boss22Bullet6, BaseBulletCustom, explosionTime, preExplosionTime, skeletonAnimation, animMove,
          animPreExplosion, animExplosion, animDespawn, listGojAlert, audioLaze, moveTime, currentExplosionTime,
          currentPreExplosionTime, despawnTime);
COMPONENT(Boss22Lazer, Component, efectLeft, effectRight, alertLeft, alertRight, allLineLeft, allLineRight,
          _currentSize, size, time, timeDuration, audioLaze);
COMPONENT(Boss22AutoSwitchAnimation, Component, skeletonAnimation, first, second, colliders);
COMPONENT(EnemySpawnByBossA, BaseEnemy, lifeTime, delayAttackTime, despawnAnim, idleAnim, listCustomShoot, tartget,
          attackAngle, distanceAttack, currentAttackTime, currentLifeTime);

namespace {

// The mine and the twin laser both sound through this pair, and the number given here must match
// the one in StopLaserSound. Without a music manager or a clip the attack runs on in silence.
void LoopLaserSound(Ref<AudioClip> clip) {
  if (Ref music = MusicManager::Instance(); music && clip) music->PlayLoopOnShotSource(clip, 1);
}

void StopLaserSound() {
  if (Ref music = MusicManager::Instance()) music->StopLoopOnShotSource(1);
}

}  // namespace

// The aimed sting.

void Boss22Bullet1::OnCreate() {
  if (!spriteRenderer) spriteRenderer = GetInChildren<SpriteRenderer>(Among::All);
  if (spriteRenderer) spriteRenderer->color = kClear;
}

void Boss22Bullet1::Spawn() {
  currentDelayMoveTime = delayMoveTime;
  if (!spriteRenderer) spriteRenderer = GetInChildren<SpriteRenderer>(Among::All);
  if (spriteRenderer) spriteRenderer->color = kClear;
  SetActive(true);
  Start(FadeIn());
}

Routine Boss22Bullet1::FadeIn() {
  // With a delay of 0.5 and 0.1 seconds gone, 0.4 is left and the blend is 1 - 0.4 / 0.5 = 0.2. A
  // delay of 0 skips the loop, so the division never meets a zero.
  while (currentDelayMoveTime > 0) {
    co_await NextFrame();
    currentDelayMoveTime -= Time::Delta();
    if (spriteRenderer) spriteRenderer->color = Lerp(kClear, kWhite, 1 - currentDelayMoveTime / delayMoveTime);
  }
}

void Boss22Bullet1::Shoot() {
  BulletContainer::Adopt(this);  // off the boss, among the bullets that a bomb or the boss's death clears
  // With no ship to aim at, the sting goes straight down.
  Vec3 aim = roster::Player() ? Normalized(roster::Player()->Position() - Position()) : Vec3(0, -1, 0);
  // The arguments are x then y, so the angle runs clockwise from up, and the sine and cosine below
  // undo it in the same order. A ship due right gives 90 degrees, which without the random spread
  // turns back into (1, 0).
  float clockwise = Repeat(glm::degrees(std::atan2(aim.x, aim.y)), 360);  // from straight up
  float theta = glm::radians(clockwise + Random::Range(-15.f, 15.f));
  BaseBulletCustom::Shoot(Vec3(std::sin(theta), std::cos(theta), 0));
}

void Boss22Bullet1::Despawn(bool culling) {
  if (!culling) {
    if (gojEfxDestroyBulelt) SimplePool::Spawn(gojEfxDestroyBulelt, Position(), Rotation());
    // A hit shows the effect either way, but a sting that does not despawn on trigger flies on;
    // culling skips both the effect and this test.
    if (!despawnOnTrigger) return;
  }
  SetActive(false);
}

// The mine.

void Boss22Bullet6::Validate(Validator& validator) const {
  BaseBulletCustom::Validate(validator);
  // Shoot divides by this speed to get the flight time.
  validator.Require(startSpeed > 0, "a mine that does not move never reaches its point");
  for (const auto* name : {&animMove, &animPreExplosion, &animExplosion, &animDespawn}) {
    validator.Require(skeletonAnimation->data->HasAnimation(*name), fmt::format("its skeleton has no \"{}\"", *name));
  }
}

void Boss22Bullet6::OnCreate() {
  // Hooked here and not in OnEnable, so that enabling the mine again does not add a second
  // handler.
  skeletonAnimation->onComplete.Add({this, &Boss22Bullet6::OnAnimationComplete});
  SetCurrentState(BulletState::Move);
  ShowAlerts(false);
}

void Boss22Bullet6::OnEnable() {
  BaseBulletCustom::OnEnable();
  SetCurrentState(BulletState::Move);
}

void Boss22Bullet6::ShowAlerts(bool shown) const {
  for (Ref alert : listGojAlert) alert->SetActive(shown);
}

// Does only the work of entering a state; Burst decides when to enter the next one. The times set
// here must be in place before Burst counts them down.
void Boss22Bullet6::SetCurrentState(BulletState state) {
  _currentState = state;
  switch (state) {
    case BulletState::Move:
      skeletonAnimation->SetAnimation(0, animMove, /*loop=*/true);
      break;
    case BulletState::PreExplosion:
      m_rigidbody()->velocity = Vec2(0);
      skeletonAnimation->SetAnimation(0, animPreExplosion, /*loop=*/false);
      break;
    case BulletState::Explosion:
      currentExplosionTime = explosionTime;
      skeletonAnimation->SetAnimation(0, animExplosion, /*loop=*/true);
      ShowAlerts(false);
      break;
    case BulletState::Despawn:
      despawnTime = 0.25f;
      skeletonAnimation->ClearTrack(0);
      skeletonAnimation->SetAnimation(0, animDespawn, /*loop=*/true);
      break;
  }
}

void Boss22Bullet6::OnAnimationComplete(Ref<TrackEntry> entry) {
  // Other animations report completion too, so both the state and the name must match before the
  // warning starts.
  if (_currentState != BulletState::PreExplosion || entry->name != animPreExplosion) return;
  currentPreExplosionTime = preExplosionTime;
  ShowAlerts(true);
}

void Boss22Bullet6::Shoot(Vec3 target) {
  SetCurrentState(BulletState::Move);
  Vec2 way = Vec2(target) - Vec2(Position());
  // Arrival is timed, not detected: 6 units at a speed of 3 gives 2 seconds, after which the mine
  // stops wherever it is. This holds only while it flies at startSpeed.
  moveTime = glm::length(way) / startSpeed;
  BaseBulletCustom::Shoot(ToVec3(Normalized(way)));
  Start(Burst());
}

// Each state counts its own time down; the warning's begins when its animation ends.
Routine Boss22Bullet6::Burst() {
  co_await CountDown(moveTime);
  SetCurrentState(BulletState::PreExplosion);
  co_await Next(skeletonAnimation->onComplete,
                [this](Ref<TrackEntry> entry) { return entry->name == animPreExplosion; });
  co_await CountDown(currentPreExplosionTime);
  SetCurrentState(BulletState::Explosion);
  LoopLaserSound(audioLaze);
  co_await CountDown(currentExplosionTime);
  SetCurrentState(BulletState::Despawn);
  StopLaserSound();
  co_await CountDown(despawnTime);
  BaseBulletCustom::Despawn(true);
}

// The twin laser.

void Boss22Lazer::Validate(Validator& validator) const {
  validator.Require(!allLineLeft.empty() && !allLineRight.empty(), "the twin laser needs two banks of beams");
  validator.Require(timeDuration >= 0.8f, "the right bank warns for 0.8 s or more before it fires");
  for (const auto* bank : {&allLineLeft, &allLineRight}) {
    // Arm uses each beam's collider without a test of its own.
    for (Ref line : *bank) validator.Require(bool(line->Get<Collider>()), "each beam carries its collider");
  }
}

void Boss22Lazer::OnCreate() { Arm(allLineLeft, 0, false), Arm(allLineRight, 0, false); }

// Width and harm are set together, so a bank's look and its collider change in the same call.
void Boss22Lazer::Arm(const std::vector<Ref<LineRenderer>>& lines, float width, bool harmful) {
  for (Ref line : lines) {
    line->line.width = width;
    line->Get<Collider>()->SetEnabled(harmful);
  }
}

void Boss22Lazer::Shoot() { disposable.Begin(this).Start(Fire()); }

// With the default times, the left bank warns for 1 second and grows until 1.5, the right one
// warns until 2.5 and is full at 3.
Routine Boss22Lazer::Fire() {
  alertLeft->SetActive(true);
  co_await Seconds(1);
  alertLeft->SetActive(false);
  efectLeft->SetActive(true);
  co_await Grow(allLineLeft).Finished();

  // Both banks grow through this one field, so it starts again from 0 for the right bank. The left
  // keeps its full width, because its own tween is over and the next one writes only to the right.
  _currentSize = 0;
  effectRight->SetActive(true);
  LoopLaserSound(audioLaze);
  alertRight->SetActive(true);
  co_await Seconds(timeDuration);
  alertRight->SetActive(false);
  co_await Grow(allLineRight).Finished();
}

Tween Boss22Lazer::Grow(const std::vector<Ref<LineRenderer>>& lines) {
  growth_ =
      TweenField(this, _currentSize, size, time).SetEase(Ease::InOutSine).OnUpdate({this, [this, &lines] {
                                                                                      // The beams hurt from the first update, while still
                                                                                      // thin. The list is captured by reference, so it
                                                                                      // must outlive the tween, as the member banks do.
                                                                                      Arm(lines, _currentSize, true);
                                                                                    }});
  return growth_;
}

void Boss22Lazer::StopShoot() {
  // What the laser still had in store would grow a bank after it was withdrawn.
  disposable.End();
  // The old growth must stop first, or two tweens would write _currentSize and the growing one
  // would switch colliders back on.
  growth_.Kill();
  alertLeft->SetActive(false);
  alertRight->SetActive(false);
  StopLaserSound();
  growth_ =
      TweenField(this, _currentSize, 0.f, 0.7f)
          .SetEase(Ease::InOutSine)
          .OnUpdate({this, [this] { Arm(allLineLeft, _currentSize, false), Arm(allLineRight, _currentSize, false); }})
          .OnComplete({this, [this] {
                         // The effects stay until the beams have shrunk away, though the colliders
                         // go off with the first update of the shrinking.
                         effectRight->SetActive(false);
                         efectLeft->SetActive(false);
                       }});
}

// The switching animation.

void Boss22AutoSwitchAnimation::Validate(Validator& validator) const {
  SkeletonCheck{*skeletonAnimation->data, validator}.Animations({first, second});
}

void Boss22AutoSwitchAnimation::OnEnable() {
  skeletonAnimation->Reset();
  Ref entry = skeletonAnimation->SetAnimation(0, first, /*loop=*/false);
  // The switch is timed from the opening animation's own length: one of 1.2 seconds arms the hit
  // areas at about 1.45, after the 0.25 in Arm.
  disposable = After(Seconds(entry->Duration()), {this, &Boss22AutoSwitchAnimation::Switch});
}

void Boss22AutoSwitchAnimation::Switch() {
  if (IsActive()) Start(Arm());
  skeletonAnimation->SetAnimation(0, second, /*loop=*/true);
}

Routine Boss22AutoSwitchAnimation::Arm() {
  co_await Seconds(0.25f);
  if (roster::BossIsDown(roster::BossOf(*this))) co_return;  // a fallen boss harms no more
  for (Ref hit : colliders) hit->SetActive(true);
}

void Boss22AutoSwitchAnimation::OnDisable() {
  skeletonAnimation->SetAnimation(0, first, /*loop=*/true);
  // Leaves the hit areas off, so that the next opening animation plays without harm.
  for (Ref hit : colliders) hit->SetActive(false);
}

// The drone.

void EnemySpawnByBossA::Validate(Validator& validator) const {
  BaseEnemy::Validate(validator);
  if (validator.Require(bool(data_ske), "a drone needs its skeleton in data_ske")) {
    SkeletonCheck{*data_ske->data, validator}.Animations({idleAnim, despawnAnim});
  }
}

void EnemySpawnByBossA::OnCreate() {
  BaseEnemy::OnCreate();
  m_rigidbody = GetOrAddComponent<Body>();
  data_ske->onComplete.Add({this, &EnemySpawnByBossA::OnAnimationComplete});
  data_ske->SetAnimation(0, idleAnim, /*loop=*/true);
}

void EnemySpawnByBossA::OnEnable() {
  BaseEnemy::OnEnable();
  tartget = roster::Player();
  _currentState = EnemyState::ChasePlayer;
  currentLifeTime = lifeTime;
  Guns(false);
  _cacheQuaternion = Rotation();
  data_ske->SetAnimation(0, idleAnim, /*loop=*/true);
  // A life of 0 or less starts no countdown, so such a drone does not leave by age.
  if (currentLifeTime > 0) Start(Live());
}

Routine EnemySpawnByBossA::Live() {
  co_await CountDown(currentLifeTime);
  SetCurrentState(EnemyState::Despawn);
}

Routine EnemySpawnByBossA::HoldFire() {
  co_await CountDown(currentAttackTime);
  // The drone's life may run out while it fires; without this test the end of the burst would send
  // a despawning drone back to the chase.
  if (_currentState != EnemyState::AttackPlayer) co_return;
  _currentState = EnemyState::ChasePlayer;
  Guns(false);
}

void EnemySpawnByBossA::Guns(bool firing) const {
  for (Ref gun : listCustomShoot) firing ? gun->Shoot() : gun->StopShoot();
}

void EnemySpawnByBossA::Halt() const { m_rigidbody->velocity = Vec2(0); }

void EnemySpawnByBossA::SetCurrentState(EnemyState state) {
  _currentState = state;
  switch (state) {
    case EnemyState::ChasePlayer:
      Guns(false);
      break;
    case EnemyState::AttackPlayer:
      // Set before HoldFire starts, since that routine counts it down.
      currentAttackTime = delayAttackTime;
      Halt();
      Guns(true);
      Start(HoldFire());
      break;
    case EnemyState::Despawn:
      Halt();
      Guns(false);
      // Entering this state does not remove the drone; OnAnimationComplete does, once this
      // animation has played out.
      data_ske->SetAnimation(0, despawnAnim, /*loop=*/false);
      break;
  }
}

// In place of the enemy's own step, because the chase turns it towards the ship frame by frame.
void EnemySpawnByBossA::OnUpdate() {
  if (_currentState == EnemyState::ChasePlayer) Chase();
}

void EnemySpawnByBossA::Chase() {
  if (!tartget) return;
  Vec3 to = Normalized(tartget->Position() - Position());
  // The angle is clockwise from up while a turn about Z runs the other way, hence the minus: a
  // ship due right gives 90, and a turn of -90 points the drone's up at it.
  Quat facing = RotationZ(-glm::degrees(std::atan2(to.x, to.y)));
  _cacheQuaternion = RotateTowards(_cacheQuaternion, facing, rotationSpeed * Time::Delta());
  SetRotation(_cacheQuaternion);
  // It flies where it faces, not straight at the ship, so its limited turning speed bends the path
  // into a curve.
  m_rigidbody->velocity = Vec2(Up()) * speedMove;
  float distance = glm::distance(Vec2(tartget->Position()), Vec2(Position()));
  // Both limits must hold. By default, a ship 2 units away but 5 degrees aside is close enough yet
  // not lined up, so the chase goes on.
  if (AngleBetween(Up(), to) <= attackAngle && distance <= distanceAttack) SetCurrentState(EnemyState::AttackPlayer);
}

void EnemySpawnByBossA::OnAnimationComplete(Ref<TrackEntry> entry) {
  if (entry->name != despawnAnim || _currentState != EnemyState::Despawn) return;
  // The enemy container retires the drone where there is one; otherwise it goes straight back to
  // the pool.
  EnemiesContain::Instance ? EnemiesContain::Instance->Retire(this) : SimplePool::Despawn(this);
}
