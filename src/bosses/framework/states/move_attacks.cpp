/*
 * Makes the boss's own movement the attack. Entering a state starts a routine that awaits its
 * moves and pauses one after the other, then hands the boss back to idling. Cleanups given to
 * `Hold` switch off warnings and rings however the state ends. Where a clone is told apart, it
 * moves nothing itself and only waits before it idles.
 */
#include "bosses/framework/states/move_attacks.h"

#include "bosses/framework/base_boss_fsm.h"
#include "player/ship/player_container.h"

RECORD(BossMoveAttackNormal, BaseBossAttackState, moveAttack, bulletObj, effect, moveToIdle, alert, isBlink);
RECORD(BossMoveAttackA, BaseBossAttackState, eventStartAttack, moveAttack, delayComeback, comebackPosY, moveToIdle);
RECORD(BossStateMoveAttackCirclePower, BaseBossAttackState, moveAttack, CirclePower, moveToIdle, circleCol);
RECORD(BossChasePlayer, BaseBossShootStateA);

namespace {

// Tweens the height alone, so the boss keeps whatever x it has.
Tween MoveY(Ref<BaseBossFSM> boss, const DotMoveLinear& move) {
  return boss->TweenAxis(Pose::Position, Axis::Y, move.pos, move.moveTime).SetEase(move.ease);
}

}  // namespace

// Without them it would never leave the state.
void BossMoveAttackNormal::Validate(Validator& validator) const {
  validator.Require(alert && effect, "a diving attack needs its alert and its effect");
}

void BossMoveAttackNormal::OnEnter() {
  // The bullet object goes too, or it would still be showing at the next dive, and never begin again.
  Hold([this] {
    for (const auto& part : {alert, effect, bulletObj}) {
      if (part) part->SetActive(false);
    }
  });
  if (!alert || !effect) return;
  Play(attackAnimLayer, attackAnim, /*loop=*/true, animSpeed);
  disposable = Run(Attack());
}

Routine BossMoveAttackNormal::Attack() {
  Ref boss = bossController;
  co_await Travel(moveAttack.moveTime, [this, boss] {
    // The drift left from idling would pull against the dive. It is killed before the dive's tween
    // is made, since killing afterwards would end the dive too.
    KillTweens(boss->GetNode());
    return boss->TweenMove(Vec3(0, moveAttack.pos, 0), moveAttack.moveTime).SetEase(moveAttack.ease);
  });
  // From false, the first `Blink` shows the alert. Two seconds at 0.1 s a flip make about twenty
  // flips.
  isBlink = false;
  blinking_ = Every(Seconds(0), Seconds(0.1f), {this, &BossMoveAttackNormal::Blink}, 1000);
  effect->SetActive(true);
  co_await Seconds(2);

  alert->SetActive(false);
  if (bulletObj) bulletObj->SetActive(true);
  effect->SetActive(false);
  // Nothing is awaited between hiding the alert and this stop, so no blink can come between them
  // and show it again.
  blinking_.Stop();
  co_await Seconds(10);

  co_await Travel(moveAttack.moveTime, [this, boss] { return MoveY(boss, moveToIdle); });
  GoIdle(overideIdleTime);
}

void BossMoveAttackNormal::Blink() { alert->SetActive(isBlink = !isBlink); }

void BossMoveAttackA::CheckNames(const SkeletonCheck& check) const {
  BaseBossAttackState::CheckNames(check);
  // `Charge` waits for this event before it does anything, so a name that the skeleton lacks would
  // leave the boss in the state.
  check.Event(eventStartAttack);
}

void BossMoveAttackA::OnEnter() {
  if (!bossController->isClone) KillTweens(bossController->GetNode());
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  disposable = Run(Charge());
}

Routine BossMoveAttackA::Charge() {
  co_await EventFires(eventStartAttack);
  Ref boss = bossController;
  if (boss->isClone) {
    // As long as the owner's charge, pause and return together: 1 + 0.5 + 1 s makes 2.5 s.
    co_await Seconds(moveAttack.moveTime + delayComeback + moveToIdle.moveTime);
    boss->BossMoveIdle(nullptr, 0);
    co_return;
  }
  co_await MoveY(boss, moveAttack).Finished();
  co_await Seconds(delayComeback);
  // A jump, not a move: it also centres the boss at x = 0, and the return then changes only the
  // height.
  boss->SetPosition(Vec3(0, comebackPosY, 0));
  co_await MoveY(boss, moveToIdle).Finished();
  GoIdle(overideIdleTime);
}

// Picture and collider switch together, so the ring never kills unseen.
void BossStateMoveAttackCirclePower::SetRing(bool on) const {
  CirclePower->SetEnabled(on);
  circleCol->SetEnabled(on);
}

void BossStateMoveAttackCirclePower::OnEnter() {
  Vec2 corner = Camera::View().max;
  stageDimensions = Vec3(corner, 0);
  KillTweens(bossController->GetNode());
  Play(attackAnimLayer, attackAnim, /*loop=*/true, animSpeed);
  SetRing(true);
  Hold([this] { SetRing(false); });
  // Runs to the side that it is already on, half a unit inside the edge: with the corner at x = 3,
  // a boss at x = 1 heads for 2.5, and one at 0 or left of it for -2.5.
  direct = bossController->Position().x > 0 ? stageDimensions.x - 0.5f : 0.5f - stageDimensions.x;
  disposable = Run(Ram());
}

Routine BossStateMoveAttackCirclePower::Ram() {
  Ref boss = bossController;
  co_await boss->TweenMove(Vec3(direct, stageDimensions.y / -3, 0), moveAttack.moveTime)
      .SetEase(moveAttack.ease)
      .Finished();
  // The target is fixed as the dash begins, one unit below the ship, and is reached in half the
  // time of the first run. With no ship, dash and return are both skipped and the boss idles from
  // where it is.
  if (Ref ship = Scene::FindTagged("Player")) {
    Vec3 target = ship->Position() - Vec3(0, 1, 0);
    co_await boss->TweenMove(target, moveAttack.moveTime * 0.5f).SetEase(moveAttack.ease).Finished();
    co_await MoveY(boss, moveToIdle).Finished();
  }
  GoIdle(overideIdleTime);
}

void BossChasePlayer::OnEnter() {
  Run(Lasts());  // one that lasts for its animation ends as the animation first comes round
  if

      (bossController->isClone) {
    disposable = After(Seconds(5.6f), {this, [this] { bossController->BossMoveIdle(nullptr, 0); }});
    return;
  }
  KillTweens(bossController->GetNode());
  Play(0, attackAnim, /*loop=*/true, animSpeed);
  disposable = Run(Chase());
}

// Dashes begin at 0, 1.4, 2.8 and 4.2 s, and the state ends with the last.
Routine BossChasePlayer::Chase() {
  for (int dash = 1; dash <= kDashes; ++dash) {
    DashAtShip();
    if (dash < kDashes) co_await Seconds(kPeriod);
  }
  // The last dash is cut off as it begins.
  KillTweens(bossController->GetNode());
  GoIdle(0);
}

void BossChasePlayer::DashAtShip() {
  // A dash that fails is logged and skipped, and `Chase` keeps its count and rhythm.
  try {
    player = PlayerContainer::Instance->Position();
    // Time follows distance, so the pace is constant: 3.4 units take 1 s, and a ship over 4.76
    // units away is not reached before the next dash is due.
    float seconds = glm::distance(bossController->Position(), player) / kSpeed;
    bossController->TweenMove(player, seconds).SetEase(Ease::Linear);
  } catch (const std::exception& failure) {
    Log::Warning("Boss chase player {}", failure.what());
  }
}
