/*
 * Runs the mid-autumn boss in two phases split at half its hit points, with its lantern salvo and
 * the objects that leave with it. `CallActionAttack` picks an attack, fits it to the phase, and
 * plays the matching animation. Two flags steer it from outside: `LockRandomBullet` forces the
 * attack meant for the stars, and `isLockToShootLantern` holds attacks back during a salvo. The
 * salvo clears both at its end and hands control back through `MoveDefault`. Falling to half swaps
 * the idle state, after which attacks resume.
 */
#include "bosses/roster/mid_autumn/mid_autumn_boss.h"

#include "bosses/roster/mid_autumn/star_lanterns.h"
#include "core/patterns/simple_pool.h"

COMPONENT(BossMidAutumnFesival, BaseBossFSM, newIdleState, standState, nextAppearAnim, lanternShoot, starGroup,
          lineAutunm);
COMPONENT(DeactiveObjectCallBack, Component);
RECORD(LanternAppear, BaseBossShootStateA, autunmStarGroup, bullet);
RECORD(LanternMoveUpShoot, BaseBossShootStateA, shoot, bullet);
COMPONENT(LanternShoot, Component, customShoot, starGroup, autumnFesival);
RECORD(BossTweetLazer, BaseBossShootStateA, orangeLineAutunm);

namespace {

// `allAnimations` is read up to entry 9, hence ten. Attack animations use track 1, apart from the
// change of look on track 0.
constexpr int kAttacks = 7, kAnimations = 10, kTrack = 1;

}  // namespace

// The picks

void BossMidAutumnFesival::Validate(Validator& validator) const {
  BaseBossFSM::Validate(validator);
  validator.Require(listActionAttackState.size() == kAttacks, "it has seven attacks, which its health maps");
  if (listActionAttackState.size() == kAttacks) {
    validator.Require(!dynamic_cast<LanternAppear*>(listActionAttackState[kStarsOut].Pointer()),
                      "attack 5 comes only while the stars are out, so it does not bring them");
  }
  validator.Require(allAnimations.size() >= kAnimations, "allAnimations has ten entries");
  // These are the entries that `CaculateShooting` can play. The size is tested again inside,
  // because a failed requirement does not end the checks.
  for (int entry : {1, 2, 7, 8, 9}) {
    if (entry < std::ssize(allAnimations)) {
      validator.Require(skeletonAnimation->data->HasAnimation(allAnimations[entry]),
                        "its skeleton has the animations of allAnimations");
    }
  }
  validator.Require(newIdleState && standState, "it needs the idle and the stand of its second look");
  validator.Require(lanternShoot->Get<LanternShoot>() != nullptr, "lanternShoot carries the rockets");
}

void BossMidAutumnFesival::InitState() {
  // The base class does not know the two states that this class adds, so they are set up here.
  BaseBossFSM::InitState();
  newIdleState->OnInit(this);
  standState->OnInit(this);
}

int BossMidAutumnFesival::GetRandomBullet() {
  int pick = GetRandomActionIndex();
  // Odd calls return the random pick, even ones a fixed attack that steps down through the list
  // and wraps: after 0 comes 6. The random draw is made on both, even when it goes unused.
  if (++countAction < 2) return pick;
  countAction = 0;
  if (--nextFixedAction < 0) nextFixedAction = static_cast<int>(listActionAttackState.size()) - 1;
  return nextFixedAction;
}

