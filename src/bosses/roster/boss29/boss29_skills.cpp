/*
 * Runs the attacks of boss 29 as states of its machine. On entry a state scales its numbers by the
 * boss's mode where it depends on it, plays a wind-up, and often starts a routine that waits for
 * animations and delays before it fires. Some states run out by `attackTime`; others end when
 * their routine calls `GoIdle`. The skills that shield the boss share its `canTakeDamage` flag,
 * and put it back through `Hold` or in `StopAttack`. Emitters, guns and the arm are objects shared
 * between uses, so their settings are written again before they fire.
 */
#include "bosses/roster/boss29/boss29_skills.h"

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/roster/boss29/boss29_objects.h"
#include "bosses/roster/boss29/boss29_script.h"
#include "bosses/roster/roster_parts.h"
#include "core/helpers/zelk.h"
#include "core/patterns/simple_pool.h"
#include "enemies/guns/custom_shoot_bullet.h"
#include "enemies/patterns/shots/lock_on_shots.h"
#include "level/bullets/bullet_container.h"
#include "level/waves/enemies_contain.h"
#include "player/ship/player_container.h"

RECORD(Boss29_Skill0, BossTrelShoot);
RECORD(Boss29_Skill0_new, BossTrelShoot, boss29, trelShoot);
RECORD(Boss29_Skill1, BaseBossShootStateA, boss29, skill1, animSecond, bullet, pos, timeBetweenShot, numBullet,
       pathLeft, pathRight, speedBullet, audioShoot);
RECORD(Boss29_Skill2, BaseBossAttackState, boss29, animThird, bossClone, bossCloneScore, bossCloneHealth1,
       bossCloneHealth2, delayBeginAnimAttack, movePath, pathBoss1, pathBoss2, listCustomAttackConfigB,
       maxTimeRandomAtk);
RECORD(Boss29_Skill3, BaseBossAttackState, tfShoot, objHand, animSecond, animThird);
RECORD(Boss29_Skill4, BaseBossAttackState, boss29, lstTerlShoot, timeDelayPerShoot, skeHand, animSecond, animThird);
RECORD(Boss29_Skill5, BossTrelShoot, boss29, customAttackA, animSecond);

namespace {

/// Its moves held, the boss flies to a point in a second, and holds still there.
void FlyTo(Ref<BaseBossFSM> boss, Vec3 point) {
  // Tweens already moving the boss are paused first, or they would pull against the flight. The
  // second pause, on arrival, is what keeps it at the point.
  PauseTweens(boss->GetNode());
  boss->TweenMove(point, 1).OnComplete({boss, [boss] { PauseTweens(boss->GetNode()); }});
}

// The clamp keeps the mode fit for the sums and the table below: skill 5 uses it less one as an
// index into three entries, so 0 or 4 would read outside them.
int ModeOf(const Ref<Boss29Script>& boss) { return std::clamp(boss->GetMode(), 1, 3); }

}  // namespace

// 0: patterns behind a shield

void Boss29_Skill0::OnEnter() {
  BossTrelShoot::OnEnter();
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
}

void Boss29_Skill0::StartAttack() {
  BossTrelShoot::StartAttack();
  // The shield covers the attack itself and not the wind-up: it goes up here and comes down in
  // `StopAttack`.
  bossController->canTakeDamage = false;
}

void Boss29_Skill0::StopAttack() {
  BossTrelShoot::StopAttack();
  bossController->canTakeDamage = true;
}

// 0, new: a spray behind a shield

void Boss29_Skill0_new::Validate(Validator& validator) const {
  BossTrelShoot::Validate(validator);
  validator.Require(IsTimed(), "skill 0 new ends only by its time");
  validator.Require(bool(boss29) && bool(trelShoot), "skill 0 new needs boss29 and its spray");
}

void Boss29_Skill0_new::OnEnter() {
  int mode = ModeOf(boss29);
  // Modes 1, 2 and 3 give 40, 45 and 50 bullets, over 8, 8.75 and 9.5 seconds. Both are set before
  // the base class enters, so that it starts with the new time.
  trelShoot->_BulletNum = 35 + 5 * mode;
  attackTime = 7.25f + 0.75f * mode;
  isFirst = false;
  BossTrelShoot::OnEnter();
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  bossController->canTakeDamage = false;
  // Registered at entry, so the shield drops and the spray stops even when the state is left
  // before `Spray` has fired.
  Hold([this] {
    bossController->canTakeDamage = true;
    trelShoot->StopShoot();
  });
  disposable = Run(Spray());
}

