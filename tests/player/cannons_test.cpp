/*
 * Fires single cannon weapons and checks the angle, damage and timing of what they shoot. Arm
 * writes a small weapon definition, loads it as game content would be loaded and waits until it is
 * due; Shoot then fires it from the ship's shoot point. TakeAngles reads the shots in the air and
 * clears them away, so consecutive calls see separate volleys. Damage is read from targets that
 * start with 1000 health, and the expected values come from the ship's main or sub damage.
 */
#include "core/patterns/simple_pool.h"
#include "player/projectiles/explosives.h"
#include "player/weapons/cannons/rainbow_cannon.h"
#include "ship_test.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class CannonsTest : public ShipTest {
 protected:
  CannonsTest() { Fly(); }

  /// A weapon from its class and fields, armed and due. Unless the fields say otherwise its bolts stand still.
  void Arm(std::string_view kind, std::string_view fields) {
    // The counter gives each call its own path, so a test can arm several weapons without defining
    // the same content twice.
    std::string path = fmt::format("test/weapon_{}", ++made);
    Content::Define(path + "_base", R"({"projectilePrefab": "templates/player/bolt", "damageType": "OneTimeDamage",
                                        "fireDelay": 0.5})");
    // The weapon extends the base above, which supplies the bolt, the damage type and the delay.
    // Doubled braces are literal braces to fmt, and single ones are the places for path, kind and
    // fields.
    Content::Define(path, fmt::format(R"({{"class": "WeaponDatabase", "arsenalArray": [{{"weaponArray": [
                                          {{"extends": "{}_base", "class": "{}", {}}}]}}]}})",
                                      path, kind, fields));
    weapon = Content::Load<WeaponDatabase>(path)->arsenalArray[0].weaponArray[0].Clone();
    weapon->InitWeapon(ship->GetNode(), false);
    // Slightly longer than the base fire delay of 0.5, so the first Shoot is not refused as too
    // early.
    Run(0.55s);
  }
  bool Shoot() { return weapon->Shoot(ship->ShootPoint(), false); }
  static std::vector<Ref<BaseProjectileBehaviour>> Shots() { return Scene::FindAll<BaseProjectileBehaviour>(); }
  /// The angles of the shots in the air, which it clears away.
  static std::vector<float> TakeAngles() {
    std::vector<float> angles;
    for (Ref shot : Shots()) {
      // DeltaAngle gives a signed angle, so 350 becomes -10. Rounding to hundredths lets the tests
      // compare floats exactly.
      angles.push_back(std::round(DeltaAngle(0, shot->Angle()) * 100) / 100);
      SimplePool::Despawn(shot);
    }
    return angles;
  }

  Owned<IWeapon> weapon;
  int made = 0;
};

TEST_F(CannonsTest, FansTakeTurnsAndOpenOutwards) {
  Arm("FolkCannon", R"("bulletProps": [{"count": 1, "angle": 9}, {"count": 4, "angle": 2, "offset": 0.2}])");
  for (int round = 0; round < 2; ++round) {
    Shoot();
    EXPECT_THAT(TakeAngles(), ElementsAre(0));
    Run(0.55s);
    Shoot();
    // An offset of 0.2 for 2 degrees makes 0.1 sideways for each degree. Positive angles lean
    // left, so the bullet at 3 degrees starts at x -0.3 and the fan does not cross itself.
    for (Ref shot : Shots()) EXPECT_NEAR(shot->Position().x, -0.1f * DeltaAngle(0, shot->Angle()), 1e-3);
    EXPECT_THAT(TakeAngles(), UnorderedElementsAre(-3, -1, 1, 3));
    Run(0.55s);
  }
}

TEST_F(CannonsTest, EveryBulletOfARingClosesOnTheNearestEnemy) {
  Ref near = Target({2, 0}), far = Target({-2, 3});
  Arm("SwampCannon", R"("movement": "DelaySeekerMovement", "bulletProps": [{"count": 6, "linerTime": 0.1}])");
  Shoot();
  Run(1s);
  // All six bullets hit the near target, including those that set out away from it, so the whole
  // ring's damage lands there.
  EXPECT_NEAR(1000 - near->currentHP, 6 * ship->MainDamage(), 1e-3);
  EXPECT_EQ(far->currentHP, 1000);
}

