/*
 * Runs each attack as a coroutine that spawns pooled enemies between timed waits. An OnEnter plays
 * the animation and calls LookUpDifficulty before it starts the routine, so that the routine reads
 * the counts for this fight. The state may be left during a wait, so a routine tests IsCurrent
 * before it goes on; the dive of phase 3, the placing in phase 5 and the bars of phase 6 carry on
 * regardless and test the boss's isDead instead. HandBack comes last and only while the state is
 * current, or it would cut into whatever state has followed.
 */
#include "bosses/roster/boss28/boss28_phases.h"

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/framework/cracks/boss_crack_manager.h"
#include "bosses/roster/boss28/boss28_enemies.h"
#include "bosses/roster/roster_parts.h"
#include "core/events/game_event.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_utils.h"
#include "enemies/bullets/base_bullet_custom.h"
#include "enemies/bullets/steered_bullets.h"
#include "enemies/guns/custom_shoot_bullet.h"
#include "enemies/guns/plain_guns.h"
#include "enemies/special/special_enemy_type_a.h"
#include "level/flow/gameplay_controller.h"
#include "level/patterns/trel_util.h"
#include "level/waves/enemies_contain.h"

RECORD(Boss28AttackPhase1, Boss28RunningState, enemy, posSpawnEnemy, numberEnemy, animSecond, animThird);
RECORD(Boss28AttackPhase2, Boss28RunningState, listEnemy, posStart, posBoundX, posBoundY, bullet, speedEnemy);
RECORD(Boss28AttackPhase3, Boss28RunningState, moveAttack, delayComeback, comebackPosY, moveToIdle, animSecond,
       posSpawn, enemyPrefab, speedMove, numberEnemy, rotationEnemy, posBoundX, posBoundY, listPosSpawn,
       audioBossMoveDown);
RECORD(Boss28AttackPhase4, Boss28RunningState, listCustomAttackConfigA, bullet, numberEnemy, numberLazeBall,
       enemyPrefab, posSpawn, timeAnim, audioShoot);
RECORD(Boss28AttackPhase5, Boss28RunningState, enemy, listPosSpawn, posStart_Rectangle, posYFromBoss, row, colum);
RECORD(Boss28AttackPhase6, Boss28AttackState, numberLaze, laze, posStart, delaySpawnLaze, posX, size, audioLaze);

namespace {

/// Gives the roaming of phases 2 and 3 to an enemy that may have it from an earlier life.
void Roam(Ref<BaseEnemy> enemy, Vec2 boundX, Vec2 boundY, float speed, const std::vector<Vec3>& posts = {}) {
  Ref roamer = enemy->GetOrAddComponent<EnemyBoss28Phase2>();
  roamer->SetEnabled(true);
  roamer->ReadyMove(boundX[0], boundX[1], boundY[0], boundY[1], speed, posts);
}

}  // namespace

// 1: a swarm of chasers

void Boss28AttackPhase1::Validate(Validator& validator) const {
  Boss28RunningState::Validate(validator);
  validator.Require(bool(enemy) && !posSpawnEnemy.empty(), "phase 1 needs its chaser and its launch points");
  // A missing template is reported by the check above; `!enemy ||` keeps this one from reading
  // through it.
  validator.Require(!enemy || Template(enemy)->Get<EnemyBoss28>()->isCanMove,
                    "a chaser that may not move never chases");
}

void Boss28AttackPhase1::CheckNames(const SkeletonCheck& check) const {
  Boss28RunningState::CheckNames(check);
  check.Animation(animSecond);
  check.Animation(animThird);
}

void Boss28AttackPhase1::OnEnter() {
  KillTweens(bossController->GetNode());
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  LookUpDifficulty(&numberEnemy);
  Begin(Attack());
}

// After 1.75 s a chaser comes out every 0.25 s, so ten of them take another 2.5 s. The crack
// manager is kept in a local across the waits, so the one shown again at the end is the one hidden
// here.
Routine Boss28AttackPhase1::Attack() {
  co_await FrameWait(1.75f);
  if (!IsCurrent()) co_return;
  Ref<BossCrackManager> crack = bossController->bossCrack;
  if (crack) crack->SetActive(false);
  Play(attackAnimLayer, animSecond, /*loop=*/true, animSpeed);
  for (int released = 0; released < numberEnemy; ++released) {
    co_await FrameWait(0.25f);
    if (!IsCurrent()) co_return;
    roster::PlayShot(audioEnemySpawn);
    Ref chaser = SimplePool::Spawn(enemy, Random::Pick(posSpawnEnemy));
    SetUpEnemy(chaser);
    // The integer range leaves out its upper end, so this is 150 to 199 degrees a second. Chasers
    // from the same launch point thus turn at different rates and spread out.
    chaser->Chase(Random::Range(150, 200));
  }
  co_await FrameWait(0.5f);
  if (!IsCurrent()) co_return;
  Play(attackAnimLayer, animThird, /*loop=*/false, animSpeed);
  // Queued behind the closing animation rather than played over it, so the layer fades out once
  // that has run.
  BossSkeleton()->AddEmptyAnimation(attackAnimLayer, endAttackAnimMix);
  co_await FrameWait(1);
  if (!IsCurrent()) co_return;
  if (crack) crack->SetActive(true);
  HandBack();
}