// The first completion of its animation sets off the spray, which a fallen boss no longer fires.
Routine Boss29_Skill0_new::Spray() {
  co_await AnimationEnds();
  isFirst = true;
  co_await Seconds(0.5f);
  // The boss may have died during the two waits above, so this is checked at the last moment
  // before the shot.
  if (!bossController->isDead) trelShoot->Shot();
}

// 1: streams along curved lanes

void Boss29_Skill1::Validate(Validator& validator) const {
  BaseBossShootStateA::Validate(validator);
  validator.Require(bool(boss29) && bool(skill1) && bool(bullet), "skill 1 needs boss29, skill1 and its bullet");
  // In mode 3 the third lane comes from one of the two sides and should differ from the one
  // already drawn there, hence two lanes on each.
  validator.Require(pathLeft.size() >= 2 && pathRight.size() >= 2, "skill 1 draws its third lane from 2 a side");
}

void Boss29_Skill1::CheckNames(const SkeletonCheck& check) const {
  BaseBossShootStateA::CheckNames(check);
  check.Animation(animSecond);
}

void Boss29_Skill1::OnEnter() {
  skill1->SetActive(true);
  PauseTweens(bossController->GetNode());
  BaseBossShootStateA::OnEnter();
  Hold([this] { skill1->SetActive(false); });
  FlyTo(bossController, Vec3(0, 3, 0));
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
}

void Boss29_Skill1::StartAttack() {
  BaseBossShootStateA::StartAttack();
  Play(attackAnimLayer, animSecond, /*loop=*/true, animSpeed);
  // Started on the boss and not through `Run`, which would tie the routine to this state.
  bossController->Start(Streams());
}

// The streams run to their end, whatever the state does, but not past the boss's fall.
Routine Boss29_Skill1::Streams() {
  co_await Seconds(0.5f);
  // The lanes are drawn once, before the loop, so every volley follows the same two or three.
  int left = Random::Range(0, static_cast<int>(pathLeft.size()));
  int right = Random::Range(0, static_cast<int>(pathRight.size()));
  const MovePath* third = nullptr;
  if (ModeOf(boss29) == 3) {
    bool onRight = Random::Range(0, 2) == 1;
    const auto& lanes = onRight ? pathRight : pathLeft;
    int taken = onRight ? right : left, drawn = taken;
    // A side with one lane has no other to give: it gives that one again.
    while (lanes.size() > 1 && drawn == taken) drawn = Random::Range(0, static_cast<int>(lanes.size()));
    // `third` stays null in modes 1 and 2, and the loop over the lanes skips it. In mode 3, if
    // lane 1 of three is taken on the chosen side, the draw repeats until it gives 0 or 2.
    third = &lanes[drawn];
  }
  Ref<BaseBossFSM> boss = bossController;
  // With the default numbers, 25 volleys 0.1 seconds apart last about 2.5 seconds. The boss's
  // death is looked at before each volley, so one already fired flies on.
  for (int volley = 0; volley < numBullet && !boss->isDead; ++volley) {
    for (const MovePath* lane : std::initializer_list<const MovePath*>{&pathLeft[left], &pathRight[right], third}) {
      if (!lane) continue;
      BulletContainer::Spawn(bullet, pos)->Get<Bullet29_1>()->Move(*lane, speedBullet);
    }
    roster::PlayShot(audioShoot);
    co_await Seconds(timeBetweenShot);
  }
}

// 2: the clones

void Boss29_Skill2::Validate(Validator& validator) const {
  BaseBossAttackState::Validate(validator);
  validator.Require(bool(boss29) && bool(bossClone), "skill 2 needs boss29 and its clone");
  // `Clones` uses this component of each gun without a check of its own, so a gun lacking it must
  // be caught here.
  for (const auto& gun : listCustomAttackConfigB) {
    validator.Require(gun.customShoot && gun.customShoot->Get<CustomShootBulletRandomTime>(),
                      "skill 2's guns pause at random, by the mode");
  }
}

void Boss29_Skill2::CheckNames(const SkeletonCheck& check) const {
  BaseBossAttackState::CheckNames(check);
  check.Animation(animThird);
}