TEST_F(CannonsTest, LanesFiredInTurnKeepTheirOrderAndBreakOffWithTheShip) {
  // Each case holds the angles expected at once and those expected 0.18 seconds later. The last
  // kind waits only before its second lane and then fires the rest together, hence two angles
  // there.
  const std::tuple<const char*, const char*, std::vector<float>, std::vector<float>> cases[] = {
      {"DefaultMissile", R"("movement": "HeatSeekerMovement")", {1}, {2}},
      {"SubMissileTargetCannon", R"("movement": "HeatSeekerVer3Movement")", {1}, {2}},
      {"SubDefaultDelayCannon", R"("timeWait": 0.15)", {1}, {2}},
      {"SubDefaultCannon", R"("delayShoot": 0.15)", {1}, {2, 3}}};
  for (const auto& [kind, fields, first, second] : cases) {
    SCOPED_TRACE(kind);
    Arm(kind,
        fmt::format(R"({}, "bulletProps": [{{"startAngle": 1}}, {{"startAngle": 2}}, {{"startAngle": 3}}])", fields));
    Shoot();
    EXPECT_EQ(TakeAngles(), first);
    Run(0.18s);
    EXPECT_THAT(TakeAngles(), testing::UnorderedElementsAreArray(second));
    // Lets the lanes still to come go off and the weapon become due again. The TakeAngles after
    // the next Shoot clears those leftovers along with the new first lane.
    Run(0.5s);
    Shoot();
    TakeAngles();
    // Two lanes are still waiting at this point. Any shot seen later would mean that the volley
    // went on without its ship.
    ship->SetActive(false);
    Run(0.5s);
    EXPECT_THAT(TakeAngles(), testing::IsEmpty());
    ship->SetActive(true);
  }
}

TEST_F(CannonsTest, TheTurretsSpendOneBulletOnFindingEachTarget) {
  Ref near = Target(Vec2(ship->ShootPoint()->Position()) + Vec2(2, 2));
  Target(Vec2(ship->ShootPoint()->Position()) + Vec2(-2.5f, 2.5f));
  Arm("SubDefaultTargetCannon", R"("bulletProps": [{"startAngle": 7}, {}])");
  // In each round 0 is the bullet spent on finding a target. The first round finds the near one at
  // -45 and the second has both barrels on it. Once that target is gone, one bullet goes straight
  // again while the other finds the enemy at 45. The start angle of 7 appears in none of them.
  for (std::vector<float> angles : {std::vector<float>{0, -45}, {-45, -45}, {0, 45}}) {
    if (angles.back() == 45) near->SetActive(false);
    Shoot();
    EXPECT_THAT(TakeAngles(), testing::UnorderedElementsAreArray(angles));
    Run(0.55s);
  }
}

TEST_F(CannonsTest, ABurstEndsInABigBulletUnlessTheLevelIsLeft) {
  Arm("SubDoubleCannon", R"("amount": 2, "timeDelay": 0.1, "bulletProps": [{}, {}], "bulletProps2": [{}], "damage2": 5,
                            "projectilePrefab2": "templates/player/shots/comet")");
  auto burst = [&] {
    EXPECT_TRUE(Shoot());
    for (int frame = 0; frame < 10; ++frame) {
      Step();
      // The burst is still running during these frames, so the weapon must refuse a second shot.
      // Otherwise two bursts would overlap.
      EXPECT_FALSE(Shoot());
    }
  };
  burst();
  Run(0.4s);
  std::vector<float> damages;
  for (Ref shot : Shots()) damages.push_back(shot->Damage);
  float share = ship->SubDamage() / 4;
  // Two rounds of two lanes share the sub damage, a quarter each. The closing bullet carries the
  // same share plus its own 5.
  EXPECT_THAT(damages, UnorderedElementsAre(share, share, share, share, share + 5));

  burst();
  // Loads the level again while the burst is unfinished, so its remaining bullets must not turn up
  // in the new one.
  Load();
  Run(0.3s);
  EXPECT_THAT(Shots(), testing::IsEmpty());
}

