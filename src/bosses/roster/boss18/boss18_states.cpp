/*
 * Fires rows of beams with random gaps, volleys from eight hands, or both at once. In a laser
 * state two threads meet: the Attack routine moves the boss and then waits for `isAttacking`,
 * while the steps of the turning hands lead through OnHandStep to StartAttack, which sets it. In a
 * hand state the Attack routine is the clock and a second routine does the shooting. Both kinds
 * end in StopAttack, called at the end of the time and from the clean-up given to Hold, so an
 * override of it must bear being called twice.
 */
#include "bosses/roster/boss18/boss18_states.h"

#include "bosses/framework/base_boss_fsm.h"

RECORD(Boss18BaseLazeState, BaseBossAttackState, attackTime, dotAnim, moveType, movePath);
RECORD(Boss18LazeStateA, Boss18BaseLazeState, numberHole, listLazeConfig);
RECORD(Boss18LazeStateB, Boss18BaseLazeState, numberHole, listLazeConfig, listLazeConfig2);
RECORD(Boss18CustomShootState, BaseBossAttackState, attackTime, delayPerShoot, shootNumberPerHand, customShoot,
       listShootPoint1, listShootPoint2, listShootPoint3, listShootPoint4, listShootPoint5, listShootPoint6,
       listShootPoint7, listShootPoint8, listPtc1, listPtc2, listPtc3, listPtc4, listPtc5, listPtc6, listPtc7,
       listPtc8);
RECORD(Boss18CShootAndLazerState, Boss18CustomShootState, numberHole, listLazeConfig);
RECORD(Boss18Phase2, BossPhaseTypeB, ptc);

// The gaps

void Boss18Gaps::Draw(size_t beams, int holes, std::vector<bool>& beamStatus, std::vector<int>& listIndexLaze) {
  // Picked indices leave the list, so no beam is drawn twice. With 5 beams and 2 holes, a pick of
  // 1 takes beam 1 and leaves 0, 2, 3, 4; a second pick of 1 then takes beam 2, and beams 0, 3 and
  // 4 fire.
  beamStatus.assign(beams, true);
  listIndexLaze.clear();
  for (size_t i = 0; i < beams; ++i) listIndexLaze.push_back(static_cast<int>(i));
  for (int hole = 0; hole < holes && !listIndexLaze.empty(); ++hole) {
    int k = Random::Range(0, static_cast<int>(listIndexLaze.size()) - 1);
    beamStatus[listIndexLaze[k]] = false;
    listIndexLaze.erase(listIndexLaze.begin() + k);
  }
}

void Boss18Gaps::Fire(const std::vector<Ref<BeamCustomShoot>>& row, const std::vector<bool>& beamStatus) {
  // The shorter of the two lengths rules, so a beam with no entry in beamStatus stays dark.
  for (size_t i = 0; i < row.size() && i < beamStatus.size(); ++i) {
    if (beamStatus[i]) row[i]->Shoot();
  }
}

void Boss18Gaps::Stop(const std::vector<Ref<BeamCustomShoot>>& row) {
  for (Ref beam : row) beam->StopShoot();
}

void Boss18Gaps::Require(Validator& validator, const std::vector<Ref<BeamCustomShoot>>& row, int numberHole) {
  validator.Require(!row.empty(), "a laser attack needs its row of beams");
  validator.Require(numberHole >= 1 && numberHole < std::ssize(row),
                    "numberHole leaves at least one gap and at least one beam of the row");
}

// The laser states

void Boss18BaseLazeState::Validate(Validator& validator) const {
  validator.Require(attackTime > 0, "a laser attack needs an attackTime");
  // The beams wait for a step of this tween, so one that ran out could leave Attack waiting for
  // ever.
  validator.Require(dotAnim->loops == kForever && dotAnim->rotation.has_value(), "the hands turn for ever");
}

void Boss18BaseLazeState::OnInit(Ref<BaseBossFSM> controller) {
  BaseBossAttackState::OnInit(controller);
  _moveCenterTime = 3.5f;
  haflCamSizeX = Camera::View().Size().x / 2;
}

void Boss18BaseLazeState::OnEnter() {
  dotAnim->GetTween().OnStep({bossController, [this] { OnHandStep(); }});
  // The flags last from one entry to the next, and an old isHandRotationPause would make
  // OnHandStep ignore the hands.
  isOnCenter = isHandRotationPause = isAttacking = false;
  _currentAttackTime = attackTime;
  Hold([this] {
    StopAttack();
    dotAnim->GetTween().Play();  // it may already be turning
  });
  disposable = Run(Attack());
}

