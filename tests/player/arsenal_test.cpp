/*
 * Boards each ship in turn and compares the ships by the health that they cost a target. Board
 * makes a ship current and leaves it in the fixture's ship field, so it has to run before any
 * measuring. The two damage tests share one boss across all ships and powers, which is why its
 * health is refilled before each reading. The last two tests check what must not happen: harm from
 * a clone, and bullets left behind by a ship that was switched away.
 */
#include "data/ships/shop_data.h"
#include "level/bullets/bullet_container.h"
#include "level/waves/boss_container.h"
#include "ship_test.h"
#include "shop/plane.h"

namespace {

/// The whole catalogue, with the weapons that it ships with.
class ArsenalTest : public ShipTest {
 protected:
  ArsenalTest() { Fly(); }

  Ref<MainCharacterController> Board(int id, int power) {
    player->SwitchShip(id, false);
    ship = player->GetCurrentMainCharacter();
    ship->Upgrade(power, false, true);
    return ship;
  }
  /// As wide as a boss, and as far away.
  Ref<BaseEnemy> Boss() {
    Ref boss = Target({0, 2}, kHealth);
    boss->SetTag("EnemyBoss");
    boss->SetParent(BossContainer::Instance);
    Node::Create("centerPoint", boss);
    boss->Get<CircleCollider>()->SetRadius(1.5f);
    return boss;
  }
  // Fires for 2 seconds before the reading starts, so that slow weapons and long flights do not
  // distort it. Health is refilled at that point and the loss over the next 8 seconds is averaged:
  // a boss left with 16000 of 20000 gives 500.
  float DamageASecond(Ref<BaseEnemy> target) {
    player->setShot(true);
    Run(2s);
    target->currentHP = kHealth;
    Run(8s);
    player->setShot(false);
    return (kHealth - target->currentHP) / 8;
  }

  static constexpr float kHealth = 20000;
};

TEST_F(ArsenalTest, ADearerShipDealsMoreButNoneThreeTimesTheFirst) {
  Ref boss = Boss();
  for (int power = 0; power <= MainCharacterController::kTopLevel; ++power) {
    std::vector<float> dealt;
    for (int id = 0; id < player->GetNumOfPlayer(); ++id) {
      Board(id, power);
      dealt.push_back(DamageASecond(boss));
    }
    std::string row = fmt::format("power {}:", power);
    for (float damage : dealt) row += fmt::format(" {:.1f}", damage);
    EXPECT_TRUE(std::ranges::is_sorted(dealt)) << row;
    // Sorting was checked just above, so the front is the weakest ship and the back the strongest.
    // If the first deals 100, the last may deal at most 300.
    EXPECT_LE(dealt.back(), 3 * dealt.front()) << row;
  }
}

TEST_F(ArsenalTest, UnderMaxPowerADearerShipIsNeverWeakerAtTheSameLevelAndPower) {
  Ref boss = Boss();
  // Every top power that the hangar gives, at a middle level, and the ends of the hangar.
  std::vector<std::pair<int, int>> cases = {{0, 10}, {20, 20}};
  for (int power = 10; power <= 20; ++power) cases.emplace_back(13, power);
  for (auto [hangarLevel, power] : cases) {
    std::vector<float> dealt;
    for (int id = 0; id < player->GetNumOfPlayer(); ++id) {
      for (Plane plane{TypePlane::Ship, id}; plane.Level() < hangarLevel;) plane.RaiseLevel();
      Board(id, 0)->MaxPower = power;
      level->ActiveMaxPower(true);
      player->setShot(true);
      Run(1s);
      boss->currentHP = kHealth;
      Run(3s);
      player->setShot(false);
      dealt.push_back((kHealth - boss->currentHP) / 3);
      level->ActiveMaxPower(false);
      Run(1s);
    }
    std::string row = fmt::format("hangar level {}, power {}:", hangarLevel, power);
    for (float damage : dealt) row += fmt::format(" {:.0f}", damage);
    EXPECT_TRUE(std::ranges::is_sorted(dealt)) << row;
  }
}

TEST_F(ArsenalTest, APartnersCopyOfAnyShipHurtsNothing) {
  Ref near = Target({0, -1.5f}), far = Target({0.3f, 2});
  for (int id = 0; id < player->GetNumOfPlayer(); ++id) {
    // The flag goes on the ship object before Board upgrades it, so the weapons are set up for a
    // clone.
    player->GetShipInUsed()[id]->isClone = true;
    Board(id, 12);
    player->setShot(true);
    Run(3.5s);
    // Both targets start with 1000, so a sum of 2000 means that neither lost anything.
    EXPECT_EQ(near->currentHP + far->currentHP, 2000) << "ship " << id;
  }
}

TEST_F(ArsenalTest, NoShotOutlivesItsShipForLongOrComesBackWithIt) {
  for (int id = 0; id < player->GetNumOfPlayer(); ++id) {
    Board(id, 19);
    player->setShot(true);
    Run(2.05s);
    ship->Upgrade(18, false, true);  // in the middle of a salvo
    Run(0.1s);
    player->setShot(false);
    // The modulo sends the last ship on to ship 0, so there is another ship to change to in each
    // round.
    Board((id + 1) % player->GetNumOfPlayer(), 0);
    Run(3s);
    Board(id, 0);
    Step();
    EXPECT_THAT(BulletContainer::Instance->GetAllInChildren<Collider>(), testing::IsEmpty()) << "ship " << id;
  }
}

}  // namespace