TEST_F(CannonsTest, RingsDriftFromBulletToBulletAndFromRingToRing) {
  EmitCircleBulletAction ring;
  ring.projectilePrefab = TemplateOf<BaseProjectileBehaviour>(Template::Load("templates/player/bolt"));
  ring.bulletAmount = 3;
  ring.DoAction(ship->GetNode(), false);
  // Bullets are 120 degrees apart plus a drift of 0.75. That gives 0, 120.75 and 241.5, and the
  // last reads as -118.5 once it is signed.
  EXPECT_THAT(TakeAngles(), UnorderedElementsAre(0, 120.75f, -118.5f));
  ring.DoAction(ship->GetNode(), false);
  // The drift carries over: after three bullets it is 3 * 0.75 = 2.25, where the second ring
  // starts.
  EXPECT_THAT(TakeAngles(), UnorderedElementsAre(2.25f, 123, -116.25f));
}

TEST_F(CannonsTest, AStarBombThatMissesStillBlastsAndBurstsIntoARing) {
  Ref beside = Target({0.55f, 3}), inTheRing = Target({0, 4.7f});
  inTheRing->Get<CircleCollider>()->SetRadius(0.8f);  // wider than the gaps in the ring
  player->SwitchShip(8, false);
  player->GetCurrentMainCharacter()->canShoot = true;  // the sub weapon alone
  Run(3.55s);
  // The blast takes about half of the health although the bomb flies past at x 0, and the ring may
  // add a few points. The enemy higher up is hurt by the ring alone and loses less than 10.
  EXPECT_THAT(beside->currentHP, testing::AllOf(testing::Le(500), testing::Gt(490)));
  EXPECT_THAT(inTheRing->currentHP, testing::AllOf(testing::Lt(1000), testing::Gt(990)));
}

TEST_F(CannonsTest, EachPartOfAnArcHitsOnceAndTheArcEndsWithTheLast) {
  Ref wall = Target({0, 2});
  // Wide enough for the whole arc to run into it, so that all its parts hit. Together they deal
  // the main damage once.
  wall->Get<CircleCollider>()->SetRadius(2.5f);
  Arm("RainbowCannon", R"("rainbowPrefab": "templates/player/shots/arc", "movement": "LinearMovement", "lifeTime": 2)");
  for (int arcs : {1, 2}) {  // the second is the first one, from the pool
    Shoot();
    Run(0.6s);
    EXPECT_NEAR(1000 - wall->currentHP, arcs * ship->MainDamage(), 1e-3);
    EXPECT_EQ(CountActive<RainbowBehaviour>(), 0);
  }
}

TEST_F(CannonsTest, ASpiralBulletWeakensWithEachHitAndEndsAtTheThird) {
  std::vector enemies{Target({0, -1}), Target({0, 0.5f}), Target({0, 2}), Target({0, 3.5f})};
  Arm("SubSpiralCannon", R"("projectilePrefab": "templates/player/shots/spiral", "amplitude": 0, "bulletProps": [{}])");
  Shoot();
  Run(1s);
  // The nth hit deals the bullet's half share divided by n: 1/2, 1/4 and 1/6 of the sub damage.
  // The fourth enemy gets nothing, as the bullet is gone by then.
  const float shares[] = {1 / 2.f, 1 / 4.f, 1 / 6.f, 0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(1000 - enemies[i]->currentHP, shares[i] * ship->SubDamage(), 1e-3) << i;
}

TEST_F(CannonsTest, AFlameRidesWithTheShipAndBurnsOneEnemyATick) {
  Ref first = Target({2, -1}), second = Target({2, -0.8f});
  Arm("SubFireGunCannon", R"("_projectilePrefab": "templates/player/shots/flame", "bulletProps": [{}])");
  Shoot();
  // The targets are at x 2, away from where the flame was lit, so they burn only if it moves along
  // with the ship.
  player->MoveQuickTo({2, -3, 0});
  Run(2s);
  // The losses are added up because either enemy may be the one burnt in a tick. Hurting both at
  // once would double the total.
  EXPECT_NEAR(2000 - first->currentHP - second->currentHP, 6 * ship->SubDamage(), 1e-3);
}

}  // namespace