// 2: roaming gunners

void Boss28AttackPhase2::Validate(Validator& validator) const {
  Boss28RunningState::Validate(validator);
  validator.Require(posStart.size() >= listEnemy.size(), "phase 2 needs a start for each of its gunners");
}

void Boss28AttackPhase2::OnEnter() {
  KillTweens(bossController->GetNode());
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  // No count is passed: the number of gunners is the length of `listEnemy`.
  LookUpDifficulty();
  Begin(Attack());
}

Routine Boss28AttackPhase2::Attack() {
  co_await FrameWait(1);
  if (!IsCurrent()) co_return;
  for (int i = 0; i < std::ssize(listEnemy); ++i) {
    co_await FrameWait(0.04f);
    if (!IsCurrent()) co_return;
    Ref gunner = SimplePool::Spawn(listEnemy[i], posStart[i]);
    SetUpEnemy(gunner);
    // The gunners at index 0 and 1 fire what their gun already holds; of four gunners, those at
    // index 2 and 3 are given `bullet`. A gunner without such a gun, or an unset `bullet`, is left
    // as it is.
    if (Ref gun = gunner->GetInChildren<CustomShootBullet>(Among::All); gun && i >= 2 && bullet) {
      gun->prefabBullet = bullet;
    }
    // Roaming leads to firing, so it starts only after the gun has its bullet.
    Roam(gunner, posBoundX, posBoundY, speedEnemy);
  }
  roster::PlayShot(audioEnemySpawn);
  // The state waits 2 s and not for the gunners' deaths, so they may still be roaming when the
  // next attack begins.
  co_await FrameWait(2);
  if (!IsCurrent()) co_return;
  BossSkeleton()->AddEmptyAnimation(attackAnimLayer, endAttackAnimMix);
  HandBack();
}

// 3: the dive and the squad

void Boss28AttackPhase3::Validate(Validator& validator) const {
  Boss28RunningState::Validate(validator);
  validator.Require(bool(enemyPrefab), "phase 3 needs its squad's enemy");
  // Squad reads `row.at(i)` for each member, which throws on a row that is too short.
  for (const auto& posts : listPosSpawn) {
    validator.Require(std::ssize(posts) >= numberEnemy, "each row of listPosSpawn has a post for every member");
  }
  // Without rows a member's list of posts would be empty, and Squad takes its front.
  validator.Require(!listPosSpawn.empty() || numberEnemy == 0, "phase 3's squad needs its posts");
}

void Boss28AttackPhase3::CheckNames(const SkeletonCheck& check) const {
  Boss28RunningState::CheckNames(check);
  check.Animation(animSecond);
}

// An empty list counts as clear, so the first entry sends out a squad. A node that is gone counts
// the same as one that is inactive.
bool Boss28AttackPhase3::IsClearAllEnemy() const {
  return std::ranges::none_of(lsEnemySpawned, [](Ref<Node> member) { return member && member->IsActive(); });
}

void Boss28AttackPhase3::OnEnter() {
  KillTweens(bossController->GetNode());
  Play(attackAnimLayer, animSecond, /*loop=*/false);
  // No count is passed, so the squad keeps the size that Validate compared with the rows.
  LookUpDifficulty();
  Begin(Attack());
}

Routine Boss28AttackPhase3::Attack() {
  co_await FrameWait(1);
  if (!IsCurrent()) co_return;
  // Started on the boss instead of awaited, so the squad flies out while the boss dives. If a
  // member of an earlier squad is still active, the boss dives alone.
  if (IsClearAllEnemy()) bossController->Start(Squad());
  Play(attackAnimLayer, attackAnim, /*loop=*/false);
  co_await Dive();
}

