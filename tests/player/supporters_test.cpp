/*
 * Checks supporters, the partner's ship and a freed ship by what they do to enemies, bullets,
 * pickups and the player's ship. The fixture brings the ship to rest with its fire held, so
 * projectiles found later come from the helper under test. Many tests spawn a supporter with Call
 * and reach what it put out with Gadget; others use the button or the ship containers. Expected
 * values depend on the simulated time passed, so Run and Step are part of the arithmetic.
 */
#include "core/developer/developer_mode.h"
#include "core/patterns/simple_pool.h"
#include "level/bullets/base_bullet.h"
#include "level/flow/db_controller.h"
#include "level/pickups/item_game_interface.h"
#include "player/gadgets/gadgets.h"
#include "player/projectiles/base_projectile_behaviour.h"
#include "player/ship/player_clone_container.h"
#include "player/ship/second_ship_controller.h"
#include "player/supporters/supporter_ui.h"
#include "ship_test.h"

namespace {

class SupporterTest : public ShipTest {
 protected:
  SupporterTest() {
    Fly();
    button = Scene::FindAll<SupporterUI>().at(0);
  }
  /// Sets that supporter going beside the ship, without the button.
  Ref<Node> Call(const std::string& name, bool isClone = false) {
    // isClone is set before Init, so that Init and Shoot both run with it in place. The Step after
    // Shoot gives the gadget a frame to appear before the caller looks for it.
    Ref node = Spawn("templates/supporters/" + name, player->Position());
    if (isClone) node->Get<BaseSupporter>()->isClone = true;
    node->Get<ISupporter>()->Init(player->GetNode());
    Run(1.5s);
    node->Get<ISupporter>()->Shoot();
    Step();
    return node;
  }
  Ref<BaseGadgetBehaviour> Gadget() { return Scene::FindAll<BaseGadgetBehaviour>().at(0); }

  Ref<SupporterUI> button;
};

TEST_F(SupporterTest, TheButtonBringsOneSalvoAfterTheChargeAndLocksFor45Seconds) {
  Tap("SupporterButton");
  Run(0.8s);
  EXPECT_EQ(CountActive<BaseProjectileBehaviour>(), 0);
  EXPECT_EQ(button->UI_Text_cd->text, "44");
  Run(0.6s);
  EXPECT_NEAR(CountActive<BaseProjectileBehaviour>(), 4, 1);
  Run(4s);
  // About 5.4 seconds after the tap the lock still holds. The first salvo was out 1.4 seconds
  // after its tap, so a second one would show by the end of the next 1.5.
  button->OnButtonClickEvent();
  Run(1.5s);
  EXPECT_EQ(CountActive<BaseProjectileBehaviour>(), 0);
  // The runs so far make 0.8 + 0.6 + 4 + 1.5 = 6.9 seconds; 37.5 more give 44.4, just short of 45,
  // and the last second goes past it.
  Run(37.5s);
  EXPECT_FALSE(button->myButton->interactable);
  Run(1s);
  EXPECT_TRUE(button->myButton->interactable);
  EXPECT_EQ(button->UI_Text_cd->text, "");
}

// Space raises the weapon, C drops a ship change and P calls the supporter, but only in the developer tool.
TEST_F(SupporterTest, TheDevelopersKeysActOnlyInTheDeveloperTool) {
  // The round without the tool has to come first: the other one calls the supporter and leaves the
  // button locked, which would fail the check here.
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    isDeveloperTool = developer;
    int weapon = level->weaponLevel;
    int pickups = CountActive<ItemGameInterface>();
    for (const char* key : {"Space", "C", "P"}) Input::PressKey(key);
    Step();
    isDeveloperTool = false;
    EXPECT_EQ(level->weaponLevel, weapon + developer);
    EXPECT_EQ(CountActive<ItemGameInterface>() > pickups, developer);
    EXPECT_EQ(button->myButton->interactable, !developer);
  }
}

TEST_F(SupporterTest, EveryShipsSupporterEndsByItselfAndLeavesNothingBehind) {
  ASSERT_EQ(std::ssize(button->supporters), player->GetNumOfPlayer());
  for (int id = 0; id < player->GetNumOfPlayer(); ++id) {
    SCOPED_TRACE(id);
    player->SwitchShip(id, false);
    Step(2);
    Ref supporter = button->CurrentSupport();
    supporter->Shoot();
    // The ship that called the supporter is swapped out while it works, and the supporter has to
    // carry on regardless.
    player->SwitchShip(id == 0 ? 1 : 0, false);
    Run(2s);
    // A Ref turns false once its object is gone, so without this check the wait below would also
    // pass for a supporter that ended too early.
    ASSERT_TRUE(supporter && supporter->IsInAction());
    EXPECT_TRUE(RunUntil([&] { return !supporter; }, 15s));
    EXPECT_EQ(CountActive<BaseGadgetBehaviour>(), 0);
    EXPECT_TRUE(player->CanTakeDamage());
  }
}

