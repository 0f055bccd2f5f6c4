/*
 * Shoots the bullet patterns and checks the angles, rhythm and flight of what they fire. Many
 * tests build a pattern from a JSON fragment, call Shot, let time pass and compare the headings on
 * the field, in firing order. Headings run in degrees from 0 for up through 90 for left to 180 for
 * down. Bullets are pooled, so some tests keep a reference to one and watch it into its next life,
 * while others take one back in mid-shot. Loops clear the field so that no bullet counts in two
 * cases.
 */
#include "core/patterns/simple_pool.h"
#include "enemies/guns/fan_gun.h"
#include "enemies/patterns/shots/custom_shots.h"
#include "firing_range.h"
#include "level/patterns/trel_shot_ctrl.h"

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
  // The painting is fired from its last row up: three stars leave at 177, 180 and 183, then the
  // row above leaves 180 out because of its dot. The note and the blank row fire nothing, and both
  // kinds of line ending have to work.
  Content::Define("data/test_painting", R"({"class": "TextAsset", "text": "# note\r\n*.*\r\n\r\n***\n"})");
  struct Case {
    const char *type, *fields;
    // Counted right after Shot, before a frame has passed; the remaining angles belong to bullets
    // that follow later.
    size_t atOnce;
    std::vector<int> angles;
  };
  // Six bullets in a circle stand 60 degrees apart. A hole of 120 round 180 reaches 60 to each
  // side and swallows 120, 180 and 240, edges included; one of 130 centred on -360 swallows 300, 0
  // and 60 instead, so the centre has to be wrapped. An even number of ways straddles the aim, as
  // 175 and 185, while an odd one puts its first bullet on it. Six bullets in four ways leave a
  // second row of two.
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
    // Only a pattern that is still firing refuses a second Shot. One that fired everything at once
    // has already ended and would rightly fire again, which would spoil the list of angles.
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
  // Each line flies half a unit less than the one before until the loss stops at 0.5. Without that
  // floor the fifth bullet would stand still and the sixth would fly backwards.
  EXPECT_THAT(flown, testing::Pointwise(testing::FloatNear(0.01f), {2.f, 1.5f, 1.f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(PatternTest, AnEvenSprayFillsEachQuarterAndStaysInRangeWhateverItsSize) {
  const std::pair<int, std::vector<int>> cases[] = {{1, {1, 0, 0, 0}}, {7, {1, 1, 1, 4}}, {8, {2, 2, 2, 2}}};
  for (const auto& [count, expected] : cases) {
    Pattern("TrelRandomShot", fmt::format(R"("_BulletNum": {}, "_RandomRangeSize": 80)", count))->Shot();
    Run(1s);
    std::vector<int> quarters(4);
    // A range of 80 round 180 runs from 140 to 220, so a quarter is 20 degrees wide. An angle
    // outside the range gives an index that at() rejects with an exception, which fails the test.
    for (Ref bullet : Bullets()) ++quarters.at(static_cast<int>(std::floor((bullet->Angle() - 140) / 20)));
    EXPECT_EQ(quarters, expected);
    ClearField();
  }
}

TEST_F(PatternTest, BulletsAccelerateTurnPauseAndHome) {
  auto near = [](Vec2 at, Vec2 expected) { return glm::distance(at, expected) < 0.08f; };
  // The expected points follow from plain motion. Speed 1 with acceleration 2 covers 1 + 2 / 2 = 2
  // units in a second. Turning 90 degrees at speed pi / 2 draws a quarter circle of radius 1,
  // ending at (-1, 1). A pause from 1 to 3 s leaves two of the four seconds for flying, and a
  // resume time before the pause cancels it.
  EXPECT_PRED2(near, FlyOne({.speed = 1, .angle = 90, .accelSpeed = 2}, 1s), Vec2(-2, 0));
  EXPECT_PRED2(near, FlyOne({.speed = kPi / 2, .accelTurn = 90}, 1s), Vec2(-1, 1));
  EXPECT_PRED2(near, FlyOne({.speed = 1, .pauseTime = 1, .resumeTime = 3}, 4s), Vec2(0, 2));
  EXPECT_PRED2(near, FlyOne({.speed = 1, .pauseTime = 3, .resumeTime = 1}, 4s), Vec2(0, 4));

  Ref target = Node::Create("Target");
  target->SetPosition(Vec2(100, 0));
  Steering homing{.homing = true, .homingAngleSpeed = 90, .homingTarget = target};
  // The target is so far off that its bearing hardly changes. The bullet needs one second to turn
  // right from straight up, along a quarter circle to (1, 1), and then flies pi / 2 units straight
  // on.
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

  // This shot sets neither a release time nor a sprite and takes the same bullet from the pool. A
  // second is longer than the old limit of 0.5 s, so a limit left behind would show.
  Pattern("TrelCircleShot", R"("_BulletNum": 1)")->Shot();
  Run(1s);
  EXPECT_TRUE(bullet->IsActive());
  EXPECT_EQ(bullet->Get<SpriteRenderer>()->sprite->Name(), "orb");
}

TEST_F(PatternTest, BulletsKeepTheirOwnSpeedsWhileOthersGoBackToThePoolAndComeAgain) {
  Template orb = Template::Load("templates/bullets/orb");
  std::vector<std::pair<Ref<TrelBullet>, float>> shot;
  auto shoot = [&](float speed) {
    Ref bullet = SimplePool::Spawn(orb)->Get<TrelBullet>();
    bullet->Shot({.speed = speed}, false, 0);
    // A reused bullet may appear only once, with its latest speed, or the check would also hold it
    // to its old one.
    std::erase_if(shot, [&](const auto& one) { return one.first == bullet; });
    shot.emplace_back(bullet, speed);
    return bullet;
  };
  auto expectEachAtItsSpeed = [&] {
    std::vector<float> before;
    for (const auto& [bullet, speed] : shot) before.push_back(bullet->Position().y);
    Step();
    for (size_t i = 0; i < shot.size(); ++i) {
      const auto& [bullet, speed] = shot[i];
      SCOPED_TRACE(i);
      EXPECT_NEAR(bullet->Position().y - before[i], bullet->IsActive() ? speed * Time::kFrame : 0, 1e-4);
    }
  };
  for (int i = 1; i <= 8; ++i) shoot(static_cast<float>(i));
  shot[2].first->ReleaseAt(0.1f);
  Run(0.2s);
  EXPECT_FALSE(shot[2].first->IsActive());
  expectEachAtItsSpeed();

  // It takes its old place again; then half go back at once, and the list closes up behind them.
  Ref third = shot[2].first;
  EXPECT_EQ(shoot(10), third);
  // The third bullet's entry has moved to the end, so the speeds are now 1, 2, 4, 5, 6, 7, 8 and
  // 10. These indices release 1, 5, 7 and 8, leaving four in flight; the five shot afterwards make
  // nine.
  for (int i : {0, 3, 5, 6}) shot[i].first->ReleaseAt(0);
  Step(2);
  expectEachAtItsSpeed();
  for (float speed : {20.f, 21.f, 22.f, 23.f, 24.f}) shoot(speed);
  expectEachAtItsSpeed();
  EXPECT_EQ(std::ranges::count_if(shot, [](const auto& one) { return one.first->IsActive(); }), 9);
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
  // The stream stops after its first bullet. The spiral ignores StopShoot and gets a second one
  // out at 185 before CancelShot ends it, so its third, at 190, must be missing.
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
  // Nothing has left by 0.9 s, and with a shot every 0.1 s from about 1.0 to 2.0 s there are
  // eleven. A second routine running beside the first would fire more. The loop below relies on
  // this count for its indices.
  ASSERT_EQ(fired.size(), 11);
  // Entries are shuffled within a round, so either may come first, but the two shots of one round
  // must differ. The eleventh belongs to an unfinished round and is not compared.
  for (size_t i = 0; i < 10; i += 2) EXPECT_NE(fired[i], fired[i + 1]);

  ClearField();
  // With no delay in the list the routine fires nothing, whereas ShotAll does not need delays and
  // fires both entries in list order.
  for (ShotInfo& entry : controller->_ShotList) entry._AfterDelay = 0;
  controller->StartShotRoutine();
  EXPECT_TRUE(Bullets().empty());
  controller->ShotAll();
  EXPECT_THAT(Headings(), ElementsAre(10, 20));
}

TEST_F(PatternTest, EveryGunAndPatternOfTheLibraryLeavesAWayThrough) {
  Ref target = Node::Create("Target");
  target->SetPosition(Vec2(0, kRow));
  target->SetTag("Player");  // what the aimed patterns look for

  std::vector<std::string> library = Content::List("templates/patterns");
  std::ranges::copy(Content::List("templates/guns"), std::back_inserter(library));
  // What these fire needs a level: eggs hatch into enemies, pods fire themselves at the ship, and a wall's blocks
  // are struck like enemies. The gap in a wall is its missing block.
  std::erase_if(library, [](const std::string& path) {
    return path.ends_with("egg_layer") || path.ends_with("pods") || path.ends_with("block_wall");
  });
  // An empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(library.empty());
  for (const std::string& path : library) {
    Ref weapon = Spawn(path, {0, 2});
    if (Ref gun = weapon->Get<FanGun>()) {
      // A gun is handed its target here, while the patterns find theirs by its tag.
      gun->tartget = target;
      gun->Shoot();
    } else {
      weapon->Get<TrelBaseShot>()->Shot();
    }
    Way way = WayThrough(8s);
    EXPECT_TRUE(way.threatened) << path << " never reaches the ship";
    EXPECT_EQ(way.openThirds, 3) << path << " leaves no gap";
    weapon->Destroy();
    ClearField();
  }
}

TEST_F(PatternTest, AimedPatternsTurnToTheirTargetOrFireNothing) {
  Ref target = Node::Create("Ship");
  target->SetTag("Player");
  struct Case {
    const char *type, *fields;
    Vec2 at;
    std::vector<int> angles;
  };
  // Bearings are taken from the origin: a target at (3, 0) lies at 270 and one at (-1, 1) at 45.
  // At (-2, 0) it lies at 90, so the hole falls there and 0, 180 and 270 remain. With no way to
  // find a target the lock-on fan fires nothing, but the homing shot still fires, straight up.
  const Case cases[] = {
      {"TrelNwayLockOnShot", R"("_BulletNum": 3, "_WayNum": 3)", {0, -3}, {180, 190, 170}},
      {"TrelNwayLockOnShot", R"("_BulletNum": 1, "_WayNum": 1)", {3, 0}, {270}},
      {"TrelHoleCircleLockOnShot", R"("_BulletNum": 4, "_HoleSize": 10)", {-2, 0}, {0, 180, 270}},
      {"TrelSpreadNwayLockOnShot", R"("_BulletNum": 1, "_WayNum": 1)", {-1, 1}, {45}},
      {"TrelNwayLockOnShot",
       R"("_BulletNum": 1, "_TargetIsPlayerContain": false, "_SetTargetFromTag": false)",
       {0, -3},
       {}},
      {"TrelHomingShot", R"("_BulletNum": 1, "_TargetTagName": "Nobody")", {0, -3}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.type, c.fields));
    target->SetPosition(c.at);
    Pattern(c.type, c.fields)->Shot();
    Step();
    EXPECT_THAT(Headings(), ElementsAreArray(c.angles));
    ClearField();
  }
}

TEST_F(PatternTest, AnAimingStreamFollowsItsTargetAndHomingBulletsTurnToIt) {
  Ref target = Node::Create("Ship");
  target->SetTag("Player");
  target->SetPosition(Vec2(0, -3));
  Pattern("TrelLinearLockOnShot", R"("_BulletNum": 2, "_BetweenDelay": 0.5, "_BulletSpeed": 0.01, "_Aiming": true)")
      ->Shot();
  Step();
  target->SetPosition(Vec2(3, 0));
  Run(0.6s);
  // The stream aims anew for each bullet. The very low speed keeps bullets near the origin, so the
  // headings are the target's exact bearings.
  EXPECT_THAT(Headings(), ElementsAre(180, 270));

  ClearField();
  target->SetPosition(Vec2(3, 3));
  Pattern("TrelHomingShot", R"("_BulletNum": 1, "_BulletSpeed": 0.01, "_HomingAngleSpeed": 90)")->Shot();
  Step();
  target->SetPosition(Vec2(3, -3));
  Run(1s);
  // The shot leaves at 315, toward (3, 3). One second at 90 degrees a second brings it to 225,
  // just the bearing of (3, -3).
  EXPECT_NEAR(Bullets().at(0)->Angle(), 315 - 90, 3);
}

// A burst starts 20 degrees to one side of the aim and closes on it by a degree a bullet; the next starts on the
// other side.
TEST_F(PatternTest, ASweepingBurstClosesOnItsTargetFromEachSideInTurn) {
  Ref target = Node::Create("Ship");
  target->SetTag("Player");
  target->SetPosition(Vec2(0, -3));
  Ref sweep = Pattern("TrelMyWaveBullet", R"("_BulletNum": 1, "_NumBulletPerShot": 5, "_DelayOnShot": 0)")
                  ->GetNode()
                  ->Get<TrelMyWaveBullet>();
  sweep->_num = 4;  // so that the whole burst closes
  sweep->Shot();
  Step();
  EXPECT_THAT(Headings(), ElementsAre(200, 199, 198, 197, 196));
  ClearField();
  // Ten further on in the count, the burst comes from the other side: it climbs from 160 where the
  // first fell from 200, both toward 180.
  sweep->_num = 14;
  sweep->Shot();
  Step();
  EXPECT_THAT(Headings(), ElementsAre(160, 161, 162, 163, 164));
}

// A sweep of no bullets would divide by nothing, and a bullet that never leaves the view would never end.
TEST_F(PatternTest, TheContentCheckRefusesPatternsThatWouldBreakOrLeak) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"TrelMyWaveBullet": {"_BulletPrefab": "templates/bullets/orb", "_NumBulletBeforeTurn": 0}})",
       "NumBulletBeforeTurn"},
      {R"({"TrelLinearRandomTargetPos": {"_BulletPrefab": "templates/bullets/orb"}})", "stand still"},
      {R"({"TrelDelayMoveShot": {"_BulletPrefab": "templates/bullets/orb"}})", "hold or start away"},
      {R"({"TrelNwayShot": {"_BulletPrefab": "templates/bullets/bat_ghost"}})", "do not end off screen"}};
  for (const auto& [json, error] : kCases) {
    std::string path = fmt::format("cases/{}", error);
    Content::Define(path, json);
    Validator validator(path);
    validator.CheckObject(*Template::Load(path)->Get<TrelBaseShot>());
    ExpectError(error);
  }
  // Even a pattern that the check refuses has to survive being fired: it ends without a bullet.
  // Its path was made from the error text in the loop above.
  Spawn("cases/NumBulletBeforeTurn")->Get<TrelBaseShot>()->Shot();
  Run(0.5s);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(PatternTest, AChargedShotThatLosesItsChargeFiresAgainNextTime) {
  Node::Create("Ship")->SetTag("Player");
  Ref shot = Pattern("TrelMyWaveLazeBullet", R"("_BulletNum": 2, "_BulletDelay": 0, "bullet_timeScale": 0.5)");
  for (int round = 0; round < 2; ++round) {
    shot->Shot();
    Step();
    ASSERT_EQ(Bullets().size(), 1);
    // The pattern must notice that the bullet it was charging is gone and end its shot. If it kept
    // waiting, _Shooting would stay set and the second round could not start.
    SimplePool::Despawn(Bullets().at(0));  // as a bomb does
    Run(0.6s);
    EXPECT_FALSE(shot->_Shooting);
    EXPECT_TRUE(Bullets().empty());
  }
  shot->Shot();
  Run(0.6s);
  EXPECT_EQ(Bullets().size(), 2);  // the first is launched and the second charges
  Ref charging = shot->GetNode()->Get<TrelMyWaveLazeBullet>()->bullet;
  ASSERT_TRUE(charging && charging->IsActive());
  shot->SetActive(false);
  EXPECT_FALSE(charging->IsActive());
}

