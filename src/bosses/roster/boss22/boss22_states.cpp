/*
 * Picks the bee-man's next attack and carries out each of its eight kinds. Three of them play one
 * animation through Begin, run a routine beside it and call GoIdle when that routine is done. The
 * others build on shared shooting states: they hook StartAttack, and some StopAttack, to time
 * their guns, laser or patterns. Validate and CheckNames test the configured data beforehand,
 * because the attacks then use list entries and animation names without testing them again.
 */
#include "bosses/roster/boss22/boss22_states.h"

#include "bosses/framework/states/boss_spawn_enemies_state.h"
#include "bosses/roster/boss22/boss22_skills.h"
#include "bosses/roster/roster_parts.h"
#include "core/patterns/simple_pool.h"
#include "enemies/guns/custom_shoot_bullet.h"
#include "level/bullets/bullet_container.h"
#include "level/patterns/trel_base_shot.h"
#include "level/waves/enemies_contain.h"

COMPONENT(Boss22BeeMan, BaseBossFSM, temp);
RECORD(Boss22Attack, BaseBossAttackState);

RECORD(Boss22AttackPhase1, Boss22Attack, prefabBullet, listBullet, audioShoot, audioSpawn);
RECORD(Boss22AttackPhase6, Boss22Attack, bulletNumber, bulletDelay, prefabBullet, tfShootPoint, randomPos, audioShoot);
RECORD(Boss22SpawnEnemy, Boss22Attack, numberEnemy, enemyLifeTime, prefabEnemy, randomPos, audioSpawnEnemy);
RECORD(Boss22LaserShooting, BaseBossShootStateA, lazer, audioShoot, tempTime, didStop);
RECORD(Boss22AutoShootingChase, BaseBossShootStateA, leftShoot, rightShoot, leftShootAnim, rightShootAnim, isShoot);
RECORD(Boss22CustomShootWaitEndState, BossCustomShootStateA, moreTime, totalTime, tempTime, canShoot);
RECORD(Boss22PearlSpawn, BaseBossShootStateA, stateSecond, trelBaseShots);
RECORD(Boss22TERLShooting, BossTrelShoot, attack2_anim, AttackTimeMore, usingSecondAnim);

namespace {

constexpr int kFallbackAttack = 3;  // what comes instead of the last attack a second time running

// A state derived from State counts too, since dynamic_cast accepts it. An empty list gives false.
template <class State>
bool Holds(const std::vector<Owned<BaseBossState>>& states) {
  return std::ranges::any_of(states, [](const auto& state) { return bool(dynamic_cast<State*>(state.Pointer())); });
}

}  // namespace

void Boss22BeeMan::Validate(Validator& validator) const {
  BaseBossFSM::Validate(validator);
  // Index 3 counts from 0, so the list needs at least four entries. CallActionAttack uses the
  // index unchecked.
  validator.Require(listActionAttackState.size() > kFallbackAttack, "the bee-man needs an attack 3 to fall back on");
  const auto& states = listActionAttackState;
  validator.Require(Holds<Boss22AttackPhase1>(states) && Holds<Boss22AttackPhase6>(states) &&
                        Holds<Boss22SpawnEnemy>(states) && Holds<Boss22LaserShooting>(states) &&
                        Holds<Boss22AutoShootingChase>(states) && Holds<Boss22CustomShootWaitEndState>(states) &&
                        Holds<Boss22PearlSpawn>(states) && Holds<Boss22TERLShooting>(states),
                    "the bee-man fights with all eight of its kinds of attack");
}

// With eight attacks, last is 7: a draw of 7 straight after a 7 becomes 3. Other attacks may
// repeat.
void Boss22BeeMan::CallActionAttack() {
  int last = static_cast<int>(listActionAttackState.size()) - 1;
  int index = GetMixedRandomActionIndex();
  if (index == last && temp == last) index = kFallbackAttack;
  BaseBossFSM::CallActionAttack(index);
  // The index really used is stored, not the one drawn. Draws of 7, 7, 7 therefore play 7, 3, 7.
  temp = index;
  Log::Info("boss 22 attacks with {}", index);
}

