/*
 * Tests enemies with behaviour of their own: a chaser that bursts, a laser frame that lunges by
 * its corners, a hauler with a captive ship and an urchin that hurts on touch. The first two run
 * on the bare firing range, with a decoy or a dummy where a ship is needed. The other two run
 * inside a played level, because they are judged by its player container and its real ship.
 */
#include "enemies/actors/enemy_chasing.h"
#include "enemies/actors/enemy_drag_ship_controller.h"
#include "enemies/actors/fly_enemy_controller.h"
#include "enemies/actors/follow_green_line.h"
#include "enemy_range.h"
#include "level/flow/in_level.h"
#include "player/ship/second_ship_controller.h"

namespace {

TEST_F(EnemyTest, AChaserBurstsOnTheHitThatEmptiesItsBarAndScoresNothing) {
  Ref chaser = SimplePool::Spawn(Template::Load("templates/enemies/foundry_chaser"))->Get<EnemyChasing>();
  // Hits of 20 take the bar from 50 to 30, 10 and below zero, so the third hit is the one that
  // bursts it.
  chaser->Health = chaser->timesTrigger = 50;
  chaser->canTakeDamage = false;  // which it does not heed
  for (int hit = 1; hit <= 3; ++hit) {
    // Checked before each hit, so a burst on the first or second one is caught.
    EXPECT_TRUE(chaser->IsActive()) << hit;
    chaser->TakeDamage(20, false);
  }
  EXPECT_FALSE(chaser->IsActive());
  EXPECT_TRUE(scores.empty());
}

TEST_F(EnemyTest, TheLaserFrameLungesFourTimesLowestCornerFirstAndItsEdgesHurt) {
  PlaceShip({0, -3});
  Ref frame = Spawn("templates/enemies/laser_frame", {0, 1.6f})->Get<FollowGreenLine>();
  // The dummy sits 1.3 above the frame's centre, in the way of its edge and not of its middle.
  Ref dummy = PlaceDummy({0, 2.9f});
  Step();
  EXPECT_GT(dummy->damage, 0);
  dummy->Destroy();

  ASSERT_TRUE(RunUntil([&] { return frame->isShoot; }, 8s));
  // A quarter turn leaves two corners level at the bottom: the first of them in the list goes.
  std::vector<std::string> lunges;
  std::vector<bool> shown(4, false);
  // Each pass waits for a corner's child to show, notes the corner, then waits until all are
  // hidden so that one lunge isn't counted twice. The loop ends when timesValue is back at 0, or
  // after 5 s without a lunge, in which case the count below tells.
  while (RunUntil(
      [&] {
        return frame->timesValue == 0 || frame->direct[0]->Child(0)->IsActiveSelf() ||
               frame->direct[1]->Child(0)->IsActiveSelf() || frame->direct[2]->Child(0)->IsActiveSelf() ||
               frame->direct[3]->Child(0)->IsActiveSelf();
      },
      5s)) {
    if (frame->timesValue == 0) break;
    for (int corner = 0; corner < 4; ++corner) {
      if (!frame->direct[corner]->Child(0)->IsActiveSelf()) continue;
      lunges.push_back(frame->direct[corner]->Name());
      // timesValue has to rise with the lunges, 1 to 4. Two corners showing at once would break
      // the match.
      EXPECT_EQ(frame->timesValue, std::ssize(lunges));
    }
    ASSERT_TRUE(RunUntil([&] {
      return std::ranges::none_of(frame->direct, [](Ref<Node> corner) { return corner->Child(0)->IsActiveSelf(); });
    }));
  }
  ASSERT_EQ(lunges.size(), 4);
  EXPECT_EQ(lunges[0], "BottomLeft");
}

// Adds nothing to InLevel; it gives these tests a suite name of their own.
class ActorInLevel : public InLevel {};

TEST_F(ActorInLevel, AShotDownHaulerFreesItsShipAndAnUnharmedOneComesBackAndGoes) {
  PlayEmptySky();
  for (bool shotDown : {true, false}) {
    SCOPED_TRACE(shotDown);
    Ref drag = Make(R"({"extends": "templates/enemies/drag_ship", "EnemyDragShipController": {"timeMove": 1.5}})")
                   ->Get<EnemyDragShipController>();
    Step();
    ASSERT_TRUE(drag->isInit);
    // Holder and captive are kept apart from the hauler, since they are checked after it is gone.
    Ref holder = drag->ship;
    Ref captive = holder->ship;
    EXPECT_NEAR(holder->Position().x, drag->enemy->Position().x - 0.7f, 1e-3f);  // behind it, flying right
    ASSERT_TRUE(RunUntil([&] { return bool(drag->tempObject); }, 1.1s));         // its first call for help
    if (shotDown) {
      drag->enemy->TakeDamage(1000, false);
      Step();
      EXPECT_FALSE(drag);
      // The holder has to outlast its hauler, as the captive still needs up to 4 s to join the
      // player's container.
      ASSERT_TRUE(holder);
      EXPECT_TRUE(RunUntil([&] { return captive->Parent() == level->playerContainer->GetNode(); }, 4s));
    } else {
      // Near x = 3.8 the hauler turns back, so the captive must change sides to stay behind it.
      ASSERT_TRUE(RunUntil([&] { return drag->Position().x > 3.79f; }, 1s));
      Step();
      EXPECT_NEAR(holder->Position().x, drag->enemy->Position().x + 0.7f, 1e-3f);  // now on the other side
      EXPECT_TRUE(RunUntil([&] { return !drag; }, 2s));
      EXPECT_FALSE(holder);
    }
  }
}

TEST_F(ActorInLevel, AnUrchinHurtsTheShipOnlyThroughItsLayerMask) {
  PlayEmptySky();
  Ref urchin = Make(R"({"extends": "templates/enemies/shard_urchin", "position": [0, 3]})")->Get<FlyEnemyController>();
  // A ship that can't be hurt yet would make both checks below meaningless.
  ASSERT_TRUE(RunUntil([&] { return Ship()->IsActive() && Ship()->canTakeDamage; }));
  Ref stranger = Make(R"({"layer": "Default", "CircleCollider": {}})")->Get<Collider>();
  // The handler is called directly, so the result depends on the collider's layer and not on a
  // physics contact.
  urchin->OnTriggerEnterAction(stranger);
  Step();
  EXPECT_FALSE(Ship()->isDead);
  urchin->OnTriggerEnterAction(Ship()->Get<Collider>());
  // Either flag counts as a hit: the ship's own, or the level's record of the death.
  EXPECT_TRUE(Ship()->isDead || level->isPlayerDead);
}

}  // namespace
