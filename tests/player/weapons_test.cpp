/*
 * Measures what the ship's guns, blasts, seekers and bomb do to enemies of known health. The
 * fixture leaves the ship at rest with its fire held, so a test decides for itself when something
 * is fired. Bolt gives a projectile that stays put with a damage of 10 and Blast an area damage on
 * the enemy layer; with Target's 1000 health the expected totals can be worked out by hand.
 */
#include "core/patterns/simple_pool.h"
#include "core/root/context.h"
#include "level/bullets/base_bullet.h"
#include "player/powers/blasts.h"
#include "player/projectiles/heat_seekers.h"
#include "player/weapons/cannons/serpent_canon.h"
#include "ship_test.h"

namespace {

class WeaponsTest : public ShipTest {
 protected:
  WeaponsTest() { Fly(); }

  Ref<BaseProjectileBehaviour> Bolt(Vec2 position) {
    Ref bolt =
        SimplePool::Spawn(Template::Load("templates/player/bolt"), ToVec3(position))->Get<BaseProjectileBehaviour>();
    bolt->SetMovement(nullptr);
    bolt->Damage = 10;
    return bolt;
  }
  static std::shared_ptr<AreaDamage> Blast(float radius) {
    auto blast = std::make_shared<AreaDamage>();
    blast->radius = radius;
    blast->maskLayer = Layer("Enemy");
    return blast;
  }
};

TEST_F(WeaponsTest, PowerIsCappedByWhatWasEarnedAndMaxPowerDoublesTheWholeTable) {
  float base = ship->Data->CurrentDamage();
  // The level asked for is cut to what the last flag allows: 25 becomes POWER_MIN - 1 without it
  // and 19 with it.
  EXPECT_EQ(ship->Upgrade(25, false, false), InfinityItemData::POWER_MIN - 1);
  EXPECT_EQ(ship->Upgrade(25, false, true), 19);
  ship->Upgrade(2, false, false);
  // The steps add up, so level 2 gives 1.85 times base. With the second flag, level 5 gives 2 *
  // 4.5 = 9 times base.
  EXPECT_FLOAT_EQ(ship->MainDamage(), base * (1 + 0.45f + 0.4f));
  EXPECT_EQ(ship->Upgrade(5, true, false), 5);
  EXPECT_FLOAT_EQ(ship->MainDamage(), 2 * base * (1 + 3.5f));
  ship->Upgrade(0, false, false);
  EXPECT_FLOAT_EQ(ship->MainDamage(), base);
}

TEST_F(WeaponsTest, EveryPowerLevelHurtsAWideTargetMoreThanTheOneBefore) {
  Ref wall = Target({0, 1.5f});
  wall->Get<CircleCollider>()->SetRadius(2.5f);
  float before = 0;
  for (int power = 0; power <= MainCharacterController::kTopLevel; ++power) {
    wall->currentHP = 1000;
    ship->Upgrade(power, false, true);
    player->setShot(true);
    Run(8s);
    player->setShot(false);
    // Bolts still in flight land now, so their damage counts for the level that fired them and not
    // for the next.
    Run(1s);
    float dealt = 1000 - wall->currentHP;
    EXPECT_GT(dealt, before) << "power " << power;
    before = dealt;
  }
}

TEST_F(WeaponsTest, TheSerpentsFanOpensLeftThenRightAndSharesTheDamageButACopysIsHarmless) {
  SerpentCanon canon;
  canon.angleBullet = 2;
  const std::pair<std::vector<int>, bool> volleys[] = {
      {{1, 3, -1, -3}, false},
      {{0, 2, -2}, true},
      {{90, -90, 0, 2, 4, 6, 8, 10, 12, 14, -2, -4, -6, -8, -10, -12, -14}, false}};
  for (const auto& [angles, isClone] : volleys) {
    canon.amountBullet = static_cast<int>(angles.size());
    // A bolt of its own for each volley, so that the scene lists them new and in the order fired.
    std::string bolt = fmt::format("test/bolt_{}", angles.size());
    Content::Define(bolt, R"({"extends": "templates/player/bolt"})");
    canon.projectilePrefab = TemplateOf<BaseProjectileBehaviour>(Template::Load(bolt));
    Step();
    EXPECT_TRUE(canon.Shoot(ship->ShootPoint(), isClone));
    // A second call in the same frame is refused; the Step at the start of the next round lets the
    // canon fire again.
    EXPECT_FALSE(canon.Shoot(ship->ShootPoint(), isClone));
    std::vector<int> fired;
    for (Ref bolt : Scene::FindAll<BaseProjectileBehaviour>()) {
      // DeltaAngle gives a signed angle, so 358 degrees reads as -2.
      fired.push_back(std::lround(DeltaAngle(0, bolt->Angle())));
      EXPECT_FLOAT_EQ(bolt->Damage, isClone ? 0 : ship->MainDamage() / angles.size());
      SimplePool::Despawn(bolt);
    }
    EXPECT_EQ(fired, angles);
  }
}

TEST_F(WeaponsTest, ABoltIsSpentOnOneEnemyUnlessItPierces) {
  Ref first = Target({1, 2}), second = Target({1.05f, 2});
  // The rounds share their enemies: 2000 - 10 leaves 1990, then the piercing bolt hits both and
  // leaves 1990 - 20 = 1970.
  for (auto [pierces, total] : {std::pair{false, 1990}, {true, 1970}}) {
    Ref bolt = Bolt({1, 2});
    bolt->SetDamageType(std::make_shared<OneTimeDamage>());
    bolt->isPiercing = pierces;
    Step(3);
    EXPECT_EQ(first->currentHP + second->currentHP, total);
    EXPECT_EQ(bolt->IsActive(), pierces);
  }
}

TEST_F(WeaponsTest, APiercingProjectileThatRunsOutDetonatesOnceAndGoes) {
  Ref enemy = Target({1, 2});
  Ref armed = Bolt({2, 2}), blank = Bolt({-2, 2});
  armed->SetDamageType(Blast(1));
  for (Ref bolt : {armed, blank}) {
    bolt->isPiercing = true;
    bolt->lifeTime = 0.5f;
  }
  Run(1s);
  EXPECT_EQ(enemy->currentHP, 500);
  EXPECT_EQ(CountActive<BaseProjectileBehaviour>(), 0);
}

TEST_F(WeaponsTest, ABlastHalvesOrdinaryEnemiesButOnABossReachesFarWithItsOwnDamage) {
  Ref boss = Target({0, 2}), near = Target({0.5f, 2}), far = Target({0, -1});
  boss->SetTag("EnemyBoss");
  Blast(0.5f)->Damage(near, 10);
  EXPECT_THAT((std::vector{boss->currentHP, near->currentHP, far->currentHP}), testing::ElementsAre(990, 500, 1000));
  // Aimed at the boss, the blast takes a plain 10 from all three, even from far, which is 3 units
  // away while the radius is 0.5.
  Blast(0.5f)->Damage(boss, 10);
  EXPECT_THAT((std::vector{boss->currentHP, near->currentHP, far->currentHP}), testing::ElementsAre(980, 490, 990));
}

TEST_F(WeaponsTest, ASlowMotionBlastHitsEvenTheProtectedByItsPercent) {
  Ref near = Target({0.5f, 2}), far = Target({0, -1});
  near->canTakeDamage = false;
  // The 30 comes straight off the health, 1000 to 970, though canTakeDamage is off; far is 3 units
  // from the centre and out of reach.
  Blast(1)->DamageOnSlowMotion({0, 2, 0}, 30);
  EXPECT_THAT((std::vector{near->currentHP, far->currentHP}), testing::ElementsAre(970, 1000));
}

TEST_F(WeaponsTest, ASeekerTakesTheNearestEnemyThenTheNextButOnlyWithinItsWindow) {
  Target({-2, 3});
  Ref near = Target({2, 1});
  // From (0, -2) the near enemy is about 3.6 units away and the other 5.4. They lie some 34 and 22
  // degrees off straight up, and narrow turns to neither.
  Ref wide = Bolt({0, -2}), narrow = Bolt({0, -2});
  wide->SetMovement(std::make_shared<HeatSeekerVer2Movement>());
  narrow->SetMovement(std::make_shared<HeatSeekerMovement>());
  Run(0.5s);
  EXPECT_THAT(wide->Up(), IsNear(Normalized(Vec2(2, 3))));
  EXPECT_THAT(narrow->Up(), IsNear(Vec2(0, 1)));
  near->SetActive(false);
  Run(0.5s);
  EXPECT_THAT(wide->Up(), IsNear(Normalized(Vec2(-2, 5))));
}

TEST_F(WeaponsTest, TheBombHurtsEvenTheProtectedOnceAndItsWaveWipesOutLaterBullets) {
  Ref enemy = Target({2.5f, 4.5f});
  enemy->canTakeDamage = false;
  Tap("BombButton");
  // Spawned after the tap and still there two frames later, so it is the spreading wave that
  // removes it.
  Ref bullet = SimplePool::Spawn(Template::Load("templates/bullets/orb"), {-1, 3, 0});
  Step(2);
  EXPECT_TRUE(bullet->IsActive());
  Run(3.1s);
  EXPECT_FALSE(bullet->IsActive());
  EXPECT_EQ(enemy->currentHP, 1000 - level->bombObject->Get<PlayerBomb>()->damage);
  EXPECT_FALSE(level->bombObject->IsActive());
  EXPECT_TRUE(Scene::FindNamed("BombButton"));
}

}  // namespace