// Stops the boss's moves first, so that it stands still. The animation is played before the
// routine runs, because a routine such as Release waits for that animation's end.
void Boss22Attack::Begin(Routine attack) {
  KillTweens(bossController->GetNode());
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  disposable = Run(std::move(attack));
}

// The stings.

void Boss22AttackPhase1::OnEnter() {
  Begin(Volley());
  // Queued behind the attack animation, so it has to follow Begin. The track then mixes out over
  // endAttackAnimMix.
  BossSkeleton()->AddEmptyAnimation(attackAnimLayer, endAttackAnimMix, 0);
  roster::PlayShot(audioSpawn);
}

// Ten slots take 0.4 s to fill, 0.5 s of pause, 0.4 s to fire and 1 s to finish: 2.3 s in all.
Routine Boss22AttackPhase1::Volley() {
  // The list still holds the stings of the volley before, which would otherwise be fired again.
  listBulletTemp.clear();
  for (Ref slot : listBullet) {
    co_await Seconds(0.04f);
    Ref sting = SimplePool::Spawn(prefabBullet, slot->Position());
    sting->SetParent(slot->Parent());
    listBulletTemp.push_back(sting);
    sting->Spawn();
  }
  co_await Seconds(0.5f);
  for (Ref sting : listBulletTemp) {
    co_await Seconds(0.04f);
    sting->Shoot();
    roster::PlayShot(audioShoot);
  }
  co_await Seconds(1);
  GoIdle(overideIdleTime);
}

// The mines.

void Boss22AttackPhase6::OnInit(Ref<BaseBossFSM> controller) {
  BaseBossAttackState::OnInit(controller);
  // Fills the pool with one attack's worth of mines in advance, so that the first throw need not
  // create them.
  SimplePool::Preload(prefabBullet, bulletNumber);
}

void Boss22AttackPhase6::OnEnter() {
  Begin(Throw());
  BossSkeleton()->AddEmptyAnimation(attackAnimLayer, endAttackAnimMix, 0);
}

Routine Boss22AttackPhase6::Throw() {
  co_await Seconds(0.5f);
  for (int mine = 0; mine < bulletNumber; ++mine) {
    BulletContainer::Spawn(prefabBullet, tfShootPoint->Position())
        ->Get<Boss22Bullet6>()
        ->Shoot(randomPos.GetRandomPos());
    roster::PlayShot(audioShoot);
    // Without a delay all the mines leave in the same frame. The wait also follows the last mine:
    // three mines 0.2 s apart take 0.5 + 0.6 + 1.7 = 2.8 s.
    if (bulletDelay > 0) co_await Seconds(bulletDelay);
  }
  co_await Seconds(1.7f);
  GoIdle(overideIdleTime);
}

// The drones.

void Boss22SpawnEnemy::Validate(Validator& validator) const {
  BaseBossAttackState::Validate(validator);
  // Release calls front() on the list of drones, which is undefined for an empty vector.
  validator.Require(numberEnemy >= 1, "it waits on its first drone, so it needs one");
}

void Boss22SpawnEnemy::OnInit(Ref<BaseBossFSM> controller) {
  BaseBossAttackState::OnInit(controller);
  // The drones are made once, and each later attack brings the same ones back. Their lifetime is
  // set here and not renewed in Release.
  _listEnemy =
      MakeHiddenMinions<EnemySpawnByBossA>(prefabEnemy, numberEnemy, bossController->centerPoint->Position(),
                                           [this](EnemySpawnByBossA& drone) { drone.lifeTime = enemyLifeTime; });
}

void Boss22SpawnEnemy::OnEnter() {
  Begin(Release());
  roster::PlayShot(audioSpawnEnemy);
}