// The dive goes on through its moves once the state is left; only the boss's fall ends it.
Routine Boss28AttackPhase3::Dive() {
  co_await FrameWait(1.5f);
  // The last point at which leaving the state calls off the dive. From here on the boss must come
  // back, or it would stay where the dive left it.
  if (!IsCurrent()) co_return;
  Ref<BaseBossFSM> boss = bossController;
  roster::PlayShot(audioBossMoveDown);
  co_await boss->TweenAxis(Pose::Position, Axis::Y, moveAttack.pos, moveAttack.moveTime)
      .SetEase(moveAttack.ease)
      .Finished();
  co_await Seconds(delayComeback);
  // A boss that fell during the dive or the delay must not be put back on the field.
  if (boss->isDead) co_return;
  boss->SetPosition(Vec3(0, comebackPosY, 0));
  co_await boss->TweenAxis(Pose::Position, Axis::Y, moveToIdle.pos, moveToIdle.moveTime)
      .SetEase(moveToIdle.ease)
      .Finished();
  // The state may have been left during the moves, and handing back then would end an attack that
  // isn't this one.
  if (IsCurrent()) HandBack();
}

Routine Boss28AttackPhase3::Squad() {
  roster::PlayShot(audioEnemySpawn);
  co_await FrameWait(0.04f);
  if (!IsCurrent()) co_return;
  for (int i = 0; i < numberEnemy; ++i) {
    // The loop has no wait, so the whole squad appears at one point in the same frame and parts on
    // the way to its posts.
    Ref member = SimplePool::Spawn(enemyPrefab, posSpawn);
    lsEnemySpawned.push_back(member->GetNode());
    SetUpEnemy(member);
    member->SetRotation(RotationZ(Random::Range(rotationEnemy[0], rotationEnemy[1])));
    // Turns the rows into one member's route: with two rows, member 2 gets row 0's entry 2 and
    // then row 1's entry 2.
    std::vector<Vec3> posts;
    for (const auto& row : listPosSpawn) posts.push_back(row.at(i));
    // The callback runs after this loop is over, so it holds its own copy of `posts`. The flight
    // takes `speedMove` seconds whatever its length, so members with nearer posts fly slower and
    // all arrive together.
    member->MoveToPos(posts.front(), speedMove, Ease::Linear, {member, [this, posts](Ref<BaseEnemy> arrived) {
                                                                 arrived->Shoot(nullptr);
                                                                 Roam(arrived, posBoundX, posBoundY, speedMove, posts);
                                                               }});
  }
}

// 4: chasers and charged orbs

void Boss28AttackPhase4::Validate(Validator& validator) const {
  Boss28RunningState::Validate(validator);
  validator.Require(!listCustomAttackConfigA.empty(), "phase 4 without guns never ends");
  validator.Require(bullet.size() >= listCustomAttackConfigA.size(), "phase 4 needs an orb for each gun");
  validator.Require(bool(enemyPrefab), "phase 4 needs its chaser");
  for (const auto& gun : listCustomAttackConfigA) {
    // Discharge calls StopShoot straight after Shoot, so a gun that waited before its first bullet
    // would be stopped before it fired.
    validator.Require(dynamic_cast<RocketRandomCustomShoot*>(gun.customShoot.Pointer()) != nullptr,
                      "phase 4's guns fire at once when started, as a RocketRandomCustomShoot does");
  }
}

void Boss28AttackPhase4::OnEnter() {
  // Attack takes `% guns`, which must not be a division by zero. No routine starts on this path,
  // so nothing hands the boss back; Validate therefore insists on a gun.
  if (listCustomAttackConfigA.empty()) return;
  // A found row adds 1 and the sum stays in the field: from 8, the first such entry makes it 9 and
  // the second 10.
  timeAnim += static_cast<float>(LookUpDifficulty(&numberEnemy));
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  // The delay counts from the start of the attack animation, so the layer begins to clear after
  // `timeAnim` seconds even if chasers are still coming.
  BossSkeleton()->AddEmptyAnimation(attackAnimLayer, endAttackAnimMix, timeAnim);
  Begin(Attack());
}

// With 12 chasers and 3 discharges the guns go off at chasers 0, 4 and 8.
Routine Boss28AttackPhase4::Attack() {
  int guns = static_cast<int>(listCustomAttackConfigA.size());
  // The division rounds down: 10 chasers and 4 discharges give a step of 2, so guns go off at
  // chasers 0, 2, 4, 6 and 8. A step of 0, from no discharges or from more discharges than
  // chasers, leaves just the one at chaser 0.
  int step = numberLazeBall == 0 ? 0 : numberEnemy / numberLazeBall;
  int next = step;
  // The first gun is random and the rest follow in turn: of three guns, a start at 2 gives 2, 0,
  // 1.
  int gun = Random::Range(0, guns);
  for (int i = 0; i < numberEnemy; ++i) {
    co_await FrameWait(0.35f);
    if (!IsCurrent()) co_return;
    Release();
    if (i == 0 || i == next) {
      Discharge(gun);
      if (i == next) next += step;
      gun = (gun + 1) % guns;
    }
  }
  co_await FrameWait(1);
  if (!IsCurrent()) co_return;
  BossSkeleton()->AddEmptyAnimation(attackAnimLayer, endAttackAnimMix);
  HandBack();
}

