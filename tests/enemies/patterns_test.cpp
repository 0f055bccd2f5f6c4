#include <bitset>

#include "enemies/guns/fan_gun.h"
#include "enemies/patterns/trel_shot_ctrl.h"
#include "firing_range.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

class PatternTest : public FiringRange {
 protected:
  Ref<TrelBaseShot> Pattern(std::string_view type, std::string_view fields) {
    return Make(fmt::format(R"({{"{}": {{"_BulletPrefab": "templates/bullets/orb", {}}}}})", type, fields))
        ->Get<TrelBaseShot>();
  }

  /// Flies one bullet for a while and gives where it is.
  Vec2 FlyOne(const TrelBullet::Flight& flight, Duration time) {
    Ref bullet = Spawn("templates/bullets/orb")->Get<TrelBullet>();
    bullet->Shot(flight, false, 0);
    Run(time);
    return bullet->Position();
  }
};

TEST_F(PatternTest, EachTypeFiresItsAnglesInItsRhythm) {
  Content::Define("data/test_painting", R"({"class": "TextAsset", "text": "# note\r\n*.*\r\n\r\n***\n"})");
  struct Case {
    const char *type, *fields;
    size_t atOnce;
    std::vector<int> angles;
  };
  const Case cases[] = {
      {"TrelLinearShot", R"("_BulletNum": 2, "_Angle": 90)", 1, {90, 90}},
      {"TrelCircleShot", R"("_BulletNum": 4)", 4, {0, 90, 180, 270}},
      {"TrelHoleCircleShot", R"("_BulletNum": 6, "_HoleSize": 120)", 3, {0, 60, 300}},
      {"TrelHoleCircleShot", R"("_BulletNum": 6, "_HoleSize": 130, "_HoleCenterAngle": -360)", 3, {120, 180, 240}},
      {"TrelNwayShot", R"("_BulletNum": 6, "_WayNum": 4)", 4, {175, 185, 165, 195, 175, 185}},
      {"TrelNwayShot", R"("_BulletNum": 3, "_WayNum": 3)", 3, {180, 190, 170}},
      {"TrelNwayShot", R"("_WayNum": 0)", 0, {}},
      {"TrelNwayShot", R"("_BulletSpeed": 0)", 0, {}},
      {"TrelSpiralShot", R"("_BulletNum": 3)", 1, {180, 185, 190}},
      {"TrelSpiralMultiShot", R"("_BulletNum": 4, "_SpiralWayNum": 2)", 2, {180, 0, 185, 5}},
      {"TrelSpiralNwayShot", R"("_BulletNum": 5, "_WayNum": 3, "_ShiftAngle": 20)", 3, {180, 185, 175, 200, 205}},
      {"TrelSpiralMultiNwayShot", R"("_BulletNum": 4, "_WayNum": 1, "_SpiralWayNum": 2)", 2, {180, 5, 190, 15}},
      {"TrelOverTakeNwayShot", R"("_BulletNum": 4, "_WayNum": 2, "_ShiftAngle": 3)", 2, {175, 185, 178, 188}},
      {"TrelRandomSpiralMultiShot", R"("_BulletNum": 3, "_SpiralWayNum": 2, "_RandomRangeSize": 0)", 2, {180, 0, 185}},
      {"TrelPaintShot", R"("_PaintDataText": "data/test_painting")", 3, {177, 180, 183, 177, 183}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.type, c.fields));
    Ref shot = Pattern(c.type, c.fields);
    shot->Shot();
    EXPECT_EQ(Bullets().size(), c.atOnce);
    if (shot->_Shooting) shot->Shot();  // refused
    Run(0.6s);
    EXPECT_THAT(Headings(), ElementsAreArray(c.angles));
    EXPECT_FALSE(shot->_Shooting);
    ClearField();
  }
}

