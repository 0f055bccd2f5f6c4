/*
 * Calls boss 11, a snake whose body leaves the boss's node and swims the field on its own, with
 * the boss riding on its head. A path picked from a list of indices sets the pace and can loose
 * small snakes. Tests script that list and rewind its counter, then run the clock and read the
 * runner's speed and the live children of the bullet parent. Those that need it swimming wait for
 * `setRun` first, as Call waits just for the idle state.
 */
#include "bosses/roster/roster_arena.h"
#include "bosses/roster/snake/snake_boss.h"
#include "core/developer/developer_mode.h"
#include "core/patterns/simple_pool.h"

namespace {

class SnakeTest : public RosterArena {
 protected:
  Ref<BossSnake> Serpent() const { return dynamic_cast<BossSnake*>(boss.Pointer()); }
  Ref<SnakeMovement> Body() const { return Serpent()->snakeMovement; }
  int LittleSnakes() const {
    int count = 0;
    for (Ref child : Serpent()->parentBullet->Children()) count += child->IsActive() && child->Get<Skeleton>();
    return count;
  }
};

TEST_F(SnakeTest, ItLaysOutItsBodySwimsInAndLeavesTheBossOnItsHead) {
  PlayUnharmed();
  Call(11);
  Ref body = Body();
  ASSERT_EQ(body->bodyParts.size(), 25u);
  EXPECT_EQ(body->bodyParts.back()->Get<Skeleton>()->data, body->tailPrefab->Get<Skeleton>()->data) << "the tail last";
  EXPECT_EQ(body->bodyParts.back()->Get<Skeleton>()->order, -23);
  ASSERT_TRUE(RunUntil([&] { return body->setRun; }, 5s));
  EXPECT_FALSE(body->Parent()) << "the body swims free of the boss";
  Run(0.5s);
  EXPECT_NEAR(glm::distance(Vec2(boss->Position()), Vec2(body->bodyParts.front()->Position())), 0, 0.05f)
      << "the boss rides on the head";
  Vec3 tail = body->bodyParts.back()->Position();
  Run(2s);
  EXPECT_NE(body->bodyParts.back()->Position(), tail) << "the body follows";
}

// The HUD covers the top 160 px of the field (the counters and the boss's bar); the head, 0.75 high above its
// middle, keeps below it on every path, so that its crest, where it hurts, is never hidden.
TEST_F(SnakeTest, ItsHeadNeverSwimsUnderTheHud) {
  PlayUnharmed();
  Call(11);
  Ref head = Body()->bodyParts.front();
  // 160 px at 128 px a unit is 1.25 units below the view's top edge. `highest` starts at -10, so
  // the first sample replaces it.
  float top = Camera::View().Center().y + Camera::View().Size().y / 2 - 160 / 128.f, highest = -10;
  ASSERT_TRUE(RunUntil([&] { return Body()->setRun; }, 5s));
  for (int step = 0; step < 1600; ++step) {  // 80 s
    Run(0.05s);
    highest = std::max(highest, head->Position().y + 0.75f);
  }
  EXPECT_LT(highest, top);
}

// The paths come in the editor's order first; each sets the runner's pace, and the spawning one stops the snake.
TEST_F(SnakeTest, EachPathSetsThePaceAndTheSpawningPathCoilsItForNineWaves) {
  PlayUnharmed();
  Call(11);
  Ref body = Body();
  ASSERT_TRUE(RunUntil([&] { return body->setRun; }, 5s));
  // Setting the order and putting the counter back to -1 makes the next RandomPath take the first
  // entry.
  body->listValue = {1, 7, 2, SnakeMovement::kSpawn};
  body->tempValue = -1;
  const float paces[] = {7.3f, 12, 3.2f, 3.2f};
  for (float pace : paces) {
    body->RandomPath();
    EXPECT_EQ(body->missile->speed, pace);
    // A pace of 7.3 gives the body 32.2, 12 gives 51 and 3.2 gives 15.8.
    EXPECT_EQ(body->speed, (pace - 3) * 4 + 15);
  }
  Run(std::chrono::duration<float>(SnakeMovement::kSpawnAfter - 0.1f));
  EXPECT_TRUE(body->setRun);
  Run(0.2s);
  EXPECT_FALSE(body->setRun) << "it coils";
  EXPECT_EQ(body->missile->speed, 0);
  EXPECT_GE(LittleSnakes(), 6);
  // With the first wave at once, eight gaps take 14.4 s and the rest ends at 20.9 s, a little past
  // this run.
  Run(20s);  // nine waves 1.8 s apart, and most of the 6.5 s of rest
  EXPECT_FALSE(body->setRun);
  ASSERT_TRUE(RunUntil([&] { return body->setRun; }, 2s));
  EXPECT_EQ(body->missile->speed, 3);
  EXPECT_EQ(body->path, body->movePath.front().waypoints);
}

TEST_F(SnakeTest, AnEmptyOrderEndsThePathLoopAndAOneLongOrderRepeats) {
  PlayUnharmed();
  Call(11);
  Ref body = Body();
  // The check is that this call returns: an empty order gives the loop nothing to pick.
  body->listValue = {};
  body->RandomPath();
  body->listValue = {3};
  body->tempValue = -1;
  // Three picks from one entry make the counter go round instead of past the end.
  for (int i = 0; i < 3; ++i) {
    body->RandomPath();
    EXPECT_EQ(body->random, 3);
  }
}

TEST_F(SnakeTest, SmallSnakesDropOffTheFieldAndGoBackToTheirPool) {
  PlayUnharmed();
  Call(11);
  Ref spawner = Body()->snakeSpawn;
  spawner->SpawnSnake();
  int loosed = LittleSnakes();
  EXPECT_GE(loosed, 6);
  EXPECT_LE(loosed, 19);
  Run(0.9s);
  EXPECT_EQ(LittleSnakes(), loosed) << "none drops before a second";
  Run(7s);
  EXPECT_EQ(LittleSnakes(), 0);
}

TEST_F(SnakeTest, TheSpaceKeyLoosesSnakesAndHoldsTheRunnerOnlyForDevelopers) {
  PlayUnharmed();
  Call(11);
  Ref body = Body();
  float pace = body->missile->speed;
  Input::PressKey("Space");
  Step();
  EXPECT_EQ(LittleSnakes(), 0);
  EXPECT_EQ(body->missile->speed, pace);
  isDeveloperTool = true;
  Input::PressKey("Space");
  Step();
  // The flag is global, so it is put back at once for the tests that follow.
  isDeveloperTool = false;
  EXPECT_GE(LittleSnakes(), 6);
  EXPECT_EQ(body->missile->speed, 0);
}

// A bomb bursts into four, which burst into four; a bomb used again bursts from where it is.
TEST_F(SnakeTest, ABombBurstsTwiceAndAReusedOneBurstsWhereItIs) {
  PlayUnharmed();
  // The second bomb is asked for after the first has gone inactive, so the pool can hand the same
  // one out again, now elsewhere.
  for (Vec3 at : {Vec3(-1, 1, 0), Vec3(1.5f, -1, 0)}) {
    Ref bomb = SimplePool::Spawn(Template::Load("templates/bosses/snake/bomb"), at)->Get<SnakeBoom>();
    ASSERT_TRUE(RunUntil([&] { return bomb->child[0]->IsActive(); }, 3s));
    EXPECT_NEAR(glm::distance(bomb->child[0]->Position(), at), 0, 0.1f) << "from the bomb";
    Ref sub = bomb->child[0]->Get<SnakeBoom>();
    ASSERT_TRUE(RunUntil([&] { return sub->child[0]->IsActive(); }, 2s));
    Run(8s);
    EXPECT_FALSE(bomb->IsActive()) << "it lives 8 s";
    EXPECT_FALSE(bomb->child[0]->IsActive());
    // Back under its bomb, the child is there to burst again at the next use.
    EXPECT_TRUE(bomb->child[0]->IsUnder(bomb));
  }
}

TEST_F(SnakeTest, AtItsDeathTheBodyStopsAndNothingIsLeftFiring) {
  PlayUnharmed();
  Call(11);
  Ref body = Body();
  ASSERT_TRUE(RunUntil([&] { return body->setRun; }, 5s));
  body->listValue = {SnakeMovement::kShot};
  body->tempValue = -1;
  body->RandomPath();
  Run(1s);
  boss->TakeDamage(boss->HP * 10, false);
  EXPECT_FALSE(body->setRun);
  // Firing searches for guns under the boss, so any on the body would be missed if it stayed
  // loose.
  EXPECT_TRUE(body->IsUnder(boss));
  EXPECT_FALSE(body->parentBullet->IsActive());
  EXPECT_FALSE(RunUntil([&] { return Firing(); }, 4s)) << "its pattern, pearls or snakes";
}

TEST_F(SnakeTest, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(11, {0.3s, 2s, 4s}); }

}  // namespace
