/*
 * Tests the beam weapons by putting them on a flying ship and reading the health lost, the line
 * lengths and the beams left on it. Most tests build a weapon with WeaponOf, set its fields and
 * then call InitWeapon, which reads them. OpenFire switches the ship's own guns off, so that the
 * losses come from the beam alone. Targets start with 1000 health, which Lost relies on. The
 * closing tests use whole ships from the catalogue, and a bolt in a scene of its own.
 */
#include "core/root/context.h"
#include "level/showers/rock_attack_controller.h"
#include "level/waves/boss_container.h"
#include "player/weapons/beams/laser_dps.h"
#include "player/weapons/beams/lazer_weapons.h"
#include "player/weapons/beams/lightning/auto_flick_lightning.h"
#include "player/weapons/beams/lightning/auto_target_flick_lazer.h"
#include "player/weapons/beams/lightning/lighting_chain.h"
#include "player/weapons/beams/plasma_beam.h"
#include "ship_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

class BeamsTest : public ShipTest {
 protected:
  BeamsTest() { Fly(); }

  template <class Weapon>
  static Weapon WeaponOf(const std::string& beam, float tickRate) {
    // The weapon is built in code, so a field that a test does not set keeps the default of its
    // class. The template is shared, while the weapon itself is returned by value and may be
    // copied and changed.
    Weapon weapon;
    weapon.lazerPrefab = TemplateOf<BaseLazerBehaviour>(Template::Load("templates/player/beams/" + beam));
    weapon.tickRate = tickRate;
    return weapon;
  }
  /// Lets beams on the ship fire, without its own guns.
  void OpenFire() {
    ship->SetEnabled(false);
    player->setShot(true);
  }
  /// One shot of a lightning weapon with two links; gives what each target lost, in strikes.
  std::vector<int> Strike(const std::vector<Ref<BaseEnemy>>& targets, SideLazer side = SideLazer::Center) {
    // The run of 0.4 seconds outlasts the tick rate of 0.3, so the weapon is due when Shoot is
    // called. The 0.5 seconds after it leave ample time for two links with a delay of 0.05 each.
    // Losses are divided by the main damage and rounded, so a loss of twice that damage counts as
    // 2. Health goes back to 1000 at the end, which lets a test call this again with the same
    // targets.
    auto weapon = WeaponOf<AutoTargetFlickLazer2>("arc", 0.3f);
    weapon.lazerProps.resize(1);
    weapon.sideLazer = side;
    weapon.chainTime = 2;
    weapon.chainDelay = 0.05f;
    weapon.offsetShip = {0, 0.15f};
    weapon.InitWeapon(ship->GetNode(), false);
    Run(0.4s);
    weapon.Shoot(ship->GetNode(), false);
    Run(0.5s);
    weapon.StopShoot(false);
    std::vector<int> strikes;
    for (Ref target : targets) {
      strikes.push_back(static_cast<int>(std::lround(Lost(target) / ship->MainDamage())));
      target->currentHP = 1000;
    }
    return strikes;
  }
  static float Lost(Ref<BaseEnemy> target) { return 1000 - target->currentHP; }
  static float Length(Ref<LineRenderer> line) { return glm::distance(line->points.front(), line->points.back()); }
  std::vector<Ref<BaseLazerBehaviour>> Beams() { return ship->GetAllInChildren<BaseLazerBehaviour>(); }
};

TEST_F(BeamsTest, AFanOpensOutwardsAndSharesTheDamageButACopysIsHarmless) {
  auto fan = WeaponOf<FlickLazer>("flash", 0.35f), copy = fan;
  fan.lazerProps = copy.lazerProps = {{}, {}, {}};
  fan.angle = 10;
  fan.offset = 0.2f;
  // The lane count has to be set before InitWeapon, which shares the ship's damage out among the
  // lanes: with 3 lanes a beam carries a third.
  player->numLaneBulletCurrent = 3;
  fan.InitWeapon(ship->GetNode(), false);
  Ref right = Beams().at(0);
  EXPECT_THAT(right->LocalPosition(), IsNear(Vec2(0.2f, 0)));
  // Angles grow anticlockwise, so 350 is 10 degrees to the right. That matches the offset to the
  // right, and the fan opens outwards instead of crossing itself.
  EXPECT_NEAR(right->Angle(), 350, 0.01);
  EXPECT_FLOAT_EQ(right->damage, ship->MainDamage() / 3);

  copy.InitWeapon(ship->GetNode(), true);
  // Removes the three beams of the real weapon, so the three that remain can only be the copy's.
  fan.StopShoot(false);
  ASSERT_EQ(Beams().size(), 3);
  for (Ref beam : Beams()) EXPECT_EQ(beam->damage, 0);
}

