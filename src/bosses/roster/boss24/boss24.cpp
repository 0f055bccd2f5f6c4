/*
 * Runs a boss's attacks as timed sequences: Shoot readies a gun and starts it, and waits and
 * tweens carry it on from there. Beams are drawn lines paired with collision boxes, and the two
 * are switched apart: a line first widens in sight, and its box goes on only at full width. The
 * row of bombs passes its work on, since the gun throws the bombs and then each bomb aims and
 * fires its own beam. Several sequences look again at whether the boss is down before they fire,
 * and the stop methods both cancel what is pending and put the objects back.
 */
#include "bosses/roster/boss24/boss24.h"

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/framework/states/custom_shoot_states.h"
#include "bosses/roster/roster_parts.h"
#include "core/audio/music_manager.h"
#include "enemies/guns/custom_shoot_bullet.h"
#include "level/patterns/trel_base_shot.h"

COMPONENT(Skill4HandRotate, Component, vectorRotate);
COMPONENT(Boss24HandSkill, BossCustomShoot, hand, hands, effect, lineRenderers, boxCollider2s, alerts,
          skill4HandRotates, xLeft, xRight, rangeRandomPosY, handMoveSpeed, audioShoot, orginPos, orginRotate,
          _currentSize, count);
COMPONENT(Boss24Skill1, BossCustomShoot, customShootBullets, audioStartShoot);
COMPONENT(Skill5BomView, Component, targetView, targetSecond, lineRenderer, _viewAnim, first, second, third, alertBeam,
          baseMaterial, audioLaze, boxCollider2D, _currentSize);
COMPONENT(Boss24Skill5, BossCustomShoot, skill5BomViews, bom, bossAnimation, skill1, skill2, moveSpeed, audioShoot,
          count, y);
COMPONENT(Boss24Skill6, BossCustomShoot, leftLine, rightLine, leftScreenAngel, rightScreenAngel, bossCustomShoot,
          trelShoots, BossAnimation, trelAttackAnim, attackAnim, playerPos);

namespace {

// Reports a missing animation together with the skeleton's path, so that a misspelt name shows up
// in validation and not in the middle of an attack.
void RequireAnimation(Validator& validator, const Skeleton& skeleton, const std::string& name) {
  validator.Require(skeleton.data->HasAnimation(name),
                    fmt::format("{} has no animation \"{}\"", skeleton.data->Path(), name));
}

}  // namespace

// The hands.

void Skill4HandRotate::Rotate() {
  vectorRotate.z = static_cast<float>(Random::Range(-60, 60));
  TweenPose(Pose::Euler, vectorRotate, 0.2f);
}

void Boss24HandSkill::Validate(Validator& validator) const {
  BossCustomShoot::Validate(validator);
  // The loops below index every array by hand number without a check, so unequal lengths would
  // read past an end.
  size_t n = alerts.size();
  validator.Require(n == 2 * kLeftHands, "six hands, three a side, so that the two sides match");
  validator.Require(hands.size() == n && effect.size() == n && lineRenderers.size() == n && boxCollider2s.size() == n &&
                        skill4HandRotates.size() == n && rangeRandomPosY.size() == n,
                    "the hands' arrays run in parallel, one entry a hand");
}

void Boss24HandSkill::OnFirstFrame() {
  // Withdraw sends each hand back to these by index, so they must be taken before an attack moves
  // a hand, and in the order of the hands.
  for (Ref each : hands) {
    orginPos.push_back(each->LocalPosition());
    orginRotate.push_back(each->LocalEuler());
  }
  Arm(false);
  for (Ref line : lineRenderers) line->line.width = 0;
}

void Boss24HandSkill::Arm(bool harmful) const {
  for (Ref box : boxCollider2s) box->SetEnabled(harmful);
}

// Tweens one width shared by all the beams, from wherever it stands: a stop at 0.1 narrows from
// 0.1 without a jump.
Tween Boss24HandSkill::Widen(float to) {
  return TweenField(this, _currentSize, to, 0.2f).OnUpdate({this, [this] {
                                                              roster::SetWidth(lineRenderers, _currentSize);
                                                            }});
}

