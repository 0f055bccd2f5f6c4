/*
 * Drives boss 18 through its attacks in the roster arena and checks when its beams and hand guns
 * start and stop. The gap draw is tested alone, without a boss. The other tests call the boss in
 * with damage to the player off, start an attack by its index in `listActionAttackState`, and step
 * time until a flag or a count changes. Attacks 0 and 1 are the two lasers and attack 2 the
 * turning hands, so a change of index in the boss breaks the typed lookups here.
 */
#include "bosses/framework/mission/mission_bosses.h"
#include "bosses/roster/boss18/boss18_states.h"
#include "bosses/roster/roster_arena.h"

namespace {

class Boss18Test : public RosterArena {
 protected:
  // The cast yields null when the attack at `index` is of another type, while an index past the
  // end throws from `at`.
  template <class State>
  Ref<State> Attack(int index) const {
    return dynamic_cast<State*>(boss->listActionAttackState.at(index).Pointer());
  }
  static int Firing(const std::vector<Ref<BeamCustomShoot>>& row) {
    return static_cast<int>(std::ranges::count_if(row, [](auto beam) { return beam->isShooting; }));
  }
};

// Each draw takes one of the candidates left but the last, so the last beam is a gap only when all are.
TEST(Boss18Gaps, TheLastBeamOfARowIsAGapOnlyWhenEveryBeamIs) {
  struct Case {
    size_t beams;
    int holes;
  };
  for (Case c : {Case{3, 0}, Case{3, 1}, Case{3, 2}, Case{7, 2}, Case{3, 3}, Case{1, 1}}) {
    std::vector<bool> status;
    std::vector<int> left;
    // `status` and `left` are reused from draw to draw, so `Draw` has to reset them. Gaps left
    // over from an earlier draw would push the count of false entries past `holes`.
    for (int draw = 0; draw < 50; ++draw) {
      Boss18Gaps::Draw(c.beams, c.holes, status, left);
      ASSERT_EQ(std::ranges::count(status, false), c.holes) << c.beams << " beams, " << c.holes << " holes";
      // Cases {3, 3} and {1, 1} skip this check, since there the last beam is a gap as well. For
      // {3, 2} two of the first two beams are gaps and the third burns.
      if (c.holes < static_cast<int>(c.beams)) EXPECT_TRUE(status.back()) << c.beams << " beams, " << c.holes;
    }
  }
}

TEST_F(Boss18Test, TheHandsStopAtTheEndOfATurnAndARowWithGapsBurnsForItsTime) {
  PlayUnharmed();
  Call(18);
  Ref laser = Attack<Boss18LazeStateA>(0);
  Ref hands = laser->dotAnim;
  boss->CallActionAttack(0);
  EXPECT_EQ(Firing(laser->listLazeConfig), 0) << "not before the hands end a turn";
  ASSERT_TRUE(RunUntil([&] { return laser->isAttacking; }, 6s));
  EXPECT_FALSE(hands->GetTween().IsPlaying());
  EXPECT_NEAR(hands->LocalEuler().z, 0, 1e-3f) << "in their rest pose";
  EXPECT_EQ(Firing(laser->listLazeConfig), std::ssize(laser->listLazeConfig) - laser->numberHole);
  // Timed from the moment the row lit: 0.1 s before `attackTime` it must still burn, and 0.1 s
  // after it must be over, which leaves room for the frame step.
  Run(std::chrono::duration<float>(laser->attackTime - 0.1f));
  EXPECT_TRUE(IsAttacking(0));
  Run(0.2s);
  EXPECT_FALSE(IsAttacking(0));
  EXPECT_EQ(Firing(laser->listLazeConfig), 0);
  EXPECT_TRUE(hands->GetTween().IsPlaying());
}

TEST_F(Boss18Test, BothRowsOfTheSecondLaserShareTheirGapsAfterItsAnimation) {
  PlayUnharmed();
  Call(18);
  Ref laser = Attack<Boss18LazeStateB>(1);
  boss->CallActionAttack(1);
  ASSERT_TRUE(RunUntil([&] { return laser->isHandRotationPause; }, 6s));
  EXPECT_FALSE(laser->isAttacking) << "it plays its animation first";
  ASSERT_TRUE(RunUntil([&] { return laser->isAttacking; }, 2s));
  for (size_t j = 0; j < laser->listLazeConfig2.size(); ++j) {
    // A true entry in `beamStatus` is a burning beam and a false one a gap, so the second row is
    // compared with the shared draw beam by beam.
    EXPECT_EQ(laser->listLazeConfig2[j]->isShooting, laser->beamStatus[j]) << j;
  }
}

// A laser left before its hands stopped must not fire when they next end a turn.
TEST_F(Boss18Test, ALaserLeftBeforeItsHandsStopNeverFiresLater) {
  PlayUnharmed();
  Call(18);
  Ref laser = Attack<Boss18LazeStateA>(0);
  laser->moveType = Boss18BaseLazeState::MoveType::StopMove;  // ready at once
  boss->CallActionAttack(0);
  Step();
  // Leaving for another attack after a single step catches the laser when it is ready but has not
  // fired.
  boss->CallActionAttack(2);
  EXPECT_FALSE(RunUntil([&] { return Firing(laser->listLazeConfig) > 0; }, 3s));
  EXPECT_TRUE(laser->dotAnim->GetTween().IsPlaying());
}

TEST_F(Boss18Test, TheHandsFireOneAfterAnotherWhileTheyTurn) {
  PlayUnharmed();
  Call(18);
  Ref hands = Attack<Boss18CustomShootState>(2);
  boss->CallActionAttack(2);
  // The first shot comes after one delay, so the eighth falls at 8 delays. The extra 0.05 s must
  // stay shorter than a delay, or a ninth bullet would be counted.
  Run(std::chrono::duration<float>(hands->delayPerShoot * 8 + 0.05f));
  EXPECT_EQ(CountOn("EnemyBullet"), 8) << "one bullet from each hand, after a first delay";
  ASSERT_TRUE(RunUntil([&] { return !IsAttacking(2); }, 8s));
  int bullets = CountOn("EnemyBullet");
  Run(1s);
  // Bullets may leave the field during this second, so the count may fall but must not rise.
  EXPECT_LE(CountOn("EnemyBullet"), bullets) << "the hands stop with the attack";
}

TEST_F(Boss18Test, AtHalfItsHitPointsItFlaresAndIdlesHot) {
  PlayUnharmed();
  Call(18);
  auto* regent = dynamic_cast<MissionBossTypeB*>(boss.Pointer());
  Ref second = dynamic_cast<Boss18Phase2*>(regent->listBossPhase.at(1).Pointer());
  // Taking 55% of the hit points leaves 45%, which is past the half that starts the second phase.
  boss->TakeDamage(boss->HP * 0.55f, false);
  EXPECT_EQ(regent->CurrentPhase(), second);
  Step();
  EXPECT_TRUE(second->ptc->IsAlive());
  EXPECT_EQ(boss->idleState.Pointer(), second->newIdleBossState.Pointer());
}

TEST_F(Boss18Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(18, {0.3s, 2s, 4.5s}); }

}  // namespace