void Boss29_Skill2::OnEnter() {
  int mode = ModeOf(boss29);
  // Modes 1, 2 and 3 give each clone 300, 400 and 500 hit points, and cap the guns' random pause
  // at 0.5, 0.4 and 0.3 seconds. A higher mode therefore brings tougher clones and denser fire.
  bossCloneHealth1 = bossCloneHealth2 = 200 + 100 * mode;
  maxTimeRandomAtk = 0.6f - 0.1f * mode;
  isFirst = true;
  checkBossDie = false;
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  PauseTweens(bossController->GetNode());
  bossController
      ->TweenPath(movePath.shufflePath(), movePath.moveTime,
                  {.type = movePath.pathType, .closed = movePath.isClosePath})
      .SetEase(movePath.easyType)
      .Loops(movePath.loopNumber, movePath.loopType);
  Run(Clones());
}

// Left before its guns began, it starts none.
Routine Boss29_Skill2::Clones() {
  co_await AnimationEnds();
  isFirst = false;
  Play(attackAnimLayer, animThird, /*loop=*/true, animSpeed);
  for (auto [health, path] : {std::pair{bossCloneHealth1, &pathBoss1}, std::pair{bossCloneHealth2, &pathBoss2}}) {
    Ref clone = SimplePool::Spawn(bossClone)->Get<Enemy29_2>();
    // The clones join the active enemies before the wait below, which watches that group to learn
    // when the fight is over.
    EnemiesContain::Instance->AddActive(clone);
    clone->SetScoreHealth(bossCloneScore, health, *path);
  }

  co_await Seconds(delayBeginAnimAttack);
  for (const auto& gun : listCustomAttackConfigB) {
    // The cap belongs to the gun's own component, so it has to be written before the gun starts.
    gun.customShoot->Get<CustomShootBulletRandomTime>()->maxTime = maxTimeRandomAtk;
    gun.Start(bossController);
  }
  checkBossDie = true;

  co_await Until([this] { return FieldIsClear(); });  // other enemies too
  checkBossDie = false;
  for (const auto& gun : listCustomAttackConfigB) gun.customShoot->StopShoot();
  GoIdle(2);
}

// The boss's own node is passed over, since it would otherwise keep the field from ever being
// clear. Inactive children count as gone, and an empty group is clear.
bool Boss29_Skill2::FieldIsClear() const {
  for (Ref child : EnemiesContain::Instance->EnemyActive->Children()) {
    if (child->IsActive() && child != bossController->GetNode()) return false;
  }
  return true;
}

// 3: the arm

void Boss29_Skill3::CheckNames(const SkeletonCheck& check) const {
  BaseBossAttackState::CheckNames(check);
  check.Animation(animSecond);
  check.Animation(animThird);
}

void Boss29_Skill3::OnEnter() {
  isFirst = true;
  isSecond = isThird = isDone = false;
  // `Arm` waits on this flag, so a true left from the last use must not be taken for the end of
  // the new strikes.
  objHand->isShootDone = false;
  FlyTo(bossController, Vec3(0, 3, 0));
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  Run(Arm());
}

// The first completion sends the arm out; the first after its strikes takes it back and ends the skill.
Routine Boss29_Skill3::Arm() {
  co_await AnimationEnds();
  isFirst = false;
  Play(attackAnimLayer, animSecond, /*loop=*/true, animSpeed);
  // Off its holder, the arm strikes without being carried along by the boss. `Keep::World` leaves
  // it where it is on the screen at that moment.
  objHand->SetParent(nullptr, Keep::World);
  objHand->BeginAttack();

  co_await Until([this] { return objHand->isShootDone; });
  isSecond = true;
  // The looping animation is let run to the end of its round, so the change to `animThird` does
  // not cut it in the middle.
  co_await AnimationEnds();
  isSecond = false;
  isThird = true;
  // The arm goes back under its holder, and the zero local position puts it exactly there,
  // wherever the strikes left it.
  objHand->SetParent(tfShoot);
  objHand->SetLocalPosition(Vec3(0));
  Play(attackAnimLayer, animThird, /*loop=*/false, animSpeed);

  isThird = false;
  isDone = true;
  GoIdle(1);
}

// 4: the emitters

void Boss29_Skill4::CheckNames(const SkeletonCheck& check) const {
  BaseBossAttackState::CheckNames(check);
  check.Animation(animSecond);
  check.Animation(animThird);
}