void Boss24HandSkill::Shoot() {
  isShooting = true;
  hand->SetActive(true);
  count = 0;
  for (int i = 0; i < std::ssize(hands); ++i) {
    hands[i]->SetActive(true);
    Vec3 to(i < kLeftHands ? xLeft : xRight, Random::Range(rangeRandomPosY[i].x, rangeRandomPosY[i].y), 0);
    hands[i]->TweenMove(to, handMoveSpeed);
  }
  // A Withdraw still running from the last attack would hide the hands' holder in the middle of
  // this one.
  StopRoutines();
  Start(FlyOut());
}

// Out to the sides, a swing, and then the bursts: each warns, widens to full in 0.2 s and is harmful until the next
// step narrows it, 1.6 s a pair. The fourth stays on until it stops.
Routine Boss24HandSkill::FlyOut() {
  co_await Seconds(handMoveSpeed);
  for (int i = 0; i < std::ssize(hands); ++i) {
    hands[i]->SetActive(true);
    effect[i]->SetActive(true);
    // A second slide scatters the hands along x alone, each on its own side. The fixed wait after
    // it covers the slide as long as handMoveSpeed is at most 0.5.
    float x = i < kLeftHands ? Random::Range(-2.8f, -2.0f) : Random::Range(2.0f, 2.8f);
    hands[i]->TweenAxis(Pose::Position, Axis::X, x, handMoveSpeed);
  }
  co_await Seconds(0.5f);
  for (Ref rotator : skill4HandRotates) rotator->Rotate();

  // A step takes 0.2 + 0.4 + 0.2 = 0.8 s. Odd steps light the beams and even ones put them out, so
  // the beams turn harmful about 0.8, 2.4, 4.0 and 5.6 s after the first swing.
  for (count = 1; count <= kSteps; ++count) {
    bool on = count % 2 == 1;
    co_await Seconds(0.2f);
    if (on) {
      for (Ref alert : alerts) alert->SetActive(true);
    }
    co_await Seconds(0.4f);
    for (Ref alert : alerts) alert->SetActive(false);
    co_await Widen(on ? 0.2f : 0).Finished();
    if (on) {
      // The warning and the widening took 0.6 s, in which the boss may have fallen; its beams are
      // then not armed.
      if (roster::BossIsDown(roster::BossOf(*this))) co_return;
      Arm(true);
      roster::PlayShot(audioShoot);
    } else {
      for (int i = 0; i < std::ssize(boxCollider2s); ++i) {
        boxCollider2s[i]->SetEnabled(false);
        // The hands turn only while the beams are dark. The 0.2 s swing fits the wait that opens
        // the next step, so the warning already shows the angle at which the beam will fire.
        skill4HandRotates[i]->Rotate();
      }
    }
  }
}

// isShooting drops at once, though the hands still need about 0.7 s to narrow their beams and fly
// home.
void Boss24HandSkill::StopShoot() {
  isShooting = false;
  // The bursts end here too: left to run, they would arm the hidden beams for the next attack.
  StopRoutines();
  Start(Withdraw());
}

Routine Boss24HandSkill::Withdraw() {
  co_await Widen(0).Finished();
  Arm(false);  // a beam narrowed to nothing harms nothing
  for (int i = 0; i < std::ssize(hands); ++i) hands[i]->TweenLocalMove(orginPos[i], 0.5f);
  co_await Seconds(0.5f);
  for (int i = 0; i < std::ssize(alerts); ++i) {
    alerts[i]->SetActive(false);
    effect[i]->SetActive(false);
    boxCollider2s[i]->SetEnabled(false);
    lineRenderers[i]->line.width = 0;
    // A tween left on the hand could go on writing its pose over the rest angle set next.
    KillTweens(hands[i]);
    hands[i]->SetLocalEuler(orginRotate[i]);
  }
  hand->SetActive(false);
}