TEST_F(SupporterTest, ADeathStopsTheSupporterAndLocksTheButton) {
  player->SwitchShip(1, false);
  Step(2);
  button->CurrentSupport()->Shoot();
  ASSERT_EQ(CountActive<BaseGadgetBehaviour>(), 1);
  player->GetCurrentMainCharacter()->OnDeath();
  Step(2);
  EXPECT_EQ(CountActive<BaseGadgetBehaviour>(), 0);
  EXPECT_FALSE(button->myButton->interactable);
}

TEST_F(SupporterTest, TheRamProtectsTheShipAndNeitherEndsNorIsEndedByAShield) {
  // This shield of 2 seconds starts before Call, which takes 1.5, and the Run adds 1. By 2.5
  // seconds it has run out, so the protection seen then is the ram's.
  player->ActiveShield(2, false, false);
  Call("ram_shield");
  Run(1s);
  EXPECT_FALSE(player->CanTakeDamage());
  EXPECT_EQ(Gadget()->Get<SpriteRenderer>()->color.a, 1);
  EXPECT_TRUE(RunUntil([&] { return Gadget()->Get<SpriteRenderer>()->color.a < 0.5f; }, 4s));
  // The new shield of 5 seconds outlasts the ram: after 4 the gadget is gone and the ship still
  // protected, after 5.5 the protection has ended too.
  player->ActiveShield(5, false, false);
  Run(4s);
  EXPECT_EQ(CountActive<BaseGadgetBehaviour>(), 0);
  EXPECT_FALSE(player->CanTakeDamage());
  Run(1.5s);
  EXPECT_TRUE(player->CanTakeDamage());
}

TEST_F(SupporterTest, AShieldStopsBulletsAndSharesItsTicksAmongEnemiesButSparesBosses) {
  Call("immobile_shield");
  Vec2 wall = Gadget()->Position();
  Ref bullet = Spawn("templates/bullets/orb", wall);
  Step(2);
  EXPECT_FALSE(bullet);

  // The boss is made away from the shield and moved in once it is tagged, so it is not hit as an
  // ordinary enemy first.
  Ref left = Target(wall - Vec2(1, 0)), right = Target(wall + Vec2(1, 0)), boss = Target({0, 3});
  boss->SetTag("EnemyBoss");
  boss->SetPosition(wall);
  // Target lets a frame pass, so left may have been hurt while the others were being made.
  left->currentHP = right->currentHP = 1000;
  Run(2s);
  // Two seconds cost the pair about 2 * Damage together; a full share for each would come to 4 *
  // Damage, far outside the tolerance.
  EXPECT_NEAR(2000 - left->currentHP - right->currentHP, 2 * Gadget()->Damage, 0.4f * Gadget()->Damage);
  EXPECT_EQ(boss->currentHP, 1000);
}

TEST_F(SupporterTest, TheFlameBurnsABossAndTheBomberOnlyHurtsOnceCalled) {
  Ref flame = Call("flame");
  Ref boss = Target(Vec2(Gadget()->Position()) + Vec2(0, 2));
  boss->SetTag("EnemyBoss");
  Run(1s);
  EXPECT_LT(boss->currentHP, 1000 - 45 * Gadget()->Damage);
  flame->Get<ISupporter>()->StopWeapon();

  Ref bomber = Call("bomber");
  // Call has already set the bomber shooting, so it is stopped before an enemy is put at its
  // position.
  bomber->Get<ISupporter>()->StopWeapon();
  Ref enemy = Target(bomber->Position());
  Run(0.5s);
  EXPECT_EQ(enemy->currentHP, 1000);
  bomber->Get<ISupporter>()->Shoot();
  Run(0.5s);
  EXPECT_FALSE(enemy);
}

TEST_F(SupporterTest, AMineBlastsWhenItsTimeIsUpOrAtATouch) {
  Ref supporter = Call("mine")->Get<ISupporter>();
  Ref mine = Gadget();
  Ref near = Target(Vec2(mine->Position()) + Vec2(0, 2));
  Run(5.5s);
  EXPECT_FALSE(mine->IsActive());
  EXPECT_EQ(near->currentHP, 500);

  supporter->Shoot();
  Run(1s);
  // The old Ref still refers to the spent mine, so the new one has to be looked up.
  mine = Gadget();
  Target(mine->Position());
  Step(2);
  EXPECT_FALSE(mine->IsActive());
}