void Boss29_Skill4::OnEnter() {
  bossController->canTakeDamage = false;
  animCount = 0;
  // However it is left, it can be hurt again, and its hand and emitters are as they were.
  Hold([this] {
    // `Dance` sets 3 when it comes to its own end, where it puts the same things back itself, so
    // they are not done twice.
    if (animCount == 3) return;
    for (Ref emitter : lstTerlShoot) emitter->SetActive(false);
    bossController->canTakeDamage = true;
    skeHand->TweenColor({1, 1, 1, 1}, 0.5f);
  });
  FlyTo(bossController, Vec3(0, 2.5f, 0));
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  for (Ref emitter : lstTerlShoot) {
    // Without a player the emitters keep the target they had.
    if (PlayerContainer::Instance) emitter->_TargetTransform = PlayerContainer::Instance->GetNode();
    // Bullets fly at 5, 6 or 7 by the mode.
    emitter->_BulletSpeed = static_cast<float>(4 + ModeOf(boss29));
  }
  // The list itself is reordered, and `Volley` fires in list order, so each shuffle changes which
  // emitter shoots first.
  Zelk::Shuffle(lstTerlShoot);
  Run(Dance());
}

Routine Boss29_Skill4::Dance() {
  co_await AnimationEnds();
  skeHand->TweenColor({1, 1, 1, 0}, 0.5f);
  animCount = 1;
  Play(attackAnimLayer, animSecond, /*loop=*/false, animSpeed);
  for (Ref emitter : lstTerlShoot) emitter->SetActive(true);

  co_await Seconds(0.8f);
  co_await Volley();
  for (Ref emitter : lstTerlShoot) {
    // Each emitter drifts by up to half a unit on both axes. The tween and the wait after it both
    // last half a second, so the next volley starts from the new places.
    emitter->TweenMove(emitter->Position() + Vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), 0), 0.5f);
  }
  Zelk::Shuffle(lstTerlShoot);
  co_await Seconds(0.5f);
  co_await Volley();
  // Local zero is each emitter's place under its parent, which undoes the drift before the last
  // volley.
  for (Ref emitter : lstTerlShoot) emitter->TweenLocalMove(Vec3(0), 0.5f);
  Zelk::Shuffle(lstTerlShoot);
  co_await Seconds(0.5f);
  co_await Volley();
  animCount = 2;
  Play(attackAnimLayer, animThird, /*loop=*/false, animSpeed);

  co_await AnimationEnds();
  animCount = 3;
  for (Ref emitter : lstTerlShoot) emitter->SetActive(false);
  GoIdle(0.5f);
  bossController->canTakeDamage = true;
  skeHand->TweenColor({1, 1, 1, 1}, 0.5f);
}

// Emitters fire one after another, with a pause after each and a short rest at the end: five of
// them at 0.2 seconds take 1.2 seconds in all.
Routine Boss29_Skill4::Volley() {
  for (Ref emitter : lstTerlShoot) {
    emitter->Shot();
    co_await Seconds(timeDelayPerShoot);
  }
  co_await Seconds(0.2f);
}

// 5: patterns, then two guns

void Boss29_Skill5::Validate(Validator& validator) const {
  BossTrelShoot::Validate(validator);
  validator.Require(IsTimed(), "skill 5 ends only by its time");
  validator.Require(bool(boss29) && customAttackA.size() >= 2, "skill 5 needs boss29 and two guns");
}

void Boss29_Skill5::CheckNames(const SkeletonCheck& check) const {
  BossTrelShoot::CheckNames(check);
  check.Animation(animSecond);
}

void Boss29_Skill5::OnEnter() {
  // Modes 1, 2 and 3 last 8, 10 and 13 seconds.
  attackTime = std::array{8.f, 10.f, 13.f}[ModeOf(boss29) - 1];
  isSetAnim2 = false;
  BossTrelShoot::OnEnter();
  FlyTo(bossController, Vec3(0, 2.5f, 0));
  Run(Blaze());
}

// The first completion of its wind-up turns to `animSecond`.
Routine Boss29_Skill5::Blaze() {
  co_await AnimationEnds();
  isSetAnim2 = true;
  Play(attackAnimLayer, animSecond, /*loop=*/true, animSpeed);
}

void Boss29_Skill5::StartAttack() {
  BossTrelShoot::StartAttack();
  // A second start while the scope still runs must not register the silencing of the guns again.
  if (!guns_.IsRunning()) {
    guns_.Begin(scope).Hold([this] {
      for (int gun : {0, 1}) customAttackA[gun].Stop();
    });
  }
  // The delays live in `guns_`, so ending it both drops a gun that has not begun and, through the
  // `Hold` above, stops one that has.
  guns_.After(Seconds(1), {bossController, [this] { customAttackA[0].Start(bossController); }});
  guns_.After(Seconds(1.2f), {bossController, [this] { customAttackA[1].Start(bossController); }});
}

// A stop before the guns' delays are out cancels them.
void Boss29_Skill5::StopAttack() {
  BossTrelShoot::StopAttack();
  guns_.End();
}
