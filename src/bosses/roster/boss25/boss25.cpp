/*
 * Brings a boss in as a dark silhouette and, once it fights, fires volleys that grow as its health
 * falls. The entry state sets the dark look and registers a clean-up, then runs one routine: the
 * glide, the arrival, the appear animation and at last the call that opens the fight. The gun
 * works apart from it, with a loop that runs frame by frame until it is stopped.
 */
#include "bosses/roster/boss25/boss25.h"

#include "bosses/framework/base_boss_fsm.h"
#include "enemies/guns/custom_shoot_bullet.h"

RECORD(Boss25AppearState, BaseBossState, appearAnimation, movePath, fireEngineLeft, fireEngineRight, engineYPos,
       moveComplete);
COMPONENT(Boss25Skill2, BossCustomShoot, customShootBullets, effects, fireRate, bossFSM, timer, canShoot);

void Boss25AppearState::Validate(Validator& validator) const {
  validator.Require(fireEngineLeft != fireEngineRight, "it lowers two flames");
  validator.Require(movePath.moveTime > 0, "its glide needs a moveTime");
}

void Boss25AppearState::OnEnter() {
  // The rest height must be read before the loop below raises the flames to 4. It comes from the
  // left flame and serves both.
  engineYPos = fireEngineLeft->LocalPosition().y;
  for (Ref flame : {fireEngineLeft, fireEngineRight}) {
    flame->TweenAxis(Pose::LocalPosition, Axis::Y, 4, 0);
    flame->SetActive(false);
  }
  moveComplete = false;
  BossSkeleton()->color = Color{0, 0, 0, 1};
  hurtTweener.Kill(/*complete=*/true);
  // A clone may be sent on before its glide is over: it comes out of the dark, and can be hurt.
  Hold([this] {
    // Once the boss has arrived, the tweens of Arrive bring up its colour and flames. Before that,
    // both are set here at once.
    if (moveComplete) return;
    hurtTweener.Kill(/*complete=*/true);
    BossSkeleton()->color = kWhite;
    for (Ref flame : {fireEngineLeft, fireEngineRight}) {
      flame->SetActive(true);
      flame->SetLocalPosition(Vec3(flame->LocalPosition().x, engineYPos, flame->LocalPosition().z));
    }
    if (!bossController->canTakeDamage) bossController->BossReadyFight();
  });
  disposable = Run(Enter());
}

// A clone keeps the place that its partner gives it, and only waits out the glide.
Routine Boss25AppearState::Enter() {
  co_await Travel(movePath.moveTime, [this] {
    Ref boss = bossController;
    const auto& path = movePath.path;
    // A path without points puts the boss at the origin.
    boss->SetPosition(path.empty() ? Vec3(0) : path.front());
    return boss->TweenPath(path, movePath.moveTime, {.type = movePath.pathType, .resolution = 10})
        .SetEase(movePath.easyType);
  });
  Arrive();
  // Arrive starts this animation, so it has to come first.
  co_await AnimationEnds(appearAnimation);
  Ref boss = bossController;
  boss->BossReadyFight();
  Action first;
  // A clone hands over an empty action, so it opens no attack from here.
  if (!boss->isClone) first = {boss, [boss] { boss->CallActionAttack(boss->startAttackStateIndex); }};
  boss->BossMoveIdle(first, 0);
}

void Boss25AppearState::Arrive() {
  Ref skeleton = BossSkeleton();
  hurtTweener = TweenField(skeleton, skeleton->color, kWhite, 0.6f).SetEase(Ease::Linear);
  moveComplete = true;
  for (Ref flame : {fireEngineLeft, fireEngineRight}) {
    flame->SetActive(true);
    flame->TweenAxis(Pose::LocalPosition, Axis::Y, engineYPos, 1);
  }
  Play(BaseBossFSM::idleAnimLayer, appearAnimation, /*loop=*/false);
}

void Boss25Skill2::Validate(Validator& validator) const {
  BossCustomShoot::Validate(validator);
  validator.Require(!customShootBullets.empty(), "it needs its guns");
  validator.Require(fireRate > 0, "a fireRate of 0 fires every frame");
}

void Boss25Skill2::Shoot() {
  float left = bossFSM->currentHP, full = bossFSM->HP;
  // The third is tested first, since it lies inside the half as well. With 900 HP, 300 left gives
  // 3 bullets, 450 gives 2 and 451 gives 1. The number holds for the whole attack, even if the
  // boss is hurt meanwhile.
  int bullets = left <= full / 3 ? 3 : left <= full * 0.5f ? 2 : 1;
  for (Ref gun : customShootBullets) gun->bulletNumber = bullets;
  for (Ref effect : effects) effect->SetActive(true);
  isShooting = true;
  StopRoutines();
  Start(Fire());
}

Routine Boss25Skill2::Fire() {
  co_await Seconds(0.5f);
  canShoot = true;
  // The first volley comes fireRate seconds after the opening wait. The timer restarts from 0 and
  // drops any excess, so gaps round up to whole frames: a fireRate of 0.5 with frames of 0.2 s
  // fires every 0.6 s.
  for (timer = 0; canShoot; co_await NextFrame()) {
    if ((timer += Time::Delta()) < fireRate) continue;
    Random::Pick(customShootBullets)->ShootOnce();
    timer = 0;
  }
}

// The pending start goes too: it would set the gun firing after it was stopped.
void Boss25Skill2::StopShoot() {
  StopRoutines();
  isShooting = canShoot = false;
  timer = 0;
  for (Ref effect : effects) effect->SetActive(false);
}