void Boss28AttackPhase4::Release() {
  roster::PlayShot(audioEnemySpawn);
  Ref chaser = SimplePool::Spawn(enemyPrefab, posSpawn);
  SetUpEnemy(chaser);
  chaser->Chase(Random::Range(150, 200));
}

// The orb swells, and when it is full the gun fires once. A boss that has fallen meanwhile fires nothing.
void Boss28AttackPhase4::Discharge(int gun) {
  const CustomAttackConfigA& config = listCustomAttackConfigA[gun];
  Ref<BossCustomShoot> shooter = config.customShoot;
  // The callback refers to the entry in `listCustomAttackConfigA` and not to a copy, so that list
  // must not change while an orb is swelling.
  shooter->OnGunShoot = {shooter, [&config] { config.OnGunShot(); }};
  Ref orb = bullet[gun];
  orb->TweenScale(1, 0.75f).OnComplete({orb, [this, orb, shooter] {
                                          KillTweens(orb);
                                          // Shrunk before the test for the boss's fall, so the orb
                                          // vanishes either way and can swell from nothing the
                                          // next time.
                                          orb->SetLocalScale(0);
                                          if (bossController->isDead) return;
                                          shooter->Shoot();
                                          // Cleared only after Shoot, which needs it, so that no
                                          // later shot of this gun calls back into the entry.
                                          shooter->OnGunShoot = nullptr;
                                          shooter->StopShoot();
                                          roster::PlayShot(audioShoot);
                                        }});
}

// 5: the formation

void Boss28AttackPhase5::Validate(Validator& validator) const {
  Boss28RunningState::Validate(validator);
  // A missing `enemy` is allowed: Attack then places nobody, skips the break-away and hands back.
  validator.Require(!enemy || !listPosSpawn.empty(), "phase 5 needs the points that its members come from");
}

void Boss28AttackPhase5::OnInit(Ref<BaseBossFSM> controller) {
  Boss28RunningState::OnInit(controller);
  listEnemy.clear();
}

void Boss28AttackPhase5::OnEnter() {
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  LookUpDifficulty();
  // Draws 0, 1 or 2, so two formations in three are rectangles. The other TypeSquad values are not
  // drawn.
  TypeSquad squad = Random::Range(0, 3) < 2 ? TypeSquad::Rectangle : TypeSquad::Trapezoid;
  // Attack slides the boss along x only, so a y taken from it now still lies `posYFromBoss` below
  // it when the members arrive.
  Vec3 start(posStart_Rectangle.x, bossController->Position().y - posYFromBoss, 0);
  Begin(Attack(squad, start));
  Hold([this] { listEnemy.clear(); });
}

// The members take their places whether or not the state is left meanwhile, but not after the boss's fall.
Routine Boss28AttackPhase5::Attack(TypeSquad squad, Vec3 start) {
  bossController->MoveToPos(Vec3(0, bossController->Position().y, 0), 1, Ease::Linear, {});
  co_await Seconds(0.5f);
  std::vector<Vec3> cells;
  if (squad == TypeSquad::Rectangle) {
    // `colum` counts the lines going down and `row` the members in each. With `colum` 3 and `row`
    // 4 there are 12 cells, the last at 1.65 right and 1.4 below the start.
    for (int i = 0; i < colum; ++i) {
      for (int j = 0; j < row; ++j) cells.push_back(start + Vec3(0.55f * j, -0.7f * i, 0));
    }
  } else {
    // Each of the four lines is one member shorter and starts half a space further in, so they
    // stay centred. A `row` of 6 gives 6, 5, 4 and 3 members, 18 in all; below 4 the lowest lines
    // are empty.
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < row - i; ++j) cells.push_back(start + Vec3(0.65f * (j + 0.5f * i), -0.7f * i, 0));
    }
  }
  int placed = 0;
  for (Vec3 cell : cells) {
    if (!enemy || bossController->isDead) break;
    // Sounds for the first of every five, so 12 members give it at the 1st, 6th and 11th.
    if (++placed % 5 == 1) roster::PlayShot(audioEnemySpawn);
    Place(cell);
    co_await Seconds(0.05f);
  }
  co_await FrameWait(1);
  if (!IsCurrent()) co_return;
  int members = static_cast<int>(listEnemy.size());
  for (int k = 0; k < members; ++k) {
    co_await FrameWait(0.25f);
    // The callback given to Hold empties `listEnemy`, after which `members` is no bound for it.
    // The list must not be indexed after a wait until this test has passed.
    if (!IsCurrent()) co_return;
    if (listEnemy[k]->IsActive()) listEnemy[k]->Chase(Random::Range(200, 250));
    // Drawn from the whole formation, so it may be a member that has already broken away, or the
    // one just sent. One that is inactive is passed over, and that turn has no shot.
    Ref gunner = listEnemy[Random::Range(0, members)];
    if (gunner->IsActive()) gunner->Shoot(nullptr);
  }
  BossSkeleton()->AddEmptyAnimation(attackAnimLayer, endAttackAnimMix);
  HandBack();
}