// It takes its place, waits for the hands to stop, fires, and counts its time down once the beams are out.
Routine Boss18BaseLazeState::Attack() {
  co_await Move();
  // attackTime counts from here and not from the entry: if the beams start 2 s in, an attackTime
  // of 5 ends the state at about 7 s.
  co_await Until([this] { return isAttacking; });
  if (_currentAttackTime > 0) co_await CountDown(_currentAttackTime);
  OnStateEnd();
}

Routine Boss18BaseLazeState::Move() {
  Ref boss = bossController;
  switch (moveType) {
    case MoveType::MovePath:
      if (!boss->isClone) {
        KillTweens(boss->GetNode());
        boss->Drift(movePath);
      }
      break;
    case MoveType::StandOnCenter: {
      // From x -2 with a half width of 5 the glide takes 3.5 * 2 / 5 = 1.4 s. This is the one kind
      // of move that Attack waits for; the others return at once and let the boss go on moving.
      float glide = std::abs(_moveCenterTime * boss->Position().x / haflCamSizeX);
      if (!boss->isClone) {
        KillTweens(boss->GetNode());
        co_await boss->TweenAxis(Pose::Position, Axis::X, -0.1f, glide).Finished();
        boss->TweenAxis(Pose::Position, Axis::X, 0.1f, 1).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
      } else {
        co_await Seconds(glide);
      }
      // Until this is set OnHandStep lets the hands turn on, so the beams cannot start during the
      // glide.
      isOnCenter = true;
      break;
    }
    case MoveType::StopMove:
      if (!boss->isClone) {
        KillTweens(boss->GetNode());
        boss->TweenAxis(Pose::Position, Axis::Y, boss->Position().y - 0.2f, 1)
            .SetEase(Ease::Linear)
            .Loops(kForever, Loop::Yoyo);
      }
      break;
    // No tween is killed here, so the boss keeps the movement it came in with.
    case MoveType::IdleMove:
      break;
  }
}

// At the end of each step of the hands' turn. Only the current state stops them: one that was left before its
// hands stopped would otherwise fire its beams during the next attack, or after the boss's death.
void Boss18BaseLazeState::OnHandStep() {
  // The last test allows one stop for each entry, so later steps cannot start the attack again.
  if (!IsCurrent() || _currentAttackTime <= 0 || isHandRotationPause) return;
  if (moveType == MoveType::StandOnCenter && !isOnCenter) return;
  dotAnim->GetTween().Pause();
  isHandRotationPause = true;
  // The hands are set back to no rotation, so they stand at the same angle whenever the beams
  // fire.
  dotAnim->SetLocalRotation(Quat(1, 0, 0, 0));
  OnHandRotationPause();
}

void Boss18BaseLazeState::StartAttack() {
  isAttacking = true;
  Log::Info("start attack {}", TypeName(typeid(*this)));
}

void Boss18BaseLazeState::OnStateEnd() {
  // Undoes the pause made in OnHandStep.
  dotAnim->GetTween().Play();
  StopAttack();
  GoIdle(overideIdleTime);
}

void Boss18BaseLazeState::StopAttack() { isAttacking = false; }

// One row

void Boss18LazeStateA::OnEnter() {
  Boss18BaseLazeState::OnEnter();
  // This animation loops from the entry on, before any beam fires; the state with two rows plays
  // its own once the hands have stopped.
  Play(attackAnimLayer, attackAnim, /*loop=*/true, animSpeed);
}

void Boss18LazeStateA::StartAttack() {
  // Sets `isAttacking`, which releases the wait in Attack and starts the countdown.
  Boss18BaseLazeState::StartAttack();
  FireRow();
}

void Boss18LazeStateA::StopAttack() {
  Boss18BaseLazeState::StopAttack();
  StopRow();
}

// Two rows

void Boss18LazeStateB::Validate(Validator& validator) const {
  WithGappedRow::Validate(validator);
  validator.Require(listLazeConfig2.size() <= listLazeConfig.size(), "the second row is no longer than the first");
}

void Boss18LazeStateB::OnHandRotationPause() {
  // It must not loop, as FireAfterAnimation waits for its end before firing the rows.
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  Run(FireAfterAnimation());
}