TEST_F(PatternTest, HeldBulletsStopWhereTheyAreToldAndGoOnWhenTheyAreToldTo) {
  Pattern("TrelLinearRandomTargetPos",
          R"("_BulletNum": 1, "_BulletSpeed": 2, "rangeRandomPosX": [0, 0], "rangeRandomPosY": [-4, -4])")
      ->Shot();
  Run(1s);
  EXPECT_NEAR(Bullets().at(0)->Position().y, -2, 0.05f);
  Run(2s);
  EXPECT_NEAR(Bullets().at(0)->Position().y, -4, 0.05f);
  ClearField();

  Pattern(
      "TrelDelayMoveShot",
      R"("_BulletNum": 3, "_BetweenDelay": 0, "_BulletSpeed": 1, "fixedDelayMoveTime": 2, "randomDelayMoveTime": 0.5)")
      ->Shot();
  Run(1.95s);
  for (Ref bullet : Bullets()) EXPECT_GT(bullet->Position().y, -0.1f);
  Run(0.6s);
  // The random part adds up to half a second to the fixed two, so the last bullet leaves by 2.5 s.
  // At 2.55 s it has flown about 0.05 units, enough to pass this limit.
  for (Ref bullet : Bullets()) EXPECT_LT(bullet->Position().y, -0.02f);
  ClearField();

  Pattern(
      "TrelLinearRandomPosX",
      R"("_BulletNum": 12, "_BetweenDelay": 0, "_BulletSpeed": 0.01, "offsetPos": [0.5, -1], "randomXPos": [-1, 1])")
      ->Shot();
  ASSERT_EQ(Bullets().size(), 12);
  for (Ref bullet : Bullets()) {
    EXPECT_THAT(bullet->Position().x, testing::AllOf(testing::Ge(-0.5f), testing::Le(1.5f)));
    EXPECT_NEAR(bullet->Position().y, -1, 0.01f);
  }
}

TEST_F(PatternTest, ATurningSpiralWindsTheOtherWayEachTimeAndAWebSwellsIntoARing) {
  Ref spiral = Pattern("TrelSprirapMutilShotEvent", R"("_BulletNum": 2, "_SpiralWayNum": 1, "_BetweenDelay": 0)");
  for (int shot = 0; shot < 2; ++shot) {
    spiral->Shot();
    Run(0.1s);
  }
  // The second shot starts from 180 again but steps by -5 instead of 5.
  EXPECT_THAT(Headings(), ElementsAre(180, 185, 180, 175));
  ClearField();

  Pattern("SpiderWebBullet", R"("_BulletNum": 4)")->Shot();
  EXPECT_TRUE(Bullets().empty());  // too small to touch anything yet
  Run(0.4s);
  EXPECT_THAT(Headings(), ElementsAre(0, 90, 180, 270));
  EXPECT_NEAR(Bullets().at(0)->LocalScale().x, 0.6f, 1e-3f);
}
