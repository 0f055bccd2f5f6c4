/*
 * Drives the level map, the box that opens before a level, the boss map and the endless page, up
 * to the moment when a level starts or is refused. Most tests store how far the player has come,
 * enter the "Choose" scene, tap nodes by name and then read the wallet, the visible texts and the
 * current scene. Levels are counted from 0 in the data and from 1 in names on the screen, so index
 * 119 is "Level120". Changes to tables and item counts are made after entering but before the box
 * in question opens, since the box reads them at that point.
 */
#include <set>

#include "coop/coop_controller.h"
#include "core/root/context.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/data_manager.h"
#include "data/level_database.h"
#include "data/level_rewards.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/flow/gameplay_controller.h"
#include "menus/home/tut_controller.h"
#include "menus/map/boss_fight_box.h"
#include "menus/map/choose_level_scene.h"
#include "menus/map/level_map.h"
#include "menus/map/level_panel.h"
#include "menus/map/pre_level/endless_page.h"
#include "menus/map/pre_level/level_box.h"
#include "menus/map/pre_level/level_box_parts.h"
#include "menus/map/pre_level/random_item_video.h"
#include "menus/map/pre_level/select_item_box.h"
#include "menus/map/try_ship.h"
#include "menus/map/warp.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"
#include "rewards/wheel/wheel_prizes.h"
#include "shop/boxes/sale_ship_box.h"
#include "shop/inapp_panel.h"
#include "shop/pack_controller.h"
#include "shop/pack_views.h"
#include "support/root_test.h"