TEST_F(BeamsTest, ARayHurtsOnlyTheFirstInLineAtItsPaceAndOnlyWhileTheShipMayFire) {
  Ref first = Target({0, 0}), second = Target({0, 2});
  auto twin = WeaponOf<TwinLazerRay>("ray", 0.24f);
  twin.lazerProps = {{.isPiercing = true}};
  twin.InitWeapon(ship->GetNode(), false);
  Ref beam = Beams().at(0);
  Run(1s);
  EXPECT_EQ(Lost(first), 0);
  EXPECT_FALSE(beam->line->IsEnabled());

  OpenFire();
  Step();
  // A piercing ray is drawn past the first target at full length, yet the damage checks below show
  // that it hurts that target alone.
  EXPECT_GT(Length(beam->line), 7.9f);
  Run(0.9s);
  // With a tick rate of 0.24, hits fall at about 0, 0.24, 0.48 and 0.72 seconds, which makes four
  // within the first 0.9.
  EXPECT_NEAR(Lost(first), 4 * beam->damage, 0.01);
  // A higher value slows the ray down. At 2 the gap becomes 0.48 seconds, so the next second adds
  // two hits, at about 1.20 and 1.68, and the total is six.
  Context::firerate = 2;
  Run(1s);
  EXPECT_NEAR(Lost(first), 6 * beam->damage, 0.01);
  EXPECT_EQ(Lost(second), 0);

  beam->isPiercing = false;
  Step();
  // The ship is at y -3 and the first target at 0, so a ray that stops at the target's edge is a
  // little shorter than 3.
  EXPECT_LT(Length(beam->line), 3);
  EXPECT_TRUE(beam->head->IsActive());
}

TEST_F(BeamsTest, TheSubLaserHurtsFromTheStartOfItsChargeAndThenRests) {
  Ref target = Target({0, 0});
  auto cannon = WeaponOf<SubLazeCannon>("lance", 0.34f);
  cannon.lazerProps.resize(1);
  cannon.angle = 30;
  cannon.InitWeapon(ship->GetNode(), false);
  EXPECT_NEAR(DeltaAngle(0, Beams().at(0)->Angle()), 0, 0.01) << "its angle turns no beam";
  Run(1s);
  EXPECT_EQ(Lost(target), 0) << "the ship holds its fire";
  OpenFire();
  Step();
  Ref line = Beams().at(0)->line;
  // The first hit lands in the first frame, while the line is still hidden, so damage does not
  // wait for the beam to show.
  EXPECT_NEAR(Lost(target), ship->SubDamage(), 0.01);
  EXPECT_FALSE(line->IsEnabled());
  Run(1s);
  EXPECT_TRUE(line->IsEnabled());
  Run(1.4s);
  EXPECT_FALSE(line->IsEnabled());
  // Five hits take four gaps of 0.34, so the last falls at about 1.36 seconds. At an unbroken pace
  // there would be eight by now, and the missing ones show the rest. The sixth comes within the
  // next 0.2 seconds.
  EXPECT_NEAR(Lost(target), 5 * ship->SubDamage(), 0.01);
  Run(0.2s);
  EXPECT_NEAR(Lost(target), 6 * ship->SubDamage(), 0.01);
}

TEST_F(BeamsTest, SubLightningShowsForHalfASecondAfterEachTick) {
  auto cannon = WeaponOf<SubLightingCannon>("fork", 1);
  cannon.lazerProps.resize(1);
  cannon.InitWeapon(ship->GetNode(), false);
  OpenFire();
  Run(1.4s);
  // The tick at about 1 second keeps the line up until about 1.5, so it shows at 1.4 and is gone
  // at 1.7.
  EXPECT_TRUE(Beams().at(0)->line->IsEnabled());
  Run(0.3s);
  EXPECT_FALSE(Beams().at(0)->line->IsEnabled());
}

TEST_F(BeamsTest, LightningStartsInItsConeAndBandAndJumpsToTheNearestNotYetStruck) {
  Ref beside = Target({1, -2.7f});
  // The target is barely higher than the ship at y -3 and lies off to the side, so no bolt can
  // start on it. It can still be reached by a link, as the next strike shows.
  EXPECT_THAT(Strike({beside}), ElementsAre(0));
  Ref ahead = Target({1, -1}), far = Target({-2, 3}), farther = Target({-2, 4.5f});
  // The bolt starts at the target ahead, drops 1.7 down to the one beside the ship and then goes
  // to the far one. Two links make three strikes, so nothing is left for the farthest.
  EXPECT_THAT(Strike({ahead, beside, far, farther}), ElementsAre(1, 1, 1, 0)) << "a link may run downwards";
  beside->SetActive(false);
  farther->SetActive(false);
  far->SetPosition(Vec2(-2, 5.5f));
  EXPECT_THAT(Strike({ahead, far}), ElementsAre(1, 0));
  // The target ahead is at x 1, on the right, and the one on the left is too high up, so a bolt
  // limited to the left finds nobody.
  EXPECT_THAT(Strike({ahead, far}, SideLazer::Left), ElementsAre(0, 0));
}