// The cleanup is registered only after the wind-up, so a state left before that has no drones to
// put away. From then on it covers the normal end and an early exit alike.
Routine Boss22SpawnEnemy::Release() {
  co_await AnimationEnds(attackAnim);
  // The chasers go back to their pool when the state is left, however it ends.
  Hold([this] {
    for (Ref drone : _listEnemy) {
      // A drone that is gone or inactive has already left play and must not be returned a second
      // time.
      if (!drone || !drone->IsActive()) continue;
      EnemiesContain::Instance ? EnemiesContain::Instance->Retire(drone) : SimplePool::Despawn(drone);
    }
  });
  for (Ref drone : _listEnemy) {
    drone->SetPosition(randomPos.GetRandomPos());
    // One shot down last time would come back immune and without hit points.
    drone->canTakeDamage = true;
    drone->isDead = false;
    // Pairs with the Retire in the cleanup above.
    if (EnemiesContain::Instance) EnemiesContain::Instance->AddActive(drone);
    drone->SetActive(true);
    drone->SetHPEnemySpecial(1);
  }
  // Only the first drone is watched. If three are out and the first falls after 2 s, GoIdle leaves
  // the state and the cleanup collects the other two.
  co_await Until([drone = _listEnemy.front()] { return !drone || !drone->IsActive(); });
  GoIdle(overideIdleTime);
}

// The twin laser.

void Boss22LaserShooting::CheckNames(const SkeletonCheck& check) const {
  BaseBossShootStateA::CheckNames(check);
  // StartAttack reaches for the entry on track 1 by number, so the attack has to play there.
  check.validator.Require(attackAnimLayer == 1, "the twin laser plays its attack on track 1");
}

void Boss22LaserShooting::StartAttack() {
  BaseBossShootStateA::StartAttack();
  didStop = false;
  // Fire reads this to work out its times, so it must be set before the routine starts.
  tempTime = _currentAttackTime;
  // The entry plays once instead of looping. An empty track gives none, hence the test.
  if (Ref entry = BossSkeleton()->Current(1)) entry->loop = false;
  firing_.Begin(scope).Start(Fire());
}

// It fires 0.3 s in and is withdrawn a second before the attack ends. An attack of a second or less withdraws it at
// once, before it has fired, and so leaves it on.
Routine Boss22LaserShooting::Fire() {
  float withdraw = std::max(tempTime - 1, 0.f);
  auto open = [this] {
    lazer->Shoot();
    roster::PlayShot(audioShoot);
  };
  auto close = [this] {
    didStop = true;
    lazer->StopShoot();
  };
  // With 4 s of attack, withdraw is 3: the laser opens at 0.3 s and closes 2.7 s later, at 3 s.
  if (withdraw >= 0.3f) {
    co_await Seconds(0.3f);
    open();
    co_await Seconds(withdraw - 0.3f);
    close();
  } else {
    co_await Seconds(withdraw);
    close();
    co_await Seconds(0.3f - withdraw);
    open();
  }
}

void Boss22LaserShooting::StopAttack() {
  BaseBossShootStateA::StopAttack();
  // A dead boss keeps no laser.
  if (!bossController->isDead) return;
  // The timetable ends before the laser is stopped, so that a pending opening cannot light it
  // again.
  firing_.End();
  lazer->StopShoot();
}

// The left and right guns.

void Boss22AutoShootingChase::CheckNames(const SkeletonCheck& check) const {
  BaseBossShootStateA::CheckNames(check);
  check.Animation(leftShootAnim);
  check.Animation(rightShootAnim);
}

void Boss22AutoShootingChase::StartAttack() {
  RunAttack(Alternate());
  BaseBossShootStateA::StartAttack();
}

// The first Tick comes at once and the rest a second apart, so the tenth falls at 9 s.
Routine Boss22AutoShootingChase::Alternate() {
  for (int tick = 0; tick < 10; ++tick) {
    if (tick > 0) co_await Seconds(1);
    Tick();
  }
  StopGuns();
}

