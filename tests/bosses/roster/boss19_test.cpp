/*
 * Follows the rocks of boss 19 from their docks, out to their landing marks, home again and on to
 * the launch at the ship. Attack 0 does both turns: with the rocks hidden it throws them out, and
 * with them all out it launches some. The tests therefore depend on what earlier calls left
 * behind, and they run one turn to its end before asking for the next. A rock's parent tells its
 * state, for it has one on its dock and none while it is thrown out or hurled.
 */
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
  /// Where the landing marks stand.
  static std::vector<Vec2> Marks() {
    // The marks keep the order in which the scene search finds them. A caller that pairs mark 0
    // with rock 0 relies on that being the throwing order.
    std::vector<Vec2> marks;
    for (Ref sprite : Scene::FindAll<SpriteRenderer>()) {
      // A renderer may hold no sprite, so that is tested before its name is read.
      if (sprite->sprite && sprite->sprite->Name() == "landing") marks.push_back(Vec2(sprite->Position()));
    }
    return marks;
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
  // The first rock is due at 0.7 + 0.2 = 0.9 s, so none is out at 0.85 s and one is at 0.95 s. By
  // 1.55 s those due at 1.1, 1.3 and 1.5 s have followed, which makes four.
  Run(0.85s);
  EXPECT_EQ(Out(), 0) << "0.7 s of warning, then 0.2 s a rock";
  Run(0.1s);
  EXPECT_EQ(Out(), 1);
  EXPECT_FALSE(rocks[0]->Parent()) << "thrown out";
  Run(0.6s);
  EXPECT_EQ(Out(), 4);
  // A rock also has a parent before it is thrown, so this wait means "home again" because it
  // begins after the throw.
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
    // The rocks not chosen stay at rest and have no direction to check.
    if (rock->m_rigidbody2D->velocity == Vec2(0)) continue;
    EXPECT_NEAR(glm::length(rock->m_rigidbody2D->velocity), rock->attackMoveSpeed, 1e-3f);
    EXPECT_LT(rock->m_rigidbody2D->velocity.y, 0) << "down, at the ship";
  }
}

// A rock appears close to the ship, so each landing is marked from the warning on, and each mark goes as its rock lands
// there; a turn cut short takes its marks with it.
TEST_F(Boss19Test, MarksWhereEachRockWillLandUntilItLands) {
  PlayUnharmed();
  Call(19);
  const auto& rocks = Rocks()->listObstacle;
  boss->CallActionAttack(0);
  Run(0.1s);
  // Copied before any rock lands, because the mark itself is gone by the time its rock can be
  // compared with it.
  std::vector<Vec2> marks = Marks();
  ASSERT_EQ(marks.size(), rocks.size()) << "one a rock, with the warning";
  ASSERT_TRUE(RunUntil([&] { return rocks[0]->IsActive(); }));
  EXPECT_NEAR(glm::distance(Vec2(rocks[0]->Position()), marks[0]), 0, 0.05f) << "it lands on its mark";
  EXPECT_EQ(Marks().size(), rocks.size() - 1);
  ASSERT_TRUE(RunUntil([&] { return Out() == std::ssize(rocks); }));
  EXPECT_TRUE(Marks().empty());

  ASSERT_TRUE(RunUntil([&] { return !IsAttacking(0); }, 10s));
  // With rocks still out, the next call would be a launch turn, which has no landings to mark.
  for (Ref rock : rocks) rock->TakeDamage(rock->durability, false);  // all shot down: the next turn throws again
  boss->CallActionAttack(0);
  Run(0.3s);
  EXPECT_EQ(Marks().size(), rocks.size());
  // At 0.3 s the 0.7 s warning is still running, so the boss falls with all its marks showing.
  boss->TakeDamage(boss->HP * 10, false);
  Run(0.1s);
  EXPECT_TRUE(Marks().empty()) << "the boss fell before its rocks were out";
}

TEST_F(Boss19Test, ADockedRockShotBelowSevenTenthsHurlsItselfButNotOnItsWayHome) {
  PlayUnharmed();
  Call(19);
  Ref rock = Rocks()->listObstacle.back();
  boss->CallActionAttack(0);
  ASSERT_TRUE(RunUntil([&] { return rock->IsActive(); }));
  // This leaves 60% of the durability, already below the seven tenths, so the missing dock is what
  // holds the rock back.
  rock->TakeDamage(rock->durability * 0.4f, false);
  EXPECT_EQ(rock->m_rigidbody2D->velocity, Vec2(0)) << "it has no dock yet";
  ASSERT_TRUE(RunUntil([&] { return bool(rock->Parent()); }, 8s));
  // The threshold was passed long before, yet the rock stayed. Once it is docked, one more point
  // of damage is enough to set it off.
  rock->TakeDamage(1, false);
  EXPECT_FALSE(rock->Parent());
  EXPECT_NEAR(glm::length(rock->m_rigidbody2D->velocity), rock->attackMoveSpeed, 1e-3f);
  rock->TakeDamage(rock->durability, false);
  EXPECT_FALSE(rock->IsActive()) << "shot down";
}

TEST_F(Boss19Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(19, {0.3s, 1.2s, 3s}); }

}  // namespace