TEST_F(BeamsTest, LightningPrefersEnemiesThenRocksThenABoss) {
  // The order of preference runs against distance: the boss is the nearest to the ship and the
  // enemy the farthest. A choice by distance alone would fail here.
  Ref enemy = Target({-2, 3}), rock = Target({2, 2}), boss = Target({0, 1});
  rock->SetParent(level->rockAttackController);
  boss->SetParent(BossContainer::Instance);
  boss->SetTag("EnemyBoss");
  Node::Create("centerPoint", boss)->SetLocalPosition(Vec2(0));
  // The weapon still has two links to spend, but they do not pass from an enemy to a rock or a
  // boss.
  EXPECT_THAT(Strike({enemy, rock, boss}), ElementsAre(1, 0, 0));
  enemy->SetActive(false);
  EXPECT_THAT(Strike({rock, boss}), ElementsAre(1, 0));
  rock->SetActive(false);
  EXPECT_THAT(Strike({boss}), ElementsAre(1));

  // A boss that flies by itself has no centre point, and is struck where it stands.
  boss->Find("centerPoint")->Destroy();
  Step();
  EXPECT_THAT(Strike({boss}), ElementsAre(1));
}

TEST_F(BeamsTest, ACopysLightningStartsFromTheCopy) {
  Ref target = Target({2, 1});
  Ref copy = Node::Create("Copy");
  copy->SetPosition(Vec2(2, -2));
  auto weapon = WeaponOf<AutoTargetFlickLazer2>("arc", 0.01f);
  weapon.lazerProps.resize(1);
  weapon.InitWeapon(copy, true);
  Step(3);
  weapon.Shoot(copy, true);
  Step(2);
  const auto& points = copy->GetInChildren<AutoFlickLightning>()->line->points;
  ASSERT_EQ(points.size(), 17);
  // The line starts 0.4 above the copy at y -2, not above the ship, so the offset is added to the
  // node that was handed to Shoot.
  EXPECT_THAT(points.front(), IsNear(Vec2(2, -1.6f)));
  EXPECT_THAT(points.back(), IsNear(target->Position()));
  EXPECT_EQ(Lost(target), 0);
}

TEST_F(BeamsTest, AChainNeedsTwoNeighboursAndABoltOutlivesItsTarget) {
  Ref struck = Target({0, 2}), near = Target({1.5f, 2});
  Ref chain = Spawn("templates/player/beams/chain")->Get<LightingChain>();
  // The chain switches itself off when it is done or finds too few neighbours, so it has to be
  // made active again before each shot.
  auto shoot = [&] {
    chain->SetActive(true);
    chain->Shoot(struck, 5);
  };
  shoot();
  Step();
  EXPECT_FALSE(chain->IsActive());

  Ref outOfReach = Target({0, -1});
  shoot();
  Run(1s);
  // The struck enemy only anchors the chain and loses nothing. The third one makes up the needed
  // pair of neighbours but takes no damage, as the nearer one gets the hit.
  EXPECT_THAT((std::vector{Lost(struck), Lost(near), Lost(outOfReach)}), ElementsAre(0, 5, 0));
  EXPECT_FALSE(chain->IsActive());

  shoot();
  // The target goes away after it was chosen but before the bolt arrives, so the hit has to pass
  // to another enemy.
  near->SetActive(false);
  Run(1s);
  EXPECT_EQ(Lost(outOfReach), 5) << "the nearest to the player";
}