// Each member turns a degree at most from the one before towards the way that it flies in.
void Boss28AttackPhase5::Place(Vec3 cell) {
  Vec3 from = Random::Pick(listPosSpawn);
  Ref member = SimplePool::Spawn(enemy, from);
  SetUpEnemy(member);
  // A member from the pool may still have its steering on, which would pull it off its flight to
  // the cell before Chase is called.
  member->chaseCustom->SetEnabled(false);
  Quat facing = RotationZ(TrelUtil::AngleAlong(cell - from, AXIS::X_AND_Y));
  // From no rotation and with facings of 90 degrees, the first three members stand at 1, 2 and 3
  // degrees. The value is kept between attacks, so the next formation turns on from there.
  _cacheQuaternion = RotateTowards(_cacheQuaternion, facing, 1);
  member->SetRotation(_cacheQuaternion);
  member->MoveToPos(cell, 0.75f, Ease::InQuad, {});
  listEnemy.push_back(member);
}

// 6: the laser bars

void Boss28AttackPhase6::Validate(Validator& validator) const {
  Boss28AttackState::Validate(validator);
  validator.Require(bool(laze), "phase 6 needs its laser bar");
  // `temp` picks from both lists but wraps at the length of `posX`, so that must not be empty and
  // `size` may only be longer.
  validator.Require(!posX.empty() && size.size() >= posX.size(), "phase 6 needs a reach for each bar's place");
  for (float reach : size) validator.Require(reach < 0, "a bar's beam reaches along its -y, so its size is below 0");
}

// The bars and their riders fall with the boss, rather than sweep the field of the waves after it.
void Boss28AttackPhase6::OnInit(Ref<BaseBossFSM> controller) {
  Boss28AttackState::OnInit(controller);
  // Added once at init; adding it in OnEnter would stack up a handler for each attack. The event
  // comes for other enemies too, hence the test for the boss itself.
  GameUtils::AddHandler<GameEvent::OnAEnemyDead>({controller, [this](const GameEvent::OnAEnemyDead& death) {
                                                    if (death.enemy != bossController) return;
                                                    for (Ref bar : Scene::FindAll<LazeBoss28>()) {
                                                      // A bar that is inactive is back in the pool already
                                                      // and must not be returned twice.
                                                      if (bar->IsActive()) bar->Retire();
                                                    }
                                                  }});
}

void Boss28AttackPhase6::OnEnter() {
  KillTweens(bossController->GetNode());
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  LookUpDifficulty(&numberLaze);
  disposable = bossController->Start(Attack());
}

// It runs to its end once begun, but drops no bar after the boss's fall.
Routine Boss28AttackPhase6::Attack() {
  Ref<BaseBossFSM> boss = bossController;
  // `animSpeed` is also the length of this move in seconds, so a change to the animation's speed
  // changes how long the centring takes. The wait below stays at 1 s.
  boss->MoveToPos(Vec3(0, boss->LocalPosition().y, 0), animSpeed, Ease::Linear, {});
  co_await Seconds(1);
  for (int bars = 0; bars < numberLaze && !boss->isDead; ++bars) {
    roster::PlayShot(audioLaze);
    Ref bar = SimplePool::Spawn(laze, posStart, RotationZ(90));
    bar->Attack(size[temp], posX[temp], enemyMultiHP);
    co_await Seconds(delaySpawnLaze);
    // Kept for the next attack: with three places and four bars, this attack uses 0, 1, 2, 0 and
    // the next begins at 1.
    temp = (temp + 1) % std::ssize(posX);
  }
  co_await Seconds(0.5f);
  BossSkeleton()->AddEmptyAnimation(attackAnimLayer, endAttackAnimMix);
  if (IsCurrent()) HandBack();
}