// Above half its hit points it uses attacks 0, 1 and 2, below them 3, 4 and 6; the stars force 5, and a salvo none.
void BossMidAutumnFesival::CallActionAttack() {
  if (!canTakeDamage) return;
  // The pick is drawn before the salvo is looked at, so a call that ends without an attack still
  // moves the rotation on.
  int pick = GetRandomBullet();
  if (!LockRandomBullet) {
    // Exactly half counts as the lower phase. A pick of 5 turns into 2 above half and 6 below, and
    // a pick of 1 turns into 4 below.
    if (currentHP > 0.5f * HP) {
      pick = pick == 3 ? 0 : pick == 4 ? 1 : pick == 5 || pick == 6 ? 2 : pick;
    } else {
      pick = pick == 0 ? 3 : pick == 1 ? 4 : pick == 2 || pick == 5 ? 6 : pick;
    }
  }
  if (isLockToShootLantern) return;
  int index = LockRandomBullet ? kStarsOut : pick;
  CallActionAttack(index);
  CaculateShooting(index);
}

void BossMidAutumnFesival::CaculateShooting(int index) {
  int entry = -1;
  bool loop = false;
  switch (index) {
    case 0:
      entry = 1, loop = true;
      break;
    case 1:
    case 2:
      entry = 2;
      break;
    case 3:
      entry = 7;
      break;
    case 4:
    case 5:
      entry = 9, loop = true;
      break;
    case 6:
      entry = 8, loop = true;
      break;
    default:
      break;
  }
  if (entry >= 0 && entry < std::ssize(allAnimations))
    skeletonAnimation->SetAnimation(kTrack, allAnimations[entry], loop);
  // The empty animation takes over after five seconds, with a quarter-second blend. Without it the
  // looping entries would hold the track.
  skeletonAnimation->AddEmptyAnimation(kTrack, 0.25f, 5);
}

void BossMidAutumnFesival::MoveDefault() {
  BossMoveIdle({}, 0);
  // The pause gives the move to idle a moment before the next attack is picked.
  disposableIdle.Begin(this).Start(PickLater());
}

Routine BossMidAutumnFesival::PickLater() {
  co_await Seconds(0.4f);
  CallActionAttack();
}

// Its second look begins the first time that its hit points fall to half.
void BossMidAutumnFesival::TakeDamage(float dame, bool directDam) {
  BaseBossFSM::TakeDamage(dame, directDam);
  // A hit that takes it from above half straight to zero skips the change, since the boss is then
  // dying. With 1000 hit points, falling to 500 starts it.
  if (!isSecondPhase && !isDead && currentHP > 0 && currentHP <= 0.5f * HP) UpdateNextIdleState();
}

void BossMidAutumnFesival::UpdateNextIdleState() {
  // Set first, so that further hits during the change do not start it again.
  isSecondPhase = true;
  lineAutunm->StopShoot();
  ChangeState(standState);
  // Older moves are killed before the new one, or they would fight it on the way to the centre.
  KillTweens(GetNode());
  TweenMove(Vec3(0, 0, Position().z), 1.5f);
  canShoot = false;
  skeletonAnimation->SetEmptyAnimation(0, 0.25f);
  disposable.Begin(this).Start(ChangeLook());
}

Routine BossMidAutumnFesival::ChangeLook() {
  // Queued behind the empty animation set just before, so the old look fades out first.
  Ref<TrackEntry> look = skeletonAnimation->AddAnimation(0, nextAppearAnim, /*loop=*/false);
  co_await Seconds(look->Duration());
  canShoot = true;
  // An attack that ended meanwhile may have sent it back to its first idle: leave that before it goes.
  ChangeState(standState);
  // Replaced before `BossMoveIdle`, so that this move and later ones go to the new idle.
  idleState = newIdleState;
  BossMoveIdle({this, [this] { CallActionAttack(); }}, 0);
  // `CallActionAttack` does nothing while this is false, so the second phase could not attack
  // without it.
  canTakeDamage = true;
}

void BossMidAutumnFesival::OnBossDeath() {
  BaseBossFSM::OnBossDeath();
  if (OnBossDead.Any()) OnBossDead(true);
  lanternShoot->SetActive(false);
  lineAutunm->SetActive(false);
  starGroup->Destroy();
}

void BossMidAutumnFesival::OnDestroy() {
  BaseBossFSM::OnDestroy();
  // The signal is static and would otherwise keep its listeners into the next fight.
  OnBossDead.Clear();
}

