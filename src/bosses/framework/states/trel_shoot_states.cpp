/*
 * Switches bullet patterns on and off with the attack, by extending the base's `StartAttack` and
 * `StopAttack`. One variant also moves the boss and brings it home, one redirects a snake before
 * it fires, and one lets its animation release a single volley.
 */
#include "bosses/framework/states/trel_shoot_states.h"

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/roster/snake/snake_boss.h"
#include "level/patterns/trel_base_shot.h"

RECORD(BossTrelShoot, BaseBossShootStateA, listTrelAttackConfig);
RECORD(BossTRELShootBossMove, BossTrelShoot);
RECORD(BossTRELSnakeShoot, BossTrelShoot, targetRunning, deactivePath, tweenPath);
RECORD(BossTRELShootingEndAnimation, BaseBossShootStateA, attackSecond, listTrelAttackConfig);

static constexpr char kVolleyEvent[] = "attack";

void BossTrelShoot::StartAttack() {
  BaseBossShootStateA::StartAttack();
  for (const auto& gun : listTrelAttackConfig) gun.Start(this);
}

void BossTrelShoot::StopAttack() {
  BaseBossShootStateA::StopAttack();
  for (const auto& gun : listTrelAttackConfig) gun.Stop();
}

void BossTRELShootBossMove::OnEnter() {
  // Taken before the move begins, since `GoBack` returns here.
  originPos = bossController->Position();
  BeginClock();
  StartAttack();
  BeginMove(0);
  Run(Lasts());
}

// Puts off the base's end: the guns fire for 1.55 s more, then the boss flies home, and only then
// does `GoBack` call the base's version. Calling this one there would start the return again.
void BossTRELShootBossMove::EndState() { disposable = Run(GoBack()); }

Routine BossTRELShootBossMove::GoBack() {
  co_await Seconds(1.55f);
  StopAttack();
  co_await Travel(overideIdleTime, [this] { return Own(bossController->TweenMove(originPos, overideIdleTime)); });
  BossTrelShoot::EndState();
}

void BossTRELSnakeShoot::StartAttack() {
  for (Ref path : deactivePath) {
    path->Restart();
    path->SetActive(false);
  }
  // Set before the guns start, so the snake is already steering for the new path when they do.
  if (targetRunning) targetRunning->target = tweenPath->GetNode();
  BossTrelShoot::StartAttack();
}

void BossTRELShootingEndAnimation::CheckNames(const SkeletonCheck& check) const {
  BaseBossShootStateA::CheckNames(check);
  check.Animation(attackSecond);
  check.Event(kVolleyEvent);
}

void BossTRELShootingEndAnimation::StartAttack() {
  constexpr float kSecondsByBullets[] = {1.4f, 2.5f, 3.6f};
  float left = bossController->currentHP, full = bossController->HP;
  // Each threshold passed adds a bullet: of 600 HP, 400 left gives one bullet and 1.4 s, 300 gives
  // two and 2.5 s, 200 gives three and 3.6 s.
  int bullets = 1 + (left <= full / 2) + (left <= full / 3);
  attackTime = kSecondsByBullets[bullets - 1];
  for (Ref pattern : listTrelAttackConfig) pattern->_BulletNum = bullets;

  BaseBossShootStateA::StartAttack();
  Play(attackAnimLayer, attackAnim, /*loop=*/false)->onComplete = {this, &BossTRELShootingEndAnimation::Arm};
}

void BossTRELShootingEndAnimation::Arm() {
  // The wind-up may complete after the state has been left, and the loop would then play over the
  // next state.
  if (!IsCurrent()) return;
  Play(attackAnimLayer, attackSecond, /*loop=*/true);
  armed_ = true;
}

void BossTRELShootingEndAnimation::HandleSkeletonEvent(Ref<TrackEntry> entry, const std::string& event) {
  BaseBossShootStateA::HandleSkeletonEvent(entry, event);
  // The event returns with each loop, but firing disarms, so one wind-up gives one volley. Other
  // events leave it armed.
  if (event != kVolleyEvent || !std::exchange(armed_, false)) return;
  for (Ref pattern : listTrelAttackConfig) pattern->Shot();
}

void BossTRELShootingEndAnimation::StopAttack() {
  BaseBossShootStateA::StopAttack();
  // An attack left between arming and firing would otherwise fire at the first event of its next
  // turn, during the wind-up.
  armed_ = false;
  for (Ref pattern : listTrelAttackConfig) pattern->StopShoot();
}