namespace {

namespace Data = PellwickDataManager;
using testing::Contains;
using testing::HasSubstr;

// Shared steps for the tests of the map. Enter has to come before the helpers that tap, measure or
// read the wallet, and may be called again in the same test to come back with other progress.
class Map : public RootTest {
 protected:
  // The argument is the index of the furthest open level: 10 opens Level1 to Level11. The offer to
  // rate the game is switched off, as its popup would lie over the map and catch the taps.
  void Enter(int unlocked) {
    Store::SetInt("LEVEL_UNLOCKED", unlocked);
    Data::CanShowRate.Set(false);
    Boot("Choose");
    Run(1s);
  }
  void TapAndWait(std::string_view name) {
    Tap(name);
    Run(0.7s);
  }
  // Seven seconds let the ad play until it can be closed. What the video brings appears only after
  // CloseAd.
  void WatchVideo(std::string_view button) {
    Tap(button);
    Run(7s);
    TapAndWait("CloseAd");
  }
  /// The video's prize comes as a notice over the screen, which gives it its title back once tapped away.
  void WatchVideoForThePrizeOverTitle() {
    std::vector<std::string> shown = Titles();
    ASSERT_EQ(shown.size(), 1u);
    WatchVideo("RandomItem");
    EXPECT_THAT(Titles(), testing::IsEmpty()) << "the notice is over it";
    TapAndWait("CloseNotice");
    EXPECT_EQ(Titles(), shown);
  }
  static bool CanTap(std::string_view name) { return Inspect::PointToTap(name).has_value(); }
  /// The node's own rectangle on the screen, in canvas pixels.
  static Bounds OnScreen(Ref<Node> node) {
    Ref rect = node->Get<Rect>();
    Bounds area = rect->Area();
    Vec2 a = Camera::WorldToScreen(rect->ToWorld(ToVec3(area.min))),
         b = Camera::WorldToScreen(rect->ToWorld(ToVec3(area.max)));
    // The two corners are sorted again after the conversion, as an axis may point the other way on
    // the screen and min would then end up above max.
    return {glm::min(a, b), glm::max(a, b)};
  }
  static int Count(ItemType kind) { return Wallet().GetValueItem(kind); }
  // Writes the amount outright, whatever the player held before, while AddValueItem adds to it.
  static void SetCount(ItemType kind, int count) { Wallet().RecordOf(kind)->SetAmount(count); }
};

TEST_F(Map, ShowsTheFirstElevenNodesAndJumpsToALaterOne) {
  Enter(10);
  for (int level = 1; level <= 11; ++level) EXPECT_TRUE(CanTap(fmt::format("Level{}", level))) << level;
  // Progress far beyond the last level must still bring the map to its last node.
  Enter(500);
  EXPECT_TRUE(CanTap("Level120"));
}

TEST_F(Map, TheMarkersShipStandsClearOfABosssPicture) {
  // Half the width of a picture in the world, along x.
  auto halfWidth = [](Ref<Node> node) { return node->Get<Image>()->Size().x * node->WorldScale().x / 2; };
  for (int unlocked : {118, 119}) {  // an ordinary node, then the last boss's
    Enter(unlocked);
    Ref map = ChooseLevelController::instance->levelPanel->scrollViewMission;
    Ref<Node> ship = map->shipImage->GetNode(), portrait = Scene::FindNamed("Portrait20");
    float apart = std::abs(ship->Position().x - portrait->Position().x);
    // warpList is counted from 0, as the stored progress is, so the same number gives the current
    // node.
    float nodeX = map->warpList[unlocked]->Position().x;
    if (unlocked == 118) {
      EXPECT_NEAR(ship->Position().x, nodeX, 0.01f) << "above its own node";
    } else {
      // Two pictures are clear of each other along x once their centres lie further apart than the
      // sum of their half widths.
      EXPECT_GT(apart, halfWidth(ship) + halfWidth(portrait)) << "the ship would hide the boss";
      EXPECT_LT(std::abs(ship->Position().x), 2.8f) << "on the screen";
    }
  }
}

// Wherever the boss map opens, the offer at its top right (the button, its name and its countdown) covers none of the
// bosses' pictures in view; with the next boss odd, the one after it stands at the offer's height.
TEST_F(Map, TheOfferOnTheBossMapCoversNoBossWhereverTheMapOpens) {
  // Joins the node's rectangle with those of its direct children, so the name and the countdown
  // count as part of the offer even where they stick out of the button.
  auto withItsParts = [](Ref<Node> node) {
    Bounds all = OnScreen(node);
    for (Ref part : node->Children()) all = all.Joined(OnScreen(part));
    return all;
  };
  // Counts pictures that share some height with the offer. If none ever did, the check for
  // overlaps would pass without having tested anything.
  int besideTheOffer = 0;
  for (int unlocked = 0; unlocked < 20; ++unlocked) {
    // The progress in boss mode decides where the boss map opens, so twenty values give twenty
    // positions of the pictures.
    Store::SetInt("LEVEL_UNLOCKED_MODEBOSS", unlocked);
    Enter(119);
    TapAndWait("BossTab");
    Ref button = Scene::FindNamed("SaleSlot/StarterPack");
    ASSERT_TRUE(button) << "a new player is offered the pack";
    Bounds offer = withItsParts(button);
    Ref map = ChooseLevelController::instance->levelPanel->scrollViewModeBoss;
    for (Ref portrait : map->GetAllInChildren<ChangeBossUISprite>()) {
      Bounds picture = OnScreen(portrait->GetNode());
      besideTheOffer += picture.min.y < offer.max.y && offer.min.y < picture.max.y;
      EXPECT_FALSE(picture.Overlaps(offer)) << portrait->Name() << " with boss " << unlocked + 1 << " next";
    }
  }
  EXPECT_GT(besideTheOffer, 0) << "no boss stood at the offer's height";
}

// Whichever boss the box before its level shows, the widest and the tallest too, it hangs from the top of the picture:
// its top and its sides lie inside the frame, and only its lower part may go under the lower edge.
TEST_F(Map, TheBoxShowsEveryBossFromTheTopOfItsPicture) {
  Store::SetInt("LEVEL_UNLOCKED_MODEBOSS", 19);
  Enter(120);
  TapAndWait("BossTab");
  TapAndWait("Boss20");
  Ref box = Scene::Find<LevelBox>();
  ASSERT_TRUE(box && box->bossPicture->IsActive());
  Ref<Image> boss = box->bossPicture->Get<Image>();
  Ref panel = ChooseLevelController::instance->levelPanel;
  std::set<std::string> tried;
  for (Ref<LevelMap> map : {panel->scrollViewMission, panel->scrollViewModeBoss}) {
    for (Ref portrait : map->GetAllInChildren<ChangeBossUISprite>(Among::All)) {
      // One open box is given each picture in turn, which spares opening a box for each boss. A
      // picture used twice is measured once.
      boss->sprite = portrait->mainImage->sprite;
      if (!tried.insert(boss->sprite->Path()).second) continue;
      // The box fits the picture to its frame during a frame of the game, so the rectangles are
      // read after this step.
      Step();
      Bounds frame = OnScreen(box->bossPicture->Parent()), shown = OnScreen(box->bossPicture);
      EXPECT_LE(shown.max.y, frame.max.y) << boss->sprite->Path() << ": its top is cut";
      EXPECT_TRUE(shown.min.x >= frame.min.x && shown.max.x <= frame.max.x)
          << boss->sprite->Path() << ": a side is cut";
      EXPECT_TRUE(shown.Contains(frame.Center())) << boss->sprite->Path() << ": not in the middle of the picture";
    }
  }
  // Guards against a loop that found too few pictures and so proved little.
  EXPECT_GE(tried.size(), 20u);
}

// A boss level played again opens its box on a map that shows the current node, far from that boss's picture.
TEST_F(Map, ABossLevelPlayedAgainShowsItsOwnBossInTheBox) {
  // The first entry is there to have a wallet to write to; the second is the one under test.
  Enter(60);
  // Index 17 is level 18, the third boss at one in six levels, which is why Portrait3 is the one
  // compared. The map itself opens around level 61.
  Wallet().LevelChoose = 17;
  // This mode makes the next entry open the box by itself, without a tap on the node.
  LevelPanel::_LevelSwitchMode = LevelPanel::LevelSwitchMode::AUTOREPLAY;
  Enter(60);
  Ref box = Scene::Find<LevelBox>();
  ASSERT_TRUE(box && box->bossPicture->IsActive());
  Ref map = ChooseLevelController::instance->levelPanel->scrollViewMission;
  Ref<Node> portrait = map->portraits->Find("Portrait3");
  EXPECT_FALSE(portrait->IsActive()) << "switched off, far from the screen";
  EXPECT_EQ(box->bossPicture->Get<Image>()->sprite->Path(), portrait->Get<Image>()->sprite->Path());
}

TEST_F(Map, TheHeaderNamesTheSectorInViewAndTheEndlessPageHidesTheSaleSlots) {
  Enter(119);
  Ref panel = ChooseLevelController::instance->levelPanel;
  EXPECT_EQ(panel->txtChapter->text, "SECTOR 20");
  Ref map = panel->scrollViewMission;
  for (int drag = 0; drag < 3; ++drag) Drag({360, 400}, {360, 1000}, 0.5s);  // down the map
  Run(2s);
  // InView gives a level index, and whole division turns it into a sector: with six levels to a
  // zone, 119 / 6 + 1 is 20.
  int zone = map->InView() / Data::NUM_LEVEL_IN_ZONE + 1;
  EXPECT_LT(zone, 20);
  EXPECT_EQ(panel->txtChapter->text, fmt::format("SECTOR {}", zone));

  Ref slot = Scene::FindNamed("SaleSlot");
  ASSERT_TRUE(slot->IsActive());
  TapAndWait("EndlessTab");
  EXPECT_FALSE(slot->IsActive()) << "it would cover the difficulty buttons";
  EXPECT_TRUE(CanTap("Hard"));
  TapAndWait("CampaignTab");
  EXPECT_TRUE(slot->IsActive());
}

TEST_F(Map, NoTextRunsOffTheScreenInAnyLanguage) {
  for (const char* language : {"English", "Japanese", "Korean"}) {
    // The language is set before the scene is entered, so that the texts are built in it. Each tab
    // gets a fresh entry and none inherits the state of the one before.
    Localization::SetLanguage(language);
    for (const char* tab : {"CampaignTab", "BossTab", "EndlessTab"}) {
      Enter(119);
      TapAndWait(tab);
      EXPECT_THAT(Inspect::TextsCutByTheScreen(), testing::IsEmpty()) << language << " " << tab;
    }
  }
}

TEST_F(Map, TheBoxShowsTheEnemiesThatItsLevelSends) {
  Enter(119);
  std::set<Sprite*> middles;
  for (int level : {0, 1, 118}) {
    // The first argument is the name shown, the second the index, hence the + 1.
    SelectItemBox::Setup(std::to_string(level + 1), level);
    Run(0.7s);
    Ref box = Scene::Find<LevelBox>();
    const std::vector<Ref<Sprite>>& kinds =
        Content::Load<LevelDatabase>("data/level_database")->listLevel[level].enemies;
    ASSERT_FALSE(kinds.empty()) << level;
    std::vector<Ref<Node>> pictures = box->swarmPicture->Children();
    // The swarm is laid out around its third picture, and the outer two, 0 and 4, show the same
    // kind.
    EXPECT_EQ(pictures[2]->Get<Image>()->sprite, kinds[0]) << "the kind met most, in the middle";
    EXPECT_EQ(pictures[0]->Get<Image>()->sprite, pictures[4]->Get<Image>()->sprite);
    middles.insert(pictures[2]->Get<Image>()->sprite.Pointer());
    PressBack();
    Run(0.7s);
  }
  EXPECT_GT(middles.size(), 1u) << "not the same swarm before every level";
}

TEST_F(Map, ATapChoosesTheLevelAtOnceAndPopsTheNodeBeforeTheBoxOpens) {
  Enter(3);
  Ref node = Scene::FindNamed("Level3");
  EXPECT_THAT(node->LocalScale(), IsNear(Vec3(0.75f, 0.75f, 1)));
  // The level is chosen in the tap itself, before the node has finished its pop and before the box
  // exists. Index and name differ by one: 2 and "3".
  Tap("Level3");
  EXPECT_EQ(GameUtils::currentLevel, 2);
  EXPECT_EQ(GameUtils::currentLevelName, "3");
  Run(1s);
  EXPECT_THAT(node->LocalScale(), IsNear(Vec3(0.75f, 0.75f, 1)));
  EXPECT_TRUE(CanTap("Start")) << "the box opens once the pop is over";
}

// At 60 steps a second, the click's own frame being the first: 0.9 by 0.125 s, 0.75 and the box at 0.25 s.
TEST_F(Map, ThePopPeaksAtItsHalfAndTheBoxOpensAsItEnds) {
  Enter(3);
  Ref node = Scene::FindNamed("Level3");
  // The handler is called directly, so that frame 0 is the click itself. scales[n] is then the
  // scale after n steps.
  node->Get<Warp>()->OnClickWarp();
  std::vector<float> scales{node->LocalScale().x};
  int opened = 0;
  for (int frame = 1; frame < 20; ++frame) {
    Step();
    scales.push_back(node->LocalScale().x);
    // Keeps the first frame in which the box is found; 0 would mean that it never opened.
    if (!opened && Scene::Find<LevelBox>()) opened = frame;
  }
  EXPECT_LT(scales[6], 0.9f);
  // Exact equality is meant here: at the peak and at the end the scale must land on its target and
  // not merely come close.
  EXPECT_EQ(scales[7], 0.9f) << "0.125 s after the click's frame began";
  EXPECT_GT(scales[8], 0.75f);
  EXPECT_EQ(scales[15], 0.75f);
  EXPECT_EQ(opened, 15) << "0.25 s";
}

TEST_F(Map, OpensNoBoxForALockedLevelOrOneThatDoesNotExist) {
  // Progress 1 opens the first two levels, so Level3 is still locked.
  Enter(1);
  TapAndWait("Level3");
  EXPECT_FALSE(CanTap("Start"));

  Enter(119);
  // The table is cut to six levels while the map goes on showing 120 nodes. Index 119 then has no
  // entry, and the player gets a message where the box would be.
  Content::Load<LevelDatabase>("data/level_database")->listLevel.resize(6);
  TapAndWait("Level120");
  EXPECT_FALSE(CanTap("Start"));
  EXPECT_THAT(Inspect::VisibleTexts(), Contains(HasSubstr("not been charted")));
}

TEST_F(Map, AStartPaysOnceAndKeepsTheLastOpenDifficulty) {
  Store::SetInt("modePlay1", 2);
  Enter(2);
  SetCount(ItemType::Bomb, 3);
  TapAndWait("Level2");
  // Hard is not open yet. Looking at it takes the Start button away, but the difficulty kept by
  // the wallet stays at the last open one.
  TapAndWait("Hard");
  EXPECT_FALSE(CanTap("Start"));
  EXPECT_EQ(Wallet().Difficulty(), ModePlay::Normal);
  TapAndWait("Easy");
  TapAndWait("Bomb");

  Ref box = SelectItemBox::Setup();
  box->OnClickStartButton();
  // The second click comes before the level has loaded. It must not charge again: one price in
  // energy is gone, and the bombs go from 3 to 2.
  box->OnClickStartButton();
  EXPECT_EQ(Wallet().GetEnergy(), 150 - Tables().dataLevels->GetEnergy(1));
  EXPECT_EQ(Count(ItemType::Bomb), 2);
  EXPECT_EQ(Context::CurrentSelectItem, ItemType::Bomb);
  Step(2);
  EXPECT_EQ(Scene::Name(), "Level");
  EXPECT_EQ(Wallet().LevelChoose, 1);
  EXPECT_EQ(Wallet().Difficulty(), ModePlay::Easy);
}

TEST_F(Map, TheItemRowEndsWithTheShopWhichOpensOverTheBox) {
  Enter(2);
  TapAndWait("Level2");
  Ref box = Scene::Find<LevelBox>();
  // The order of the children is the order of the row, so the last child is the button at its end.
  EXPECT_EQ(box->buttonContainer->Children().back(), box->inappButton);
  TapAndWait("Shop");
  ASSERT_TRUE(InappPanel::instance && InappPanel::instance->IsActive());
  PressBack();
  Run(0.7s);
  EXPECT_FALSE(InappPanel::instance->IsActive());
  EXPECT_TRUE(box->IsActive() && CanTap("Start")) << "the box is still open under it";
}

TEST_F(Map, TheTutorialPointsAtTheVideoForItsLastLevelAndAfterItWhileThePlayerHasNoItems) {
  Enter(6);
  OnRoot<TutController>::Instance()->isActiveTut = true;
  OnRoot<TutController>::Instance()->LevelTut = 3;
  // The player starts without any of the four items, and each case adds at most one of them.
  for (ItemType kind : {ItemType::Bomb, ItemType::Shield, ItemType::Upgrade, ItemType::Pow}) SetCount(kind, 0);
  struct Case {
    int unlocked;
    bool notify;
    ItemType held;  // one of it; Coin for none of the items
    bool shown, onVideo;
  };
  // The pointer moves to the video from progress 2 on. It shows there during the tutorial, or
  // later while the player holds none of the items; a single bomb, pow or shield is enough to hide
  // it.
  for (auto [unlocked, notify, held, shown, onVideo] : {Case{1, true, ItemType::Coin, true, false},
                                                        {2, true, ItemType::Coin, true, true},
                                                        {2, false, ItemType::Bomb, false, true},
                                                        {3, false, ItemType::Coin, true, true},
                                                        {6, false, ItemType::Pow, false, false},
                                                        {6, false, ItemType::Shield, false, false}}) {
    SCOPED_TRACE(testing::Message() << unlocked << " levels, holding " << NameOf(held));
    Store::SetInt("LEVEL_UNLOCKED", unlocked);
    Root().isOnNotify = notify;
    if (held != ItemType::Coin) SetCount(held, 1);
    SelectItemBox::Setup("1", 0);
    Run(0.7s);
    Ref box = Scene::Find<LevelBox>();
    EXPECT_EQ(box->targetPlay->IsActive(), shown);
    // Checked only where the table says so. The third case shows that the pointer can hang on the
    // video and still be hidden.
    if (onVideo) EXPECT_TRUE(box->targetPlay->IsUnder(box->randomItem->watchVideoRandomItem));
    // Taken back, so that the next case begins with nothing again.
    if (held != ItemType::Coin) SetCount(held, 0);
    PressBack();
    Run(0.7s);
  }
}

TEST_F(Map, ABossLevelPastTheTableReadsBossAndAsksForNoShip) {
  GameUtils::gameMode = GameMode::BOSS_MODE;
  Enter(6);
  constexpr int kPastNamesAndLevels = 30;
  // Makes sure that the index really lies past the table; should the table grow to 30 entries, the
  // test stops here.
  ASSERT_LT(std::ssize(Tables().dataLevelModeBoss->listLevelBoss), kPastNamesAndLevels);
  SelectItemBox::Setup("", kPastNamesAndLevels);
  Run(0.7s);
  Ref box = Scene::Find<LevelBox>();
  ASSERT_TRUE(box && box->IsActive());
  EXPECT_EQ(box->levelText->text, "BOSS");
  // Without an entry there is no ship to ask for, so both ways to start stay open.
  EXPECT_FALSE(box->req_Ship->IsActive());
  EXPECT_TRUE(CanTap("Solo") && CanTap("Team"));
}

TEST_F(Map, APremiumPlayerPaysNoEnergy) {
  // One point of energy would not pay for a level, as the next test shows, so the start proves
  // that nothing is asked of a premium player.
  Data::RegenCurrent.Set(1);
  Data::SetHasPrenium(true);
  Enter(0);
  TapAndWait("Level1");
  TapAndWait("Start");
  EXPECT_EQ(Scene::Name(), "Level");
  EXPECT_EQ(Wallet().GetEnergy(), 1);
}

TEST_F(Map, WithoutEnergyTheEnergyBoxOpensOverTheBoxAndClosesAfterABuy) {
  Data::RegenCurrent.Set(1);
  Enter(0);
  SetCount(ItemType::Diamod, 100);
  TapAndWait("Level1");
  TapAndWait("Start");
  Tap("BuyEnergy");
  // A tap during the closing animation must not buy again. One purchase takes 30 crystals and
  // gives 50 energy: 100 becomes 70, and 1 becomes 51.
  TapAndWait("BuyEnergy");  // while it closes
  EXPECT_EQ(Wallet().GetEnergy(), 51);
  EXPECT_EQ(Count(ItemType::Diamod), 70);
  EXPECT_TRUE(CanTap("Start"));
}

TEST_F(Map, EnergyBuysAndVideosRunOutUntilTheNextDay) {
  Enter(0);
  SetCount(ItemType::Diamod, 200);
  TapAndWait("TopBar/Energy");
  // Three videos give 10 energy each. The fourth tap brings no ad, only a message that is answered
  // with Yes.
  for (int video = 0; video < 3; ++video) WatchVideo("EnergyVideo");
  TapAndWait("EnergyVideo");
  TapAndWait("Yes");
  for (int buy = 0; buy < 3; ++buy) TapAndWait("BuyEnergy");
  // The price rises with each purchase of the day, 30, then 60, then 90, and each gives 50 energy.
  // Purchases may lift the store well above 150.
  EXPECT_EQ(Count(ItemType::Diamod), 200 - 30 - 60 - 90);
  EXPECT_EQ(Wallet().GetEnergy(), 150 + 30 + 150);

  TapAndWait("TopBar/Energy");
  EXPECT_THAT(Inspect::VisibleTexts(), Contains(HasSubstr("Resets in")));
  // The box stays open across the change of day and has to refresh its count on its own.
  Clock::Advance(TimeSpan::FromDays(1));
  Step();
  EXPECT_THAT(Inspect::VisibleTexts(), Contains("Available 3 /3"));
}

TEST_F(Map, TheEndlessPageSpendsARememberedItemOnce) {
  // The item is remembered as equipped from before, so the player never taps it in this test.
  Data::SetEquipItem(ItemType::Shield, true);
  GameUtils::gameMode = GameMode::ENDLESS;
  Enter(3);
  SetCount(ItemType::Shield, 5);
  // Coming to the endless page, and tapping its tab once more while there, must not spend the
  // shield each time. It is taken when the run starts, 5 to 4.
  for (const char* tab : {"CampaignTab", "EndlessTab", "EndlessTab"}) TapAndWait(tab);
  TapAndWait("StartFree");
  EXPECT_EQ(Scene::Name(), "Level");
  EXPECT_EQ(Count(ItemType::Shield), 4);
  EXPECT_EQ(GameUtils::PLAY_ENDLESS.Get(), 1);
}

TEST_F(Map, APaidEndlessRunIsChargedOnceAndNeedsARealTicket) {
  GameUtils::PLAY_ENDLESS.Set(3);
  GameUtils::gameMode = GameMode::ENDLESS;
  Enter(3);
  // The player has no ticket. The handler is called directly, so the refusal has to come from the
  // handler and not from the state of its button.
  Scene::Find<EndlessPage>()->OnClickStartButtonTicket();
  EXPECT_FALSE(Scene::IsLoading());

  WatchVideo("RandomItem");
  TapAndWait("CloseNotice");
  TapAndWait("StartPaid");
  EXPECT_EQ(Scene::Name(), "Level");
  EXPECT_EQ(Count(ItemType::Diamod), 10);
}

TEST_F(Map, TheVideosPrizeGoesIntoTheLevelWithoutItsButtonShowingIt) {
  Enter(1);
  SetCount(ItemType::Bomb, 0);
  TapAndWait("Level1");
  // With a single entry the draw can give nothing but one bomb.
  Content::Load<WheelPrizeMainMenuDatabase>("data/pre_level/prizes")->itemSlotList = {
      {.additionItem = ItemType::Bomb, .valueResult = 1}};
  WatchVideo("RandomItem");
  TapAndWait("CloseNotice");
  EXPECT_EQ(Count(ItemType::Bomb), 1);
  Ref bomb = Scene::FindNamed("Bomb");
  EXPECT_FALSE(bomb->Find("Chosen")->IsActive()) << "the button still offers it";
  Tap("Start");
  // The bomb that was won is spent on the start like one the player had chosen, and its flag goes
  // along into the level.
  EXPECT_EQ(Count(ItemType::Bomb), 0);
  EXPECT_TRUE(SelectItemType::HasFlag(Context::CurrentSelectItem, ItemType::Bomb));
}

TEST_F(Map, TheLevelBoxHasItsTitleAndCloseButtonBackOnceTheVideosPrizeIsTappedAway) {
  Enter(1);
  TapAndWait("Level1");
  WatchVideoForThePrizeOverTitle();
  // Exactly one: the box's close button has come back, and none is left over from the notice.
  EXPECT_EQ(std::ranges::count(Inspect::ReachableButtons(), "Close"), 1);
}

TEST_F(Map, TheEndlessPageHasItsTitleBackOnceTheVideosPrizeIsTappedAway) {
  GameUtils::gameMode = GameMode::ENDLESS;
  Enter(3);
  WatchVideoForThePrizeOverTitle();
}

TEST_F(Map, TheVideoIsPacedAndCappedAndLeavesTheBackKeyFree) {
  Enter(0);
  // The 600 is in seconds, the ten minutes by which the clock moves below. After the first video
  // the button is there but cannot be pressed; after the second it is gone for good.
  Root().configPlayWithItem->config_time = {600, 2};
  TapAndWait("Level1");
  WatchVideo("RandomItem");
  TapAndWait("CloseNotice");
  EXPECT_FALSE(Scene::FindNamed("RandomItem")->Get<Button>()->interactable);

  Clock::Advance(TimeSpan::FromMinutes(10));
  Step();
  WatchVideo("RandomItem");
  EXPECT_FALSE(Scene::FindNamed("RandomItem"));
  for (int layer = 0; layer < 3; ++layer) PressBack();  // the notice, the box and the map
  EXPECT_TRUE(RunUntil([] { return Scene::Name() == "MainHome"; }));
}

TEST_F(Map, BossModeNeedsItsCampaignLevelAndATicket) {
  Enter(0);
  // Enters boss mode the way the boss fight box does, and not through the tab on the map.
  BossFightBox::Setup()->OnClickBossFight();
  Run(1s);
  auto padlock = [] { return Scene::FindNamed("Boss1")->Find("Padlock")->IsActive(); };
  // Until the campaign gets there the node looks as locked as those beyond it: a padlock, a dark boss, a grey ship.
  auto dark = [](std::string_view name) { return Scene::FindNamed(name)->Get<Image>()->color.g < 0.3f; };
  EXPECT_TRUE(padlock());
  EXPECT_TRUE(dark("Portrait1"));
  EXPECT_TRUE(dark("Boss1/Slot/RequiredShip"));
  TapAndWait("Boss1");
  EXPECT_FALSE(CanTap("Solo"));
  EXPECT_THAT(Inspect::VisibleTexts(), Contains("Clear level 6 of the campaign first."));

  // Progress 6 means that levels 1 to 6 are cleared, which is what the first boss asks for.
  Enter(6);
  EXPECT_FALSE(padlock());
  EXPECT_FALSE(dark("Portrait1"));
  EXPECT_FALSE(dark("Boss1/Slot/RequiredShip"));
  // No tickets are left, so Solo brings a question, and even after Yes the player is still on the
  // map.
  Data::CountPlayBossFight.Set(0);
  TapAndWait("Boss1");
  EXPECT_THAT(Inspect::VisibleTexts(), Contains("King Crab")) << "the box names the boss as the text table does";
  TapAndWait("Solo");
  TapAndWait("Yes");
  EXPECT_EQ(Scene::Name(), "Choose");

  // The tickets come back with the first run of a new day, not in the middle of one.
  Clock::Advance(TimeSpan::FromDays(1));
  Enter(6);
  EXPECT_EQ(Data::CountPlayBossFight.Get(), 0);
  // This check refills the tickets. The date alone did not, as the count is still 0 above; one run
  // then leaves 2 of them and takes no energy.
  OnRoot<COOPController>::Instance()->CheckCountPlay();
  TapAndWait("Boss1");
  TapAndWait("Solo");
  EXPECT_EQ(Scene::Name(), "Level");
  EXPECT_EQ(Data::CountPlayBossFight.Get(), 2);
  EXPECT_EQ(Wallet().GetEnergy(), 150);
}

TEST_F(Map, EveryBossModeLevelHasANameAndOthersReadBoss) {
  Enter(1);
  // Indices 0 to 25 have names. The first one past them and a negative one fall back to the plain
  // word.
  for (auto [level, name] : {std::pair{0, "King Crab"},
                             {19, "Obsidian Hierarch"},
                             {20, "Thread Matron"},
                             {25, "Crimson Brute"},
                             {26, "BOSS"},
                             {-1, "BOSS"}}) {
    EXPECT_EQ(SelectItemBox::GetNameBossLocallization(level), name) << level;
  }
}

// Each boss of a map shows its own picture, and the box before its level shows the same.
TEST_F(Map, EachBossShowsItsOwnPictureOnTheMapAndInItsBox) {
  Enter(12);
  std::map<GameMode, std::set<std::string>> pictures;
  std::map<int, std::string> campaign;
  Ref panel = Scene::Find<LevelPanel>();
  // Pictures far from the view are switched off, so inactive ones have to be included or the count
  // would fall short of twenty.
  for (Ref portrait : panel->scrollViewMission->GetAllInChildren<ChangeBossUISprite>(Among::All)) {
    pictures[portrait->modeGame].insert(portrait->mainImage->sprite->Path());
    if (portrait->modeGame == GameMode::MISSION) campaign[portrait->level] = portrait->mainImage->sprite->Path();
  }
  for (Ref portrait : panel->scrollViewModeBoss->GetAllInChildren<ChangeBossUISprite>(Among::All)) {
    pictures[portrait->modeGame].insert(portrait->mainImage->sprite->Path());
  }
  // The set drops repeated paths, so its size is the number of different pictures.
  EXPECT_EQ(pictures[GameMode::MISSION].size(), 20u) << "twenty zones, twenty bosses";
  EXPECT_EQ(pictures[GameMode::BOSS_MODE].size(), 20u);
  TapAndWait("Level12");
  // Level 12 has index 11. The comparison with index 5, the boss before it, rules out one picture
  // used for both.
  EXPECT_EQ(Scene::FindNamed("Boss")->Get<Image>()->sprite->Path(), campaign.at(11));
  EXPECT_NE(campaign.at(11), campaign.at(5));
}

TEST_F(Map, BossModeCannotBeStartedWithoutItsShip) {
  GameUtils::gameMode = GameMode::BOSS_MODE;
  Enter(6);
  // The requirement is written into the table before the box is opened, as the box reads it then.
  Tables().dataLevelModeBoss->listLevelBoss[0].ssReq = "SS Lightning";
  TapAndWait("Boss1");
  // The name contains a space that does not break, so the ship's two words stay on one line.
  EXPECT_THAT(Inspect::VisibleTexts(), Contains("This fight needs the SS\u00a0Lightning."));
  EXPECT_THAT(Inspect::OverflowingTexts(), testing::IsEmpty());
  EXPECT_FALSE(CanTap("Solo") || CanTap("Start"));

  // The panel offers the ship in its sale box; once it is taken, the box lets the fight start.
  TapAndWait("RequiredShip/Buy");
  ASSERT_TRUE(SaleShipBox::instance && SaleShipBox::instance->IsActive());
  EXPECT_EQ(SaleShipBox::instance->priceText->text, "$14.99");
  TapAndWait("BuyShip");
  EXPECT_TRUE(Wallet().IsShipUnlock(10));
  // The box under the sale reacts to the purchase by itself; it is not opened again.
  EXPECT_TRUE(Scene::FindNamed("Solo")->IsActive());
  EXPECT_FALSE(CanTap("RequiredShip/Buy"));
}

TEST_F(Map, WhatBuyingTheBossShipBringsComesOneTitleAtATimeAndTheBoxHasItsOwnBack) {
  GameUtils::gameMode = GameMode::BOSS_MODE;
  Enter(6);
  Tables().dataLevelModeBoss->listLevelBoss[0].ssReq = "SS Lightning";
  TapAndWait("Boss1");
  std::vector<std::string> box = Titles();
  ASSERT_EQ(box.size(), 1u);
  TapAndWait("RequiredShip/Buy");
  TapAndWait("BuyShip");
  // Closes what lies on top, one popup after another, until the title of the box is back, and
  // returns the titles met on the way in their order.
  std::vector<std::string> seen = CloseInTurn([&] { return Titles() != box; });
  EXPECT_THAT(seen, testing::ElementsAre("REWARDS", "VIP POINTS", "VIP LEVEL UP!"));
  EXPECT_EQ(Titles(), box);
}

TEST_F(Map, BossModeOffersTheStarterPackForTheDragon) {
  GameUtils::gameMode = GameMode::BOSS_MODE;
  Enter(6);
  Tables().dataLevelModeBoss->listLevelBoss[0].ssReq = "SS Dragon";
  TapAndWait("Boss1");
  TapAndWait("RequiredShip/Buy");
  EXPECT_TRUE(OnRoot<PackController>::Instance()->GetPack(TypePack::StarterPack)->view->IsActive());
  // The sale box may never have been created, so its instance is tested before it is asked
  // anything.
  EXPECT_FALSE(SaleShipBox::instance && SaleShipBox::instance->IsActive());
}

TEST_F(Map, TheLevelButtonBringsBackTheMapsOnTheLevelsTab) {
  Enter(2);
  Ref panel = ChooseLevelController::instance->levelPanel;
  panel->SetActive(false);
  // Stands for a player who was last on another tab; the button has to reset this as well as show
  // the panel.
  DataManager::Cache_ChooseTab = 1;
  panel->OnClickLevel();
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(DataManager::Cache_ChooseTab, 0);
}

TEST_F(Map, TheTutorialKeepsANewPlayerOnTheCampaignsMap) {
  // A first boot is needed to have a TutController whose step can be set before the map opens.
  Boot();
  OnRoot<TutController>::Instance()->LevelTut = 3;
  Enter(1);
  PressBack();
  Step(2);
  EXPECT_EQ(Scene::Name(), "Choose");
  EXPECT_FALSE(CanTap("Back") || CanTap("EndlessTab"));
}

TEST_F(Map, AShipIsLentOnceAfterADefeatAndCanThenBeBought) {
  constexpr int kForSale = 2;
  Enter(2);
  Ref ships = Tables().dataShips;
  // Gives the player each ship except the one for sale.
  for (Ref ship : ships->itemDatas) ship->SaveData(ship->ID != kForSale);
  ships->FindShip(kForSale)->buyType = InfinityItemData::BuyType::COIN;
  // Sets the price and the player's coins to the same 500, so that the purchase leaves exactly 0.
  Data::Coin.Set(ships->FindShip(kForSale)->valueCoin = 500);
  // Marks the last run as lost, which is what makes Start open the offer of a ship.
  TryShipPanel::followsDefeat = true;
  TapAndWait("Level2");
  int energy = Wallet().GetEnergy();
  TapAndWait("Start");
  EXPECT_EQ(Wallet().GetEnergy(), energy) << "nothing is taken while the offer is open";
  TapAndWait("Try");
  EXPECT_LT(Wallet().GetEnergy(), energy) << "taken as the level starts";
  EXPECT_EQ(PlayerContainer::Instance->GetCurrentMainCharacter()->ID, kForSale);

  GameplayController::Instance->LoseGame();
  Run(2s);
  TapAndWait("BuyShip");
  EXPECT_TRUE(Wallet().IsShipUnlock(kForSale));
  EXPECT_EQ(Wallet().GetCoin(), 0);

  // Takes the ship away again, so that an offer would be possible by ownership. As it was lent
  // once already, Start now leads straight into the level with ship 0.
  ships->FindShip(kForSale)->SaveData(0);
  Enter(2);
  TapAndWait("Level2");
  TapAndWait("Start");
  EXPECT_EQ(Scene::Name(), "Level");
  EXPECT_EQ(PlayerContainer::Instance->GetCurrentMainCharacter()->ID, 0);
}

}  // namespace