TEST_F(PatternTest, SpreadLinesSlowDownButNeverStop) {
  Pattern("TrelSpreadNwayShot", R"("_BulletNum": 6, "_WayNum": 1)")->Shot();
  Step(59);
  std::vector<float> flown;
  for (Ref bullet : Bullets()) flown.push_back(-bullet->Position().y);
  EXPECT_THAT(flown, testing::Pointwise(testing::FloatNear(0.01f), {2.f, 1.5f, 1.f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(PatternTest, AnEvenSprayFillsEachQuarterAndStaysInRangeWhateverItsSize) {
  const std::pair<int, std::vector<int>> cases[] = {{1, {1, 0, 0, 0}}, {7, {1, 1, 1, 4}}, {8, {2, 2, 2, 2}}};
  for (const auto& [count, expected] : cases) {
    Pattern("TrelRandomShot", fmt::format(R"("_BulletNum": {}, "_RandomRangeSize": 80)", count))->Shot();
    Run(1s);
    std::vector<int> quarters(4);
    for (Ref bullet : Bullets()) ++quarters.at(static_cast<int>(std::floor((bullet->Angle() - 140) / 20)));
    EXPECT_EQ(quarters, expected);
    ClearField();
  }
}

TEST_F(PatternTest, BulletsAccelerateTurnPauseAndHome) {
  auto near = [](Vec2 at, Vec2 expected) { return glm::distance(at, expected) < 0.08f; };
  EXPECT_PRED2(near, FlyOne({.speed = 1, .angle = 90, .accelSpeed = 2}, 1s), Vec2(-2, 0));
  EXPECT_PRED2(near, FlyOne({.speed = kPi / 2, .accelTurn = 90}, 1s), Vec2(-1, 1));
  EXPECT_PRED2(near, FlyOne({.speed = 1, .pauseTime = 1, .resumeTime = 3}, 4s), Vec2(0, 2));
  EXPECT_PRED2(near, FlyOne({.speed = 1, .pauseTime = 3, .resumeTime = 1}, 4s), Vec2(0, 4));

  Ref target = Node::Create("Target");
  target->SetPosition(Vec2(100, 0));
  Steering homing{.homing = true, .homingTarget = target, .homingAngleSpeed = 90};
  EXPECT_PRED2(near, FlyOne({.speed = kPi / 2, .steering = homing}, 2s), Vec2(1 + kPi / 2, 1));
}

TEST_F(PatternTest, WeavingBulletsStandStillWhileTheGameIsPaused) {
  Pattern("TrelSinWaveBulletNwayShot", R"("_BulletNum": 1, "_WayNum": 1)")->Shot();
  Step(15);
  Time::SetScale(0);
  Step(20);
  EXPECT_THAT(Headings(), ElementsAre(200));
}

TEST_F(PatternTest, AReusedBulletForgetsItsReleaseTimeAndItsSprite) {
  Pattern("TrelCircleShot", R"("_BulletNum": 1, "_UseAutoRelease": true, "_AutoReleaseTime": 0.5,
                               "_ChangeBulletSprite": true, "_BulletSprite": "art/fire/dart")")
      ->Shot();
  Ref bullet = Bullets().at(0);
  EXPECT_EQ(bullet->Get<SpriteRenderer>()->sprite->Name(), "dart");
  EXPECT_EQ(bullet->Parent(), container);
  Run(0.6s);
  EXPECT_FALSE(bullet->IsActive());

  Pattern("TrelCircleShot", R"("_BulletNum": 1)")->Shot();
  Run(1s);
  EXPECT_TRUE(bullet->IsActive());
  EXPECT_EQ(bullet->Get<SpriteRenderer>()->sprite->Name(), "orb");
}

TEST_F(PatternTest, OnlyAStreamHeedsStopShootButAllCanBeCancelled) {
  Ref stream = Pattern("TrelLinearShot", R"("_BulletNum": 3)"),
      spiral = Pattern("TrelSpiralShot", R"("_BulletNum": 3)");
  for (Ref shot : {stream, spiral}) {
    shot->Shot();
    shot->StopShoot();
  }
  Run(0.3s);
  spiral->CancelShot();
  Run(0.5s);
  EXPECT_THAT(Headings(), ElementsAre(180, 180, 185));
}

TEST_F(PatternTest, AControllerPlaysEachEntryOnceARoundAndRefusesAListWithNoDelay) {
  Ref controller = Make(R"({
    "TrelShotCtrl": {"_AtRandom": true, "_ShotList": [{"_ShotObj": "@A", "_AfterDelay": 0.1}, {"_ShotObj": "@B", "_AfterDelay": 0.1}]},
    "children": {
      "A": {"extends": "templates/patterns/stream", "TrelLinearShot": {"_BulletNum": 1, "_BulletSpeed": 1, "_Angle": 10}},
      "B": {"extends": "templates/patterns/stream", "TrelLinearShot": {"_BulletNum": 1, "_BulletSpeed": 1, "_Angle": 20}}}})")
                       ->Get<TrelShotCtrl>();
  Run(0.9s);
  EXPECT_TRUE(Bullets().empty());
  Run(0.2s);
  controller->StartShotRoutine();  // already running
  Run(0.95s);
  controller->StopShotRoutine();
  Run(0.5s);
  std::vector<int> fired = Headings();
  ASSERT_EQ(fired.size(), 11);
  for (size_t i = 0; i < 10; i += 2) EXPECT_NE(fired[i], fired[i + 1]);

  ClearField();
  for (ShotInfo& entry : controller->_ShotList) entry._AfterDelay = 0;
  controller->StartShotRoutine();
  EXPECT_TRUE(Bullets().empty());
  controller->ShotAll();
  EXPECT_THAT(Headings(), ElementsAre(10, 20));
}

// Follows the cells of a row in which an unhurried ship can still be unhurt. The ship only slides sideways, and needs
// more room than its trigger takes. Each third of the row must have a way of its own.
TEST_F(PatternTest, EveryGunAndPatternOfTheLibraryLeavesAWayThrough) {
  constexpr int kCells = 102, kThird = kCells / 3;
  constexpr float kCell = 0.05f, kRow = -3, kRoom = 0.26f;  // a cell a frame is 3 units a second
  using Row = std::bitset<kCells>;
  Ref target = Node::Create("Target");
  target->SetPosition(Vec2(0, kRow));

  std::vector<std::string> library = Content::List("templates/patterns");
  std::ranges::copy(Content::List("templates/guns"), std::back_inserter(library));
  ASSERT_FALSE(library.empty());
  for (const std::string& path : library) {
    Ref weapon = Spawn(path, {0, 2});
    if (Ref gun = weapon->Get<FanGun>()) {
      gun->tartget = target;
      gun->Shoot();
    } else {
      weapon->Get<TrelBaseShot>()->Shot();
    }

    Row reached[3], threatened;
    for (int i = 0; i < 3; ++i) reached[i].set(i * kThird + kThird / 2);
    for (int frame = 0; frame < 8 * 60; ++frame) {
      Step();
      Row hurt;
      for (Ref bullet : Bullets()) {
        for (int cell = 0; cell < kCells; ++cell) {
          if (glm::distance(Vec2(bullet->Position()), {(cell - kCells / 2) * kCell, kRow}) < kRoom) hurt.set(cell);
        }
      }
      threatened |= hurt;
      for (int i = 0; i < 3; ++i) {
        Row third = ~Row() >> 2 * kThird << i * kThird;
        reached[i] = (reached[i] | reached[i] << 1 | reached[i] >> 1) & third & ~hurt;
      }
    }
    EXPECT_TRUE(threatened.any()) << path << " never reaches the ship";
    for (const Row& row : reached) EXPECT_TRUE(row.any()) << path << " leaves no gap";
    weapon->Destroy();
    ClearField();
  }
}
