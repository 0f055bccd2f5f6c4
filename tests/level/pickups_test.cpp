/*
 * Drops pickups into a level without waves and follows them from the request, through falling,
 * blinking or being eaten, to the coins, score or weapon they give. Most tests place an item on
 * the ship to have it taken, or far from it to watch it alone. Items and effects come from pools,
 * so several tests use the same object twice to show that nothing of its first life is left.
 * Chests depend on saved counters and the clock, which the tests set or advance themselves.
 */
#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/effects/effect_container.h"
#include "level/effects/effect_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_scene.h"
#include "level/pickups/coin_controller.h"
#include "level/pickups/drop_chest_in_game_controller.h"
#include "level/pickups/item_drop_config.h"
#include "level/pickups/item_game_interface.h"
#include "level/pickups/item_game_manager.h"
#include "player/ship/player_container.h"
#include "rewards/effects/effect_item_controller.h"
#include "rewards/vip/vip_controller.h"
#include "support/engine_test.h"

namespace {

namespace Data = PellwickDataManager;
using Chest = DropChestInGameController;
using Kind = ItemGameInterface::ItemType;
using testing::ElementsAre;

constexpr Vec3 kFarFromShip{2, 4, 0};

/// A level with no waves, once the ship has flown in.
class PickupsTest : public EngineTest {
 protected:
  void SetUp() override {
    root = GameController::Create();
    Step();
    // Set on the template before the scene loads, so no enemies appear and each drop found is one
    // the test asked for.
    Template::Load("scenes/Level")->GetInChildren<GameplayController>(Among::All)->SpawnLevel = false;
    Scene::Load("Level");
    Run(5s);
    level = GameplayController::Instance;
    items = level->itemGameManager;
    chest = level->dropChestInGameController;
  }

  static Vec3 Ship() { return PlayerContainer::Instance->Position(); }

  static Ref<ItemGameInterface> Drop(const std::string& name, Vec3 at) {
    Ref item = SimplePool::Spawn(Template::Load("templates/pickups/" + name), at)->Get<ItemGameInterface>();
    // A spawned item may come from the pool, so it is set up afresh at its new place.
    item->Init(at);
    return item;
  }

  /// Takes what has been dropped off the field.
  static std::vector<Ref<ItemGameInterface>> TakeDrops() {
    // The list is gathered before the field is cleared, so callers can still read what kind each
    // despawned item was.
    std::vector drops = Scene::FindAll<ItemGameInterface>();
    ItemContain::Instance->DespawnAll();
    return drops;
  }

  std::vector<int> KillsThatDrop(int kills) {
    std::vector<int> dropping;
    for (int kill = 1; kill <= kills; ++kill) {
      items->SpawnItemUpgrde(kFarFromShip);
      // Clearing the field after each kill ties a drop to the kill that caused it.
      if (!TakeDrops().empty()) dropping.push_back(kill);
    }
    return dropping;
  }