// What goes with it

void DeactiveObjectCallBack::OnFirstFrame() {
  BossMidAutumnFesival::OnBossDead.Add({this, &DeactiveObjectCallBack::OnBossDead});
}

void DeactiveObjectCallBack::OnBossDead(bool dead) {
  if (!dead) return;
  // It leaves the signal before it goes back to the pool, so a pooled object is not called.
  BossMidAutumnFesival::OnBossDead.Remove({this, &DeactiveObjectCallBack::OnBossDead});
  SimplePool::Despawn(this);
}

// The lantern attacks

void LanternAppear::StartAttack() { autunmStarGroup->Shoot(); }

void LanternMoveUpShoot::StartAttack() { shoot->Shoot(); }

void BossTweetLazer::StartAttack() {
  BaseBossShootStateA::StartAttack();
  orangeLineAutunm->Shoot();
}

void BossTweetLazer::StopAttack() { orangeLineAutunm->effect->SetActive(false); }

// The rockets

void LanternShoot::Validate(Validator& validator) const {
  // `Salvo` indexes the guns up to 2, and `SetRandom` places three.
  validator.Require(customShoot.size() == 3, "three rocket guns: left, middle and right");
}

void LanternShoot::OnCreate() {
  SetParent(nullptr, Keep::World);
  SetPosition(Vec3(-0.96f, -3.6f, 0));
  starGroup->InitScreenSize();
  ScreenSize = starGroup->ScreenSize();
  ShowGuns(false);
}

void LanternShoot::ShowGuns(bool show) const {
  for (Ref gun : customShoot) {
    if (Ref sprite = gun->Get<SpriteRenderer>()) sprite->SetEnabled(show);
  }
}

void LanternShoot::Shoot() {
  disposable.Stop();
  disposable = Start(Salvo());
}

// Guns 0, 1 and 2 in turn, and then 1 and 2 by turns, at a pace drawn once.
Routine LanternShoot::Salvo() {
  float period = Random::Range(0.5f, 1.5f);
  for (int tick = 0; tick < 1000; ++tick) {
    co_await (tick == 0 ? NextFrame() : Seconds(period));
    autumnFesival->skeletonAnimation->SetAnimation(1, autumnFesival->allAnimations.at(8), /*loop=*/true);
    autumnFesival->isLockToShootLantern = true;
    ShowGuns(true);
    // The index rises before it is used. Reset to 0 after gun 2, it therefore gives gun 1 next,
    // and gun 0 is passed over from then on.
    ++index;
    ++count;
    customShoot[index]->Shoot();
    if (index >= 2) {
      SetRandom();
      index = 0;
    }
    if (count == kShots) {
      count = 0;
      ShowGuns(false);
      for (Ref gun : customShoot) gun->StopShoot();
      // Both locks have to be off before the pick that `MoveDefault` sets going 0.4 seconds later:
      // one would block it, the other would force attack 5.
      autumnFesival->isLockToShootLantern = false;
      autumnFesival->LockRandomBullet = false;
      autumnFesival->MoveDefault();
      co_return;
    }
  }
}

void LanternShoot::SetRandom() {
  float w = ScreenSize.x, h = ScreenSize.y;
  right = Random::Range(w - 0.3f, w - 1.5f);
  mid = Random::Range(w - 1.7f, 1.7f - w);
  left = Random::Range(0.3f - w, 1.8f - w);
  const float xs[] = {left, mid, right};
  for (int i = 0; i < 3; ++i) customShoot[i]->SetPosition(Vec3(xs[i], -h, 0));
}

void LanternShoot::OnDisable() {
  if (!disposable.IsRunning()) return;
  disposable.Stop();
  index = 0;
  // The guns are stopped apart from the routine, as at the end of a full salvo. The boss's death
  // comes this way too, since it hides this node.
  for (Ref gun : customShoot) gun->StopShoot();
}