Routine Boss18LazeStateB::FireAfterAnimation() {
  co_await AnimationEnds(attackAnim);
  StartAttack();
}

void Boss18LazeStateB::StartAttack() {
  Boss18BaseLazeState::StartAttack();
  FireRow();
  // Beam i of the second row follows entry i of beamStatus, which is why that row may not be the
  // longer one.
  Boss18Gaps::Fire(listLazeConfig2, beamStatus);
}

void Boss18LazeStateB::StopAttack() {
  Boss18BaseLazeState::StopAttack();
  StopRow();
  Boss18Gaps::Stop(listLazeConfig2);
  FadeOut(attackAnimLayer + 1, 0.5f);
}

// The hands

void Boss18CustomShootState::Validate(Validator& validator) const {
  validator.Require(attackTime > 0, "a hand attack needs an attackTime");
  // This delay is the one wait inside the loop of Hands, which would otherwise spin without
  // letting time pass.
  validator.Require(delayPerShoot > 0, "the hands need a delayPerShoot");
  for (int hand = 1; hand <= kHands; ++hand) {
    validator.Require(!PointsOf(hand).empty() && EffectsOf(hand).size() >= PointsOf(hand).size(),
                      "every hand has a point, and an effect for each");
  }
}

const std::vector<Ref<Node>>& Boss18CustomShootState::PointsOf(int hand) const {
  const std::vector<Ref<Node>>* hands[] = {&listShootPoint1, &listShootPoint2, &listShootPoint3, &listShootPoint4,
                                           &listShootPoint5, &listShootPoint6, &listShootPoint7, &listShootPoint8};
  // Hands count from 1 to 8; any other number would read outside the array.
  return *hands[hand - 1];
}

const std::vector<Ref<Particles>>& Boss18CustomShootState::EffectsOf(int hand) const {
  const std::vector<Ref<Particles>>* hands[] = {&listPtc1, &listPtc2, &listPtc3, &listPtc4,
                                                &listPtc5, &listPtc6, &listPtc7, &listPtc8};
  return *hands[hand - 1];
}

void Boss18CustomShootState::OnEnter() {
  _currentAttackTime = attackTime;
  Play(attackAnimLayer, attackAnim, /*loop=*/true, animSpeed);
  // The shooting has a handle of its own, so StopAttack can end it apart from the attack's clock.
  hands_ = Run(Hands());
  disposable = Run(Attack());
  Hold([this] { StopAttack(); });
}

Routine Boss18CustomShootState::Attack() {
  // The clock includes the first delay of Hands. With an attackTime of 4.8 and a delayPerShoot of
  // 0.5, volleys come at 0.5 s, 1 s and so on to 4.5 s: nine in all, the ninth from hand 1 again.
  if (_currentAttackTime > 0) co_await CountDown(_currentAttackTime);
  StopAttack();
  GoIdle(overideIdleTime);
}

// Hand 1 to hand 8 and round again, each from a random point of its own but its last, unless that is its only one.
Routine Boss18CustomShootState::Hands() {
  isShooting = true;
  co_await Seconds(delayPerShoot);
  // Called once, ahead of the first volley; the state that adds a row of beams fires it from here.
  StartAttack();
  for (int hand = 1; isShooting; hand = hand % kHands + 1) {
    const auto& points = PointsOf(hand);
    // The shots of one hand leave in the same frame, each from a point drawn anew, so two may
    // share a point.
    for (int shot = 0; shot < shootNumberPerHand; ++shot) {
      int k = Random::Range(0, static_cast<int>(points.size()) - 1);
      customShoot->ManualShoot(points[k]->Position(), {0, -1});
      if (k < std::ssize(EffectsOf(hand))) EffectsOf(hand)[k]->Play();
    }
    co_await Seconds(delayPerShoot);
  }
}

void Boss18CustomShootState::StopAttack() {
  isShooting = false;
  // Ends the routine even in the middle of a delay, where the flag alone would be seen only after
  // it.
  hands_.Stop();
}

// The hands and a row

void Boss18CShootAndLazerState::StartAttack() { FireRow(); }

// Both the countdown and the clean-up reach this override, so the row goes out together with the
// hands.
void Boss18CShootAndLazerState::StopAttack() {
  Boss18CustomShootState::StopAttack();
  StopRow();
}

// The second phase

void Boss18Phase2::OnEnter() {
  BossPhaseTypeB::OnEnter();
  ptc->Play();
}