// Hides the hands at once, without the flight home of Withdraw.
void Boss24HandSkill::OnDisable() {
  isShooting = false;
  hand->SetActive(false);
}

// The fans.

void Boss24Skill1::Shoot() { Start(Volleys()); }

Routine Boss24Skill1::Volleys() {
  // The boss is looked at again before each volley, as it may fall during either wait. The sound
  // goes with the first volley alone.
  co_await Seconds(0.5f);
  if (roster::BossIsDown(roster::BossOf(*this))) co_return;
  roster::PlayShot(audioStartShoot);
  for (Ref gun : customShootBullets) gun->ShootOnce();
  co_await Seconds(1);
  if (roster::BossIsDown(roster::BossOf(*this))) co_return;
  for (Ref gun : customShootBullets) gun->ShootOnce();
}

// A bomb.

void Skill5BomView::Validate(Validator& validator) const {
  for (const auto* name : {&first, &second, &third}) RequireAnimation(validator, *_viewAnim, *name);
  validator.Require(alertBeam.sprite && baseMaterial.sprite, "a bomb needs the looks of its warning and of its beam");
  validator.Require(bool(lineRenderer->Get<BoxCollider>()), "a bomb's beam carries its box");
  validator.Require(lineRenderer->GetLayer() == Layer("EnemyBeam"),
                    "a bomb's beam lies on EnemyBeam, which bombs spare");
}

// Validate demands a box on the line's node, so Fire uses this one without a check.
void Skill5BomView::OnCreate() { boxCollider2D = lineRenderer->Get<BoxCollider>(); }

void Skill5BomView::OnEnable() {
  // The row hides its bombs and shows them again at each throw, so a bomb cut short in mid-beam
  // must come back with its beam dark and its box off.
  _currentSize = 0;
  lineRenderer->line.width = 0;
  if (boxCollider2D) boxCollider2D->SetEnabled(false);
}

void Skill5BomView::Setup() {
  // The target's place is read once, here, so a target that moves during the warning is not
  // followed.
  Ref target = Random::Range(0, 2) ? targetSecond : targetView;
  StopRoutines();
  Start(Fire(target->Position()));
}

// Waits out the length of the animation it starts, so that awaited calls play one after another.
Routine Skill5BomView::Play(const std::string& animation) {
  co_await Seconds(_viewAnim->SetAnimation(0, animation, /*loop=*/false)->Duration());
}

// A thin warning line for 0.7 s and three animations, then the beam for 2 s; then home.
Routine Skill5BomView::Fire(Vec3 target) {
  Vec3 from = Position();
  float distance = glm::distance(Vec2(from), Vec2(target));
  // The line's node is turned until its x axis runs from the bomb to the target, and the box is
  // pushed half its length along that axis. A bomb at (0, 2) and a target at (0, -4) give -90
  // degrees, a box 6 long and an offset of 3.
  lineRenderer->SetEuler(Vec3(0, 0, glm::degrees(std::atan2(target.y - from.y, target.x - from.x))));
  boxCollider2D->SetSize(Vec2(distance, 0.07f));
  boxCollider2D->SetOffset(Vec2(distance * 0.5f, 0));
  boxCollider2D->SetEnabled(false);
  lineRenderer->local = false;
  lineRenderer->points = {Vec2(from), Vec2(target)};
  lineRenderer->line = alertBeam;
  // Assigning the ribbon replaces its tile and width too, so both are set after it. The tile grows
  // with the distance but stays under 1: 10 units give 10 / 50 = 0.2.
  lineRenderer->line.tile = distance / (distance + 40);
  lineRenderer->line.width = 0.07f;
  co_await Seconds(0.7f);

  lineRenderer->line = baseMaterial;
  lineRenderer->line.tile = 0.5f;  // two copies a unit
  // The line has no width while the three animations play, so the warning is gone before the beam
  // opens.
  lineRenderer->line.width = 0;
  for (const auto* animation : {&first, &second, &third}) co_await Play(*animation);
  co_await TweenField(this, _currentSize, 0.2f, 0.2f)
      .OnUpdate({this, [this] { lineRenderer->line.width = _currentSize; }})
      .Finished();

  if (Ref music = MusicManager::Instance(); music && audioLaze) music->PlayLoopOnShotSource(audioLaze, 1);
  // The box keeps its height of 0.07 from the warning, thinner than the 0.2 to which the line has
  // widened.
  boxCollider2D->SetEnabled(true);  // its gun hides the row when the boss falls, and with it this beam
  co_await Seconds(2);
  boxCollider2D->SetEnabled(false);
  if (Ref music = MusicManager::Instance()) music->StopLoopOnShotSource(1);
  // The narrowing is not awaited: it runs beside the first animation, with the box already off.
  TweenField(this, _currentSize, 0.f, 0.2f).OnUpdate({this, [this] { lineRenderer->line.width = _currentSize; }});
  co_await Play(first);
  // Home is the holder's origin, while the time comes from the bomb's distance to the world's
  // origin: at (3, 4, 0) it is 5 / 5 = 1 s.
  co_await TweenLocalMove(Vec3(0), glm::length(Position()) / 5).Finished();
  SetActive(false);
}

