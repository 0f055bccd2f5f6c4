/*
 * Tests a ship's life in a level: flying in, protection, death, changing ships and steering. Load
 * starts a level from its first frame, while Fly brings the ship to where it can play, so the
 * tests that time the entry use Load. Settings such as the selected item, the rented ship or the
 * input type are made before either call, because the level picks them up as it starts.
 */
#include "ship_test.h"

#include "core/root/context.h"
#include "data/data_contants.h"
#include "data/user_profile.h"
#include "level/hud/game_scene.h"
#include "player/control/input_manager.h"
#include "player/projectiles/base_projectile_behaviour.h"

namespace {

TEST_F(ShipTest, ItFliesInThenFiresThenLosesItsProtection) {
  Load();
  Run(2.3s);
  EXPECT_THAT(player->Position(), IsNear(Vec2(0, -3)));
  EXPECT_EQ(CountActive<BaseProjectileBehaviour>(), 0);
  Run(1.6s);
  EXPECT_GT(CountActive<BaseProjectileBehaviour>(), 0);
  // At 3.9 seconds the ship already fires but is still protected, and 0.2 seconds later the same
  // damage kills it.
  ship->TakeDamage(10, true);
  EXPECT_TRUE(player->isPlayerLive());
  Run(0.2s);
  ship->TakeDamage(10, false);
  EXPECT_FALSE(player->isPlayerLive());
}

TEST_F(ShipTest, AnEnemyBodyKillsAtATouchOrWhenProtectionEndsInsideIt) {
  Fly();
  Target({0, -3});
  Step(2);
  EXPECT_FALSE(player->isPlayerLive());
  // The enemy stays where the ship comes back, so the new ship is inside it from the start and
  // lives only as long as its protection.
  Run(4.8s);
  EXPECT_TRUE(player->isPlayerLive());
  Run(0.4s);
  EXPECT_FALSE(player->isPlayerLive());
}

TEST_F(ShipTest, ProtectionLastsUntilShieldsAndSpawnProtectionAreAllOver) {
  Load();
  player->ActiveShield(1, false, false);
  Run(3s);
  // The shield of 1 second is over by now, so what still protects the ship is its spawn
  // protection.
  EXPECT_FALSE(player->CanTakeDamage());
  player->ActiveShield(2, false, false);
  // Shields add up: two of 2 seconds last 4, so the ship is covered at 3.9 and open at 4.1.
  player->ActiveShield(2, false, false);
  Run(3.9s);
  EXPECT_FALSE(player->CanTakeDamage());
  EXPECT_TRUE(player->Effect->IsActive());
  Run(0.2s);
  EXPECT_TRUE(player->CanTakeDamage());
  EXPECT_FALSE(player->Effect->IsActive());
}

TEST_F(ShipTest, TheShieldItemSavesTheShipOnceWithABurstOfMaxPower) {
  Context::CurrentSelectItem = ItemType::Shield;
  Fly();
  ship->TakeDamage(10, false);
  EXPECT_TRUE(player->isPlayerLive());
  EXPECT_TRUE(level->isPowing);
  Run(3.1s);
  EXPECT_FALSE(level->isPowing);
  Run(2s);
  EXPECT_FALSE(level->gameScene->shieldIcon->IsActive());
  ship->TakeDamage(10, false);
  EXPECT_FALSE(player->isPlayerLive());
}

TEST_F(ShipTest, ItsMaxPowerTimerDoesNotReachIntoTheNextLevel) {
  Fly();
  player->ActivePow(3);
  Load();
  Run(1s);
  // Max power is switched on again 1 second into the new level. A timer left from the old one
  // would run out during the next 3 seconds and switch it off.
  level->ActiveMaxPower(true);
  Run(3s);
  EXPECT_TRUE(level->isPowing);
}

TEST_F(ShipTest, ARentedShipFliesForOneTicketALevelButNeverInBossMode) {
  Content::Define("resources/Ostrel/Level_Boss/Boss_1", "{}");
  Wallet().SetMumShipRent(4, 1);
  PellwickDataManager::IdShipRent.Set(4);
  PellwickDataManager::idShipStart_ModeBoss = 2;
  // The order matters. Boss mode takes its own start ship, 2, and leaves the ticket alone. The
  // first mission spends the ticket on ship 4, and the second falls back to ship 0.
  for (auto [mode, id] : {std::pair{GameMode::BOSS_MODE, 2}, {GameMode::MISSION, 4}, {GameMode::MISSION, 0}}) {
    GameUtils::gameMode = mode;
    Load();
    EXPECT_EQ(ship->ID_DataBase, id);
  }
  EXPECT_EQ(PellwickDataManager::IdShipRent.Get(), -1);
}

TEST_F(ShipTest, ChangingShipKeepsThePowerLevelAndLeavesOneFlying) {
  Fly();
  level->weaponLevel = 4;
  EXPECT_EQ(player->SwitchShip(3, false), 4);
  EXPECT_EQ(CountActive<MainCharacterController>(), 1);
  EXPECT_EQ(Scene::Find<MainCharacterController>()->ID_DataBase, 3);
}

TEST_F(ShipTest, FiveDropsMoveTheOfferOnToTheNextUnlockedGroup) {
  PellwickDataManager::SetLevelUnlocked(1, 0);
  Tables().dataShips->SetOwedShipbyID(7);
  Load();
  EXPECT_LT(player->GetRandomNextShipIndex(), 3);
  for (int drop = 0; drop < 5; ++drop) player->CheckChangeGroupShip();
  // The choice is random, so it is drawn three times. Ship 7 is the one owned in its group, so
  // each draw has to give it.
  for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(player->GetRandomNextShipIndex(), 7);
}

TEST_F(ShipTest, ItGlidesToJustAboveTheFingerAndStaysOnScreen) {
  Context::SetInputType(InputType::Follow);
  Fly();
  Input::Press({360, 640});
  Step();
  // One frame at 20 units a second moves the ship by 20 / 60, so it glides to the finger and does
  // not jump.
  EXPECT_THAT(player->Position(), IsNear(Vec2(0, -3 + 20 / 60.f)));
  Run(0.5s);
  // The finger is at the centre of the screen, and the ship stops 0.6 above it.
  EXPECT_THAT(player->Position(), IsNear(Vec2(0, 0.6f)));
  Input::Move({720, 640});
  Run(0.5s);
  EXPECT_FLOAT_EQ(player->Position().x, player->Reach().max.x);
  EXPECT_FLOAT_EQ(Camera::Main()->Position().x, 0.05f * player->Position().x);
}

TEST_F(ShipTest, APressOnAButtonDoesNotSteer) {
  Context::SetInputType(InputType::Follow);
  Fly();
  Drag(*Inspect::PointToTap("BombButton"), {200, 600});
  EXPECT_THAT(player->Position(), IsNear(Vec2(0, -3)));
}

TEST_F(ShipTest, ADragMovesItByExactlyAsMuchEvenAfterALiftInAPauseAndDuringAShake) {
  Context::SetInputType(InputType::Point);
  Fly();
  Input::Press({100, 900});
  Step(2);
  Time::SetScale(0);
  // With time stopped this move must not steer, nor be made up for once time runs again.
  Input::Move({300, 900});
  Step();
  Input::Release();
  Step(2);
  Time::SetScale(1);
  level->inputManager->ShakeCamOnDam(2, 1, false);
  Drag({400, 300}, {528, 556});
  // 128 pixels make one unit, so a drag by 128 and 256 moves the ship from (0, -3) to (1, -1).
  EXPECT_THAT(player->Position(), IsNear(Vec2(1, -1)));

  level->inputManager->ShakeCamOnDam(1, 1, true);
  Drag({400, 300}, {272, 300});
  // A shake started with true holds the ship still, so this drag is lost. After the second has
  // passed, the same drag moves it by -1.
  EXPECT_THAT(player->Position(), IsNear(Vec2(1, -1)));
  Run(1s);
  Drag({400, 300}, {272, 300});
  EXPECT_THAT(player->Position(), IsNear(Vec2(0, -1)));
}

}  // namespace