TEST_F(SupporterTest, TheMagnetDrawsAPickupWhichFallsOnWhenItIsGone) {
  Ref supporter = Call("magnet")->Get<ISupporter>();
  Run(1s);
  Ref pickup = Spawn("templates/pickups/upgrade")->Get<ItemGameInterface>();
  pickup->Init({2.2f, -1.8f, 0});
  Step(4);
  supporter->StopWeapon();
  // The pickup falls by itself, so the pull is read from x alone, which must stay exactly the same
  // once the magnet has stopped.
  float x = pickup->Position().x;
  EXPECT_LT(x, 2.19f);
  Run(0.3s);
  EXPECT_EQ(pickup->Position().x, x);
}

TEST_F(SupporterTest, TheTrailStartsAtItsSupporterAndKeepsOnlyItsLatestNodes) {
  Ref supporter = Call("electro_trail");
  Ref trail = Gadget()->Get<ElectroTrailBehaviour>();
  EXPECT_THAT(trail->line->points.front(), IsNear(supporter->Position()));
  for (int frame = 0; frame < 100; ++frame, Step()) player->Move(Vec2(0, 0.1f));
  EXPECT_EQ(std::ssize(trail->line->points), trail->maxNode + 1);
}

TEST_F(SupporterTest, APartnersGadgetChangesNothing) {
  Call("ram_shield", true);
  EXPECT_TRUE(player->CanTakeDamage());
  Ref enemy = Target(Vec2(Gadget()->Position()) + Vec2(0, 0.3f));
  Run(8s);
  EXPECT_EQ(enemy->currentHP, 1000);
}

TEST_F(SupporterTest, ThePartnerMirrorsOnlyAfterItsFlyInAndIsOnlyForShow) {
  Ref partner = Scene::FindAll<PlayerCloneContainer>().at(0);
  // No ship has index 99; the partner has to start with ship 0 instead.
  PellwickDataManager::idShipStart_ModeBoss = 99;
  partner->Init(true);
  partner->StartGame();
  EXPECT_THAT(partner->Position(), IsNear(Vec2(-1.5f, -10)));
  // Ignored, because the partner is still flying in from y = -10.
  partner->SwitchShip(1, false);
  EXPECT_EQ(partner->CurrentPlayerIndex, 0);
  Run(2.5s);
  ASSERT_TRUE(partner->isInitDone);
  for (int index : {-1, 11}) partner->SwitchShip(index, false);
  EXPECT_EQ(partner->CurrentPlayerIndex, 0);

  Ref enemy = Target({-1.5f, -1});
  Ref pickup = Spawn("templates/pickups/upgrade", partner->Position());
  Ref bullet = Spawn("templates/bullets/orb", partner->Position());
  Step(2);
  EXPECT_TRUE(pickup->IsActive() && bullet->IsActive());
  SimplePool::Despawn(bullet);
  SimplePool::Despawn(pickup);
  float damage = ship->MainDamage();
  for (int index = 0; index < partner->GetNumOfPlayer(); ++index) {
    partner->SwitchShip(index, false);
    partner->ActivePow();
    Run(3s);
    EXPECT_EQ(enemy->currentHP, 1000) << index;
  }
  EXPECT_EQ(ship->MainDamage(), damage);
  partner->shipPower = 3;
  partner->StopActivePow();
  EXPECT_EQ(partner->GetCurrentMainCharacter()->currentLevel, 3);

  // A ship change does not revive a dead partner; that takes RestartGame, after which it flies in
  // again and opens fire.
  partner->OnPlayerDead();
  partner->SwitchShip(0, false);
  EXPECT_FALSE(partner->isPlayerLive());
  partner->RestartGame();
  Run(3.6s);
  EXPECT_THAT(partner->Position(), IsNear(Vec2(-1.5f, -3)));
  EXPECT_GT(CountActive<BaseProjectileBehaviour>(), 0);
}

TEST_F(SupporterTest, AFreedShipFightsBesideThePlayerThenLeavesAndItsDeathIsItsOwn) {
  for (bool dies : {false, true}) {
    Ref holder = SimplePool::Spawn(Template::Load("templates/player/second_ship"))->Get<SecondShipController>();
    holder->Capture(ship->Data);
    Ref guest = holder->ship;
    ASSERT_NE(guest, ship);
    Run(2s);
    EXPECT_EQ(CountActive<BaseProjectileBehaviour>(), 0);
    holder->OnHit(2);
    ASSERT_TRUE(RunUntil([&] { return guest->Parent() == player->GetNode(); }, 3s));
    Run(0.5s);
    // The player's ship is holding its fire, so these shots are the guest's.
    EXPECT_GT(CountActive<BaseProjectileBehaviour>(), 0);
    if (dies) guest->TakeDamage(10, false);
    EXPECT_TRUE(RunUntil([&] { return !guest; }, 3s));
    EXPECT_FALSE(holder->IsActive());
    EXPECT_FALSE(ship->isDead || level->isPlayerDead);
  }
}

}  // namespace