// The row of bombs.

void Boss24Skill5::Validate(Validator& validator) const {
  BossCustomShoot::Validate(validator);
  validator.Require(!skill5BomViews.empty(), "it needs its bombs");
  RequireAnimation(validator, *bossAnimation, skill1);
  RequireAnimation(validator, *bossAnimation, skill2);
}

void Boss24Skill5::OnCreate() { bom->SetActive(false); }

void Boss24Skill5::Shoot() {
  isShooting = true;
  count = -1;  // a throw cut short left it past the last bomb
  bom->SetParent(nullptr);
  StopRoutines();
  Start(Throw());
}

Routine Boss24Skill5::Throw() {
  co_await Seconds(bossAnimation->SetAnimation(1, skill1, /*loop=*/false)->Duration());
  bossAnimation->SetAnimation(1, skill2, /*loop=*/true);
  bom->SetActive(true);
  for (Ref bomb : skill5BomViews) bomb->SetActive(false);

  for (int tick = 0; tick < std::ssize(skill5BomViews); ++tick) {
    co_await Seconds(0.15f);
    roster::PlayShot(audioShoot);
    // From -1, the first step lands on entry 0. An index past the row would make at() throw, so
    // the count has to start afresh with each throw.
    Ref bomb = skill5BomViews.at(++count);
    bomb->SetPosition(Position());
    bomb->SetActive(true);
    Vec3 landing(Random::Range(-3.f, 3.f), y, 0);
    // The step down comes after the landing is chosen, so y is one bomb ahead. At y = -4.5 the
    // step gives -5, and that bomb goes to 2.5 instead, which makes a cycle of 14 heights.
    if ((y -= 0.5f) <= -5) landing.y = 2.5f, y = 2;  // heights 2.5, 2, ... -4, and round again
    bomb->TweenMove(landing, glm::distance(Position(), landing) / moveSpeed).SetEase(Ease::Linear);
  }
  // A bomb fires from where it is when Setup is called, so this second must be enough for the last
  // one to land: up to 6 units at the default moveSpeed.
  co_await Seconds(1);
  for (Ref bomb : skill5BomViews) bomb->Setup();
  count = -1;
}

void Boss24Skill5::StopShoot() {
  isShooting = false;
  bom->SetParent(GetNode());
  bom->SetActive(false);
  StopRoutines();
}

void Boss24Skill5::OnDisable() {
  isShooting = false;
  // Between Shoot and StopShoot the holder hangs under no parent, so disabling the gun would not
  // hide it.
  if (bom) bom->SetActive(false);
}

// The guide lines.

