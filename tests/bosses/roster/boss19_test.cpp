#include "bosses/roster/boss19/boss19_states.h"
#include "bosses/roster/roster_arena.h"

namespace {

class Boss19Test : public RosterArena {
 protected:
  Ref<Boss19RockAttackPhase1> Rocks() const {
    return dynamic_cast<Boss19RockAttackPhase1*>(boss->listActionAttackState.at(0).Pointer());
  }
  int Out() const {
    return static_cast<int>(std::ranges::count_if(Rocks()->listObstacle, [](auto rock) { return rock->IsActive(); }));
  }
};

// Throw-out and launch turns take turns; a launch hurls half of the rocks, walking round all but the last.
TEST_F(Boss19Test, ThrowsItsRocksOutCallsThemHomeAndThenHurlsHalfOfThem) {
  PlayUnharmed();
  Call(19);
  const auto& rocks = Rocks()->listObstacle;
  for (Ref rock : rocks) {
    EXPECT_FALSE(rock->IsActive()) << "docked and hidden at the start";
    EXPECT_EQ(rock->Parent(), rock->spawnParent);
  }
  boss->CallActionAttack(0);
  Run(0.85s);
  EXPECT_EQ(Out(), 0) << "0.7 s of warning, then 0.2 s a rock";
  Run(0.1s);
  EXPECT_EQ(Out(), 1);
  EXPECT_FALSE(rocks[0]->Parent()) << "thrown out";
  Run(0.6s);
  EXPECT_EQ(Out(), 4);
  ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(rocks, [](auto rock) { return bool(rock->Parent()); }); }, 8s));
  for (Ref rock : rocks) {
    EXPECT_NEAR(glm::distance(rock->LocalPosition(), rock->localPosInParent), 0, 0.05f) << "home on its dock";
  }
  ASSERT_TRUE(RunUntil([&] { return !IsAttacking(0); }));

  boss->CallActionAttack(0);  // a launch turn, for all are out
  Run(0.5s);
  int hurled = static_cast<int>(
      std::ranges::count_if(rocks, [](auto rock) { return rock->m_rigidbody2D->velocity != Vec2(0); }));
  EXPECT_EQ(hurled, 2);
  EXPECT_EQ(rocks.back()->m_rigidbody2D->velocity, Vec2(0)) << "the walk never reaches the last";
  for (Ref rock : rocks) {
    if (rock->m_rigidbody2D->velocity == Vec2(0)) continue;
    EXPECT_NEAR(glm::length(rock->m_rigidbody2D->velocity), rock->attackMoveSpeed, 1e-3f);
    EXPECT_LT(rock->m_rigidbody2D->velocity.y, 0) << "down, at the ship";
  }
}

TEST_F(Boss19Test, ADockedRockShotBelowSevenTenthsHurlsItselfButNotOnItsWayHome) {
  PlayUnharmed();
  Call(19);
  Ref rock = Rocks()->listObstacle.back();
  boss->CallActionAttack(0);
  ASSERT_TRUE(RunUntil([&] { return rock->IsActive(); }));
  rock->TakeDamage(rock->durability * 0.4f, false);
  EXPECT_EQ(rock->m_rigidbody2D->velocity, Vec2(0)) << "it has no dock yet";
  ASSERT_TRUE(RunUntil([&] { return bool(rock->Parent()); }, 8s));
  rock->TakeDamage(1, false);
  EXPECT_FALSE(rock->Parent());
  EXPECT_NEAR(glm::length(rock->m_rigidbody2D->velocity), rock->attackMoveSpeed, 1e-3f);
  rock->TakeDamage(rock->durability, false);
  EXPECT_FALSE(rock->IsActive()) << "shot down";
}

TEST_F(Boss19Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(19, {0.3s, 1.2s, 3s}); }

}  // namespace