TEST_F(BeamsTest, AVolleyLaserHurtsOneInItsBoxOrAllIfItPiercesEitherWayUp) {
  for (auto [isUp, isPiercing] : {std::pair(1, true), {-1, true}, {1, false}, {-1, false}}) {
    // Multiplying by isUp mirrors the layout: at 1 the pair is at y 2 and the third at -1, at -1
    // the signs swap. The third is therefore behind the laser in both cases.
    Ref a = Target({2, isUp * 2}), b = Target({2.1f, isUp * 2}), behind = Target({2, -isUp});
    Ref laser = Spawn("templates/player/beams/volley_laser", {2, 0})->Get<LaserDPS>();
    laser->isUp = isUp;
    laser->isPiercing = isPiercing;
    laser->damage = 3;
    Step();
    // The line grows out of its source, so after one frame it is still short.
    EXPECT_LT(Length(laser->line), 1);
    Run(1.2s);
    // Two hits of 3 land in this time. A piercing laser deals them to both targets, 2 * 2 * 3 =
    // 12, while the other kind deals them to one, 2 * 3 = 6. The sum is compared because either of
    // the pair may be the one hit.
    EXPECT_EQ(Lost(a) + Lost(b), isPiercing ? 12 : 6) << isUp;
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_THAT(Length(laser->line), FloatNear(isPiercing ? 5.2f : 1.9f, 0.15f));
    laser->Destroy();
    // The next case puts its targets in the same places, so leftovers would soak up its hits.
    EnemiesContain::Instance->DespawnAll();
  }
}

TEST_F(BeamsTest, APlasmaBeamRestsOnAnObstacleWithoutHarm) {
  Ref obstacle = Target({2, 0});
  Ref line = Spawn("templates/player/beams/plasma", {2, 3})->Get<LineRenderer>();
  Step(5);
  // The beam hangs from y 3 towards an obstacle at 0 and stops at its edge, so it measures about
  // 2.7 and not 3. With nothing in the way it reaches its full 10.
  EXPECT_THAT(Length(line), FloatNear(2.7f, 0.1f));
  EXPECT_EQ(Lost(obstacle), 0);
  obstacle->SetActive(false);
  Step();
  EXPECT_FLOAT_EQ(Length(line), 10);
}

TEST_F(BeamsTest, AShipThatIsSwitchedAwayComesBackWithOnlyItsNewBeams) {
  for (int id : {8, 9, 10}) {
    player->SwitchShip(id, false);
    ship = player->GetCurrentMainCharacter();
    size_t atFirst = Beams().size();
    ship->Upgrade(19, false, true);
    player->setShot(true);
    Run(0.5s);
    // The upgrade adds beams to those of the fresh ship. Without this check the comparison at the
    // end could pass with no upgrade beams to remove.
    EXPECT_GT(Beams().size(), atFirst) << id;
    player->SwitchShip(0, false);
    EXPECT_EQ(CountActive<BaseLazerBehaviour>(), 0) << id;
    player->SwitchShip(id, false);
    EXPECT_EQ(Beams().size(), atFirst) << id;
  }
}

TEST_F(BeamsTest, BeamsEndWithTheShipsLifeAndComeBackWithTheNext) {
  player->SwitchShip(9, false);
  ship = player->GetCurrentMainCharacter();
  size_t atFirst = Beams().size();
  player->setShot(true);
  Run(0.7s);
  ship->OnDeath();
  EXPECT_EQ(CountActive<BaseLazerBehaviour>(), 0);
  // Being active is not enough: a ship that is back may still be barred from firing, and the beams
  // are counted once both hold.
  ASSERT_TRUE(RunUntil([&] { return ship->IsActive() && ship->canShoot; }));
  EXPECT_EQ(Beams().size(), atFirst);
  Ref target = Target({0, 2});
  Run(1s);
  EXPECT_GT(Lost(target), 0);
}

using BoltOnShow = RootTest;

TEST_F(BoltOnShow, TheDevelopersBoltRunsToItsMarkOnATapStaysThereAndRestsOntoItself) {
  Boot("Props");
  std::vector bolts = Scene::FindAll<LightingTest>();
  ASSERT_EQ(bolts.size(), 1u);
  Ref bolt = bolts[0];
  Vec2 from = bolt->source->Position(), mark = bolt->target->Position();
  EXPECT_FALSE(bolt->line->IsEnabled());

  Tap("Bolt");
  Run(0.25s);
  // A reference, so the checks below read the line as it is at that moment. A copy would keep the
  // first positions.
  const std::vector<Vec2>& points = bolt->line->points;
  EXPECT_TRUE(bolt->line->IsEnabled());
  EXPECT_THAT(points.at(0), IsNear(from));
  EXPECT_NEAR(glm::distance(points.at(1), from), 7 * 0.25f, 0.15f) << "its far end runs at speedAppear";
  Run(2s);
  EXPECT_THAT(points.at(1), IsNear(mark));
  EXPECT_TRUE(bolt->IsFlying()) << "it has no end";

  bolt->RestLine();
  EXPECT_FALSE(bolt->IsFlying() || bolt->source || bolt->target);
  // Both ends collapse onto the bolt itself, so the resting line has no length.
  EXPECT_THAT(points, ElementsAre(IsNear(Vec2(bolt->Position())), IsNear(Vec2(bolt->Position()))));
}

}  // namespace