  Ref<GameController> root;
  Ref<GameplayController> level;
  Ref<ItemGameManager> items;
  Ref<Chest> chest;
};

TEST_F(PickupsTest, UpgradesFollowTheKillIntervals) {
  items->ManualLoadData({3, 5});
  // The intervals add up: the first drop comes at kill 3, the second five kills later at 8, and
  // then the list is used up.
  EXPECT_THAT(KillsThatDrop(20), ElementsAre(3, 8));

  items->luckyLevel = true;
  items->LoadData(18, 2, 0);
  EXPECT_THAT(KillsThatDrop(20), ElementsAre(4, 8));

  items->ManualLoadData({});
  EXPECT_THAT(KillsThatDrop(20), ElementsAre());

  level->ChooseRules(GameMode::ENDLESS, false);
  items->ManualLoadData({3, 5});
  items->LoadData(2, 2, 0);
  // In endless mode the drops do not stop at the end of the list but go on every five kills.
  EXPECT_THAT(KillsThatDrop(20), ElementsAre(3, 8, 13, 18));
}

TEST_F(PickupsTest, DropRequestsGiveTheirKind) {
  using enum ItemDropInGame;
  const std::pair<ItemDropInGame, std::optional<Kind>> cases[] = {
      {Gem, Kind::UPGRADE}, {Upgrade1, Kind::UPGRADE}, {Coin, Kind::SUPERPOWER}, {PowerMax, Kind::SUPERPOWER},
      {None, std::nullopt}, {ItemEvent, std::nullopt}, {ItemDropInGame(21), {}}, {Bomb, Kind::CHANGEWEAPON},
  };
  for (auto [request, kind] : cases) {
    GameUtils::RaiseMessage(GameEvent::SpawnItem{int(request), kFarFromShip});
    std::vector drops = TakeDrops();
    EXPECT_EQ(drops.empty() ? std::nullopt : std::optional(drops[0]->itemType), kind) << int(request);
  }

  // The Bomb request above dropped a ship change, and those are paced about two seconds apart, so
  // the next one has to wait.
  Run(2.1s);
  GameUtils::RaiseMessage(GameEvent::SpawnItem{int(ChangeShip_5), kFarFromShip});
  // The request's name counts ships from one, the index from zero: ChangeShip_5 gives 4.
  EXPECT_EQ(TakeDrops().at(0)->Index2ChangeWeapon, 4);
}

TEST_F(PickupsTest, RandomShipsArePacedAndNeverRepeat) {
  Wallet().dataShip->FindShip(2)->UnLockShip();
  int before = -1;
  for (int i = 0; i < 8; ++i) {
    items->DropChangeShipItem(kFarFromShip, -1);
    Run(1.9s);
    // This second request comes 1.9 seconds after the first and is ignored, so one drop is found.
    // The 0.2 seconds at the end of the loop carry the wait past the two second pace.
    items->DropChangeShipItem(kFarFromShip, -1);
    std::vector drops = TakeDrops();
    ASSERT_EQ(drops.size(), 1);
    // With ships 0 and 2 to draw from and no repeats, the drops have to alternate; the starting -1
    // leaves the first one free.
    EXPECT_THAT(drops[0]->Index2ChangeWeapon, testing::AllOf(testing::AnyOf(0, 2), testing::Ne(before)));
    before = drops[0]->Index2ChangeWeapon;
    Run(0.2s);
  }
}

TEST_F(PickupsTest, EatingAnUpgradeRaisesTheWeaponAndScoresWithBonuses) {
  std::string shown;
  GameUtils::AddHandler<GameEvent::InGameBigScore>({level, [&](const auto& message) { shown = message.text; }});
  VipController::PercentScoreEnemy.Set(10);
  level->percentIncreeScore = 20;

  Ref item = Drop("upgrade", Ship());
  Step(2);
  EXPECT_FALSE(item->IsActive());
  EXPECT_EQ(level->weaponLevel, 1);
  // The 55 already holds the ten percent bonus, and 11 is twenty percent of 55, which makes 66 in
  // all.
  EXPECT_EQ(shown, "+55+11 Score");
  EXPECT_EQ(level->gameScene->score, 66);
}

TEST_F(PickupsTest, TheOtherKindsTakeEffectOnce) {
  int coins = Data::Coin.Get(), capsules = Data::CapsuleWarp.Get();
  for (const char* name : {"gold", "capsule", "max_power", "chest_video"}) Drop(name, Ship());
  Run(2s);
  EXPECT_EQ(Data::Coin.Get(), coins + 1);
  EXPECT_EQ(Data::CapsuleWarp.Get(), capsules + 1);
  EXPECT_TRUE(level->isPowing);
  EXPECT_EQ(level->gameScene->score, 20);
  EXPECT_EQ(chest->numEated_ChestVideo, 1);
  // By now the chest's icon has reached its place in the chest panel.
  EXPECT_THAT(Scene::Find<ItemDropUI>()->iconObj->Position(), IsNear(chest->parentUIItemDrop->Position()));
}

// The treasure waves of the first levels of zones 1 and 3 to 6 each let one go at the top of the field.
TEST_F(PickupsTest, ACapsuleOfATreasureWaveDriftsDownForTheShipToKeep) {
  for (const char* name : {"Level_1-1", "Level_3-1", "Level_4-1", "Level_5-1", "Level_6-1"}) {
    SCOPED_TRACE(name);
    std::vector items = Template::Load(std::string("resources/Ostrel/Levels_Test/") + name)
                            ->GetAllInChildren<ItemGameInterface>(Among::All);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->itemType, Kind::BLUECAPSULE);
  }
  int capsules = Data::CapsuleWarp.Get();
  Ref capsule = Spawn("templates/pickups/drifting_capsule", Vec2(Ship()) + Vec2(0, 3))->Get<ItemGameInterface>();
  Run(1s);
  // After one second it has sunk by its fall speed, with no sideways pull needed to bring it to
  // the ship below.
  EXPECT_NEAR(capsule->Position().y, Ship().y + 3 - capsule->fallSpeed, 0.05f);
  Run(2.5s);
  EXPECT_EQ(Data::CapsuleWarp.Get(), capsules + 1);
}