void Boss24Skill6::Validate(Validator& validator) const {
  BossCustomShoot::Validate(validator);
  RequireAnimation(validator, *BossAnimation, trelAttackAnim);
  RequireAnimation(validator, *BossAnimation, attackAnim);
  // Looks through the boss's attacks for those that fire this gun; with no boss above it there is
  // nothing to compare. The 0.01 s of slack absorbs rounding in 11 * 1.1, so a set time of 12.1
  // passes.
  Ref boss = GetInParents<BaseBossFSM>();
  if (!boss) return;
  for (const auto& state : boss->listActionAttackState) {
    auto* attack = dynamic_cast<const BossCustomShootStateA*>(state.Pointer());
    if (!attack) continue;
    for (const auto& gun : attack->listCustomAttackConfigA) {
      if (gun.customShoot.Pointer() != this) continue;
      validator.Require(
          attack->attackTime >= kPatternSeconds - 0.01f,
          fmt::format("the guide lines' attack lasts {} s or more, for all its patterns", kPatternSeconds));
    }
  }
}

void Boss24Skill6::Shoot() {
  isShooting = true;
  firing_.BeginFor(this);
  // Seven laser ticks at 1.3 s span 9.1 s and eleven patterns at 1.1 s span 12.1 s, so the
  // patterns go on alone for the last 3 s.
  laserDispose = firing_.Every(Seconds(1.3f), {this, &Boss24Skill6::LaserTick}, 7);
  BossAnimation->SetAnimation(2, trelAttackAnim, /*loop=*/true);
  disposable = firing_.Every(Seconds(1.1f), {this, &Boss24Skill6::PatternTick}, 11);
}

void Boss24Skill6::LaserTick() {
  playerPos = roster::Player();
  // Each tick first swings the lines back to their two fixed points; otherwise they would start
  // from where they last closed.
  for (auto [line, point] : {std::pair{leftLine, leftScreenAngel}, {rightLine, rightScreenAngel}}) {
    line->SetActive(true);
    line->SetLocalEuler(Vec3(0, 0, roster::AngleFromTo(line->Position(), point)));
  }
  // With no ship to aim at, no shot follows from this tick.
  if (!playerPos) return;
  Vec3 player = playerPos->Position();
  float a = roster::AngleFromTo(leftLine->Position(), player), b = roster::AngleFromTo(rightLine->Position(), player);
  // The direction is settled before the lines close, so the bullet goes where the ship was 0.2 s
  // earlier. The lines stop 6 degrees off the ship in opposite senses: angles of -60 and -120
  // become -66 and -114.
  Vec3 direction = Normalized(player - Position());
  leftLine->TweenPose(Pose::Euler, Vec3(0, 0, a - 6), 0.2f);
  rightLine->TweenPose(Pose::Euler, Vec3(0, 0, b + 6), 0.2f).OnComplete({this, [this, direction] { Fire(direction); }});
}

void Boss24Skill6::Fire(Vec3 direction) {
  // The call comes from a tween and not from firing_, so a stop while the lines are closing has to
  // be caught here.
  if (!isShooting || roster::BossIsDown(roster::BossOf(*this))) return;
  bossCustomShoot->ManualShoot(Vec2(Position()), Vec2(direction));
  // Closing, shot and hiding take 0.5 s in all, well inside the 1.3 s before the next tick shows
  // the lines again.
  firing_.After(Seconds(0.3f), {this, &Boss24Skill6::HideLines});
  BossAnimation->SetAnimation(1, attackAnim, /*loop=*/false);
}

void Boss24Skill6::PatternTick() {
  for (Ref pattern : trelShoots) pattern->Shot();
}

void Boss24Skill6::HideLines() const {
  leftLine->SetActive(false);
  rightLine->SetActive(false);
}

void Boss24Skill6::StopShoot() {
  isShooting = false;
  for (Ref pattern : trelShoots) pattern->StopShoot();
  // Ending the scope also drops a hide still pending, which is why the lines are hidden directly
  // below.
  firing_.End();
  BossAnimation->AddEmptyAnimation(2, 0, 0);
  HideLines();
}

void Boss24Skill6::OnDisable() {
  isShooting = false;
  firing_.End();
}