void Boss22AutoShootingChase::Tick() {
  // exchange flips isShoot and returns its old value. From false, the first tick fires the left
  // gun with its animation, and the next the right. An attack cut off after three ticks leaves
  // isShoot true, so the next one opens with the right gun.
  bool wasLeft = std::exchange(isShoot, !isShoot);
  Play(attackAnimLayer, wasLeft ? rightShootAnim : leftShootAnim, /*loop=*/false);
  Ref<CustomShootBullet> on = isShoot ? leftShoot : rightShoot, off = isShoot ? rightShoot : leftShoot;
  // Either gun may be absent; its animation still plays and its turn still passes.
  if (on) on->Shoot();
  if (off) off->StopShoot();
}

void Boss22AutoShootingChase::StopGuns() const {
  for (Ref<CustomShootBullet> gun : {leftShoot, rightShoot}) {
    if (gun) gun->StopShoot();
  }
}

void Boss22AutoShootingChase::StopAttack() {
  BaseBossShootStateA::StopAttack();
  // Both guns are stopped, since the attack may end during the turn of either.
  StopGuns();
}

// Fire, then hold.

// Without moreTime each hold would lower the next attack's time, until its guns stopped on their first frame.
void Boss22CustomShootWaitEndState::Validate(Validator& validator) const {
  BossCustomShootStateA::Validate(validator);
  validator.Require(moreTime, "the spray takes its time from totalTime: set moreTime");
}

void Boss22CustomShootWaitEndState::OnEnter() {
  tempTime = totalTime;
  // Set afresh on each entry, which undoes what the last hold subtracted. With a totalTime of 5,
  // ten frames of holding leave -55, and this makes it 5 again.
  if (moreTime) attackTime = totalTime;
  // Left true from the attack before, it would let HoldToTheEnd skip its hold.
  canShoot = false;
  BossCustomShootStateA::OnEnter();
  Run(HoldToTheEnd());
}

void Boss22CustomShootWaitEndState::StartAttack() {
  BossCustomShootStateA::StartAttack();
  // The window counts from here, not from OnEnter. A totalTime of 4 lets the hold end 10 s after
  // the guns began.
  window_.Begin(scope).After(Seconds(totalTime + 6), {this, [this] { canShoot = true; }});
}

// It holds on its last 0.05 s until the window has passed. Each frame of the hold also takes 6 s off `attackTime`,
// which only an attack without `moreTime` would feel.
Routine Boss22CustomShootWaitEndState::HoldToTheEnd() {
  co_await Until([this] { return _currentAttackTime <= 0.05f; });
  // The test comes first, so a window that has already passed means no hold at all.
  for (; !canShoot; co_await NextFrame()) {
    StopGuns();
    // Written back each frame, so that the countdown cannot run out while the window is open.
    _currentAttackTime = 0.05f;
    attackTime -= 6;
  }
}

// Pearls.

void Boss22PearlSpawn::CheckNames(const SkeletonCheck& check) const {
  BaseBossShootStateA::CheckNames(check);
  check.Animation(stateSecond);
}

void Boss22PearlSpawn::StartAttack() {
  // Open waits for the wind-up, so that stateSecond does not cut its animation short.
  AfterWindUp({this, &Boss22PearlSpawn::Open});
  BaseBossShootStateA::StartAttack();
}

void Boss22PearlSpawn::Open() {
  Play(attackAnimLayer, stateSecond, /*loop=*/true);
  for (Ref pattern : trelBaseShots) pattern->Shot();
}

// Patterns.

void Boss22TERLShooting::CheckNames(const SkeletonCheck& check) const {
  BossTrelShoot::CheckNames(check);
  // Open plays this name only when the flag is set, so without the flag it may stay empty.
  if (usingSecondAnim) check.Animation(attack2_anim);
}

void Boss22TERLShooting::OnEnter() {
  attackTime = AttackTimeMore;
  BossTrelShoot::OnEnter();
}

// The base's StartAttack is put off until Open, so the pattern guns stay silent during the
// wind-up.
void Boss22TERLShooting::StartAttack() { AfterWindUp({this, &Boss22TERLShooting::Open}); }

void Boss22TERLShooting::Open() {
  if (usingSecondAnim) Play(attackAnimLayer, attack2_anim, /*loop=*/true);
  BossTrelShoot::StartAttack();
}