TEST_F(PickupsTest, APickupStartsOnScreenAndFallsUnlessAMagnetHasIt) {
  Ref item = Drop("upgrade", {9, 4, 0});
  Run(1s);
  // The item was dropped at x 9, outside the view, and is brought back to 0.1 inside the right
  // edge, at 2.7125, while its height falls as usual.
  EXPECT_THAT(item->Position(), IsNear(Vec2(5.625f / 2 - 0.1f, 4 - item->fallSpeed)));

  item->targetMove = Make(R"({"position": [-2, 4]})");
  Run(0.5s);
  EXPECT_THAT(item->Position(), IsNear(Vec2(-2, 4)));

  item->targetMove = nullptr;
  // An item lives about twelve seconds, and this one is not yet nine seconds old, so it is the
  // fall out of the field that ends it.
  Run(7.1s);
  EXPECT_FALSE(item->IsActive());
}

TEST_F(PickupsTest, ABlinkEndsItsOwnLifeButNotTheNext) {
  Ref item = Drop("upgrade", kFarFromShip);
  // Without falling, the item can end by its lifetime alone.
  item->fallSpeed = 0;
  Run(10.5s);
  ASSERT_LT(item->renderers[0]->color.a, 1);
  item->OnPlayerHit();

  // The pool hands back the very same object, so a blink left over from the first life would show
  // on it.
  ASSERT_EQ(Drop("upgrade", kFarFromShip), item);
  // Counted from the second drop, the item is solid at 9.9 seconds, still there at 11.9 and gone
  // by 12.1. A timer left from the first life, already 10.5 seconds old, would have ended it far
  // sooner.
  Run(9.9s);
  EXPECT_EQ(item->renderers[0]->color.a, 1);
  Run(2s);
  EXPECT_TRUE(item->IsActive());
  Run(0.2s);
  EXPECT_FALSE(item->IsActive());
}

TEST_F(PickupsTest, NearCoinsCountOnceHoweverOftenTheyAreReused) {
  Template coin = Template::Load("templates/pickups/coin");
  level->percentIncreeCoin = 20;
  for (int i = 0; i < 3; ++i) {
    SimplePool::Spawn(coin, Ship() + Vec3(1, 0, 0));
    Run(0.3s);
    EXPECT_EQ(CountActive<CoinController>(), 0);
  }
  // This coin falls from the far edge and leaves the field without being collected.
  SimplePool::Spawn(coin, {9, 4, 0});
  Run(6.1s);
  EXPECT_EQ(CountActive<CoinController>(), 0);
  // Three collected coins with twenty percent on top make 3.6, and the missed one adds nothing.
  EXPECT_FLOAT_EQ(level->bonusCoin, 3.6f);
  EXPECT_EQ(level->gameScene->score, 6);
}

TEST_F(PickupsTest, TheChestsChanceFollowsLevelAndDifficulty) {
  // Each row holds level, difficulty and expected percentage. Difficulty alone moves level 55 from
  // 56 down to 41.
  for (auto [index, mode, percent] : {std::tuple{7, 3, 11}, {55, 2, 56}, {55, 1, 41}, {90, 3, 81}}) {
    Wallet().LevelChoose = index;
    Wallet().SetModeChoose(mode);
    int drops = 0;
    for (int i = 0; i < 2000; ++i) {
      chest->DropChestVideo();
      drops += !TakeDrops().empty();
    }
    // Of 2000 tries, drops divided by 20 is the percentage. Chance alone spreads it by about 1.1
    // points near one half, so a margin of 3 seldom fails.
    EXPECT_NEAR(drops / 20., percent, 3) << index;
  }
}

TEST_F(PickupsTest, FiveWinsBringAChestAndThenAQuietTime) {
  for (int i = 0; i < 5; ++i) chest->WinLevelResetChestVideo();
  chest->DropChestVideo();
  Run(3s);
  EXPECT_TRUE(Scene::Find<ItemGameInterface>()->Get<SpriteRenderer>()->IsVisible());
  // The time of the drop is not stored yet, although the chest is already in view.
  EXPECT_FALSE(Chest::TimeLastDrop.Find());
  chest->WinLevelResetChestVideo();
  EXPECT_EQ(Chest::NumTurnWinPlayChestVideo.Get(), 0);

  Scene::Load("Level");
  Step(2);
  // Loading the scene again replaces the controller, so the old chest reference cannot be used any
  // more.
  chest = GameplayController::Instance->dropChestInGameController;
  Chest::NumTurnWinPlayChestVideo.Set(5);
  // The quiet time still holds after 400 seconds: even a count of five brings no chest, and the
  // win leaves the count as it was. Twenty seconds later it is over.
  Clock::Advance(TimeSpan::FromSeconds(400));
  chest->DropChestVideo();
  chest->WinLevelResetChestVideo();
  EXPECT_THAT(TakeDrops(), ElementsAre());
  EXPECT_EQ(Chest::NumTurnWinPlayChestVideo.Get(), 5);

  Clock::Advance(TimeSpan::FromSeconds(20));
  chest->DropChestVideo();
  EXPECT_EQ(TakeDrops().size(), 1);
}

TEST_F(PickupsTest, AChestOpensOnlyAfterItsVideo) {
  int opened = 0;
  Chest::OpenChestVideo({chest, [&] { ++opened; }});
  Step(2);
  // Asking for the video must not open the chest by itself; the callback comes once the video has
  // run and been closed.
  EXPECT_EQ(opened, 0);
  Run(10s);
  Tap("CloseAd");
  Run(1s);
  EXPECT_EQ(opened, 1);
}

TEST_F(PickupsTest, AnEffectSoundsWithItsParticlesAndGoesBackToItsPool) {
  Ref container = EffectContainer::Instance;
  Ref speaker = root->musicController->effectSource;
  // The shared speaker is silenced first, so that any sound heard later comes from this effect.
  speaker->Stop();
  EffectController::SpawnEffect(container->Boss_Die_effect, kFarFromShip);
  // The sound is held back until the particles burst, between 0.9 and 1.1 seconds after the spawn.
  Run(0.9s);
  EXPECT_FALSE(speaker->IsPlaying());
  Run(0.2s);
  EXPECT_TRUE(speaker->IsPlaying());
  Run(1.4s);
  EXPECT_EQ(SimplePool::GetStackCount(container->Boss_Die_effect), 2);

  // Three at once are more than the two that the pool holds, so it has to grow by one, and
  // clearing the field brings all three back.
  for (int i = 0; i < 3; ++i) EffectController::SpawnEffect(container->Boss_Die_effect, kFarFromShip);
  container->DespawnAll();
  EXPECT_EQ(SimplePool::GetStackCount(container->Boss_Die_effect), 3);
}

TEST_F(PickupsTest, FlyingIconsRiseDuringAPauseAndAreReused) {
  Ref icons = OnRoot<EffectItemController>::Instance();
  // With time stopped, the icons can still rise and fade only if they move by unscaled time.
  Time::SetScale(0);
  for (int round = 0; round < 2; ++round) {
    icons->SpawnItemFlyWithTextNum(ItemType::Coin, {1, 2, 0}, "50");
    icons->SpawnItemFlyWithTextNum(ItemType::Energy, {1, 2, 0}, "5");
    Ref first = Scene::Find<EffectItem>();
    EXPECT_THAT(first->Position(), IsNear(Vec2(1, 2)));
    Run(0.5s);
    EXPECT_EQ(CountActive<EffectItem>(), 2);
    EXPECT_GT(first->Position().y, 2.3f);
    EXPECT_GT(first->iconImg->color.a, 0.5f);
    Run(0.6s);
    EXPECT_EQ(CountActive<EffectItem>(), 0);
  }
  // Two rounds of two icons leave two objects, so the second round reused those of the first.
  EXPECT_EQ(icons->parentPoolItemEffect->ChildCount(), 2);
}

}  // namespace
