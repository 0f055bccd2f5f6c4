/*
 * Checks the shop from the purchase to the screen: what a product grants, how often it can be
 * bought, which events and popups follow, and how the two shop boxes list their rows. The fixture
 * boots the game on a fixed Tuesday and hands out the live catalogue, so a test can edit a
 * product's record and then buy it through the controller. Money products go through BuyCoin or a
 * pack's view, crystal products through BuyProductNotInapp. Results are read from the wallet, the
 * store, the event bus and the active views, after enough frames for a popup to open or close.
 */
#include "core/events/event_dispatcher.h"
#include "core/root/context.h"
#include "data/pellwick_data_manager.h"
#include "rewards/chests/view_show_reward_chest.h"
#include "rewards/popups/reward_list_boxes.h"
#include "rewards/vip/vip_controller.h"
#include "shop/boxes/shop_tab_box.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/inapp_controller.h"
#include "shop/pack_controller.h"
#include "shop/pack_views.h"
#include "support/root_test.h"

namespace {

using enum ItemType;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ShopTest : public RootTest {
 protected:
  ShopTest() {
    Clock::Simulate(DateTime(2024, 3, 5, 12));  // a Tuesday
    Boot();
  }
  static InappController& Grants() { return *Root().iapController; }
  static InappPurchaseDatabase& Catalogue() { return *Grants().inAppdatabase; }
  // The lookup result is dereferenced at once, so the id must be in the catalogue. The reference
  // is to the catalogue's own record, and edits to it change what a later purchase grants.
  static InfoPackInapp& Product(std::string_view id) { return *Catalogue().GetInfoProduct(id); }
  /// The chests that the open chest view shows, each with what it held.
  static std::vector<TypeChest> ChestsShown() {
    std::vector<TypeChest> shown;
    for (const OpenChests& chest : ViewShowRewardChest::instance->chests) {
      shown.push_back(chest.typeChest);
      EXPECT_FALSE(chest.rewardChest.empty());
    }
    return shown;
  }
  /// What the bus hears of these events, in order, as "id:value".
  std::vector<std::string>& Listen(std::initializer_list<EventID> ids) {
    for (EventID id : ids) {
      // The pointer form of any_cast gives null for another type, so a value that is neither a
      // string nor a TypePack is logged as the event's name and a bare colon.
      EventDispatcher::RegisterListener(id, {&Root(), [this, id](const std::any& value) {
                                               std::string text;
                                               if (auto* s = std::any_cast<std::string>(&value)) text = *s;
                                               if (auto* t = std::any_cast<TypePack>(&value)) text = NameOf(*t);
                                               heard_.push_back(NameOf(id) + ":" + text);
                                             }});
    }
    return heard_;
  }
  void CloseAll() {
    for (int i = 0; i < 4; ++i) {
      PressBack();
      Run(0.7s);
    }
  }

  // Listen returns a reference to this list, so a test can take it once and see later events
  // arrive in it.
  std::vector<std::string> heard_;
};

TEST_F(ShopTest, TheStarterProductsShareOnePurchaseRecordAndALimitSticks) {
  // The turn count and date of starterpack2 are kept under the key of starterpack1, while the
  // ProductID count stays under its own id.
  Product("starterpack2").SetBoughtPack();
  EXPECT_EQ(Store::GetInt("packIapBought_starterpack1_Turn"), 1);
  EXPECT_EQ(Store::GetText("packIapBought_starterpack1_Turn_last_time"), "05/03/2024");
  EXPECT_EQ(Store::GetInt("ProductID:" + Product("starterpack2").ID()), 1);

  InfoPackInapp& beginner = Product("beginnerpack");
  // The limit is tested before each purchase: still open after none, one and two, and over after
  // the third.
  for (int taken = 1; taken <= 3; ++taken) {
    EXPECT_FALSE(beginner.IsBuyOver());
    beginner.SetBoughtPack();
  }
  EXPECT_TRUE(beginner.IsBuyOver());
  // The store keeps the day alone, as 05/03/2024, so a purchase made at noon reads back as
  // midnight.
  EXPECT_EQ(beginner.LastTimeBought(), DateTime(2024, 3, 5));

  // An unreadable date counts as bought just now, whereas a product with no record gives the
  // default DateTime.
  Store::SetText("packIapBought_coinpack_Turn_last_time", "not a date");
  EXPECT_EQ(Product("coinpack").LastTimeBought(), Clock::Now());
  EXPECT_EQ(Product("crystal1").LastTimeBought(), DateTime());
}

TEST_F(ShopTest, AMoneyPackGrantsItsContentsAndVipPointsOnceAndTellsItsPack) {
  auto& heard = Listen({EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED, EventID::PACK_IAP_BUY_SUCCESS});
  int crystals = Wallet().GetValueItem(Diamod);
  Root().packController->ShowPack(TypePack::StarterPack);
  Run(0.6s);
  Tap("Price/Buy");
  // The view is kept in a local because it is used again while it closes and after it has gone.
  Ref view = Root().packController->GetPack(TypePack::StarterPack)->view;
  EXPECT_TRUE(view->IsClosing());
  // This second click must grant nothing: the exact totals below, such as 300 crystals and one
  // IAP_Time, would double otherwise.
  view->OnClickBuy();  // the confirmation covers it, but a tap may come first
  Run(0.7s);
  EXPECT_EQ(Wallet().GetValueItem(Diamod), crystals + 300);
  EXPECT_EQ(Wallet().GetCoin(), 20000);
  EXPECT_TRUE(Wallet().IsShipUnlock(5));
  EXPECT_EQ(VipController::VipPoint.Get(), 50);
  EXPECT_EQ(PellwickDataManager::IAP_Time.Get(), 1);
  std::string id = InfoPackInapp::FullID("starterpack1");
  // One purchase posts one event of each kind; the matcher leaves their order open.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED:" + id,
                                                   "PACK_IAP_BUY_SUCCESS:StarterPack"));
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(CountActive<RewardIAPBox>(), 1);
}

TEST_F(ShopTest, CrystalPacksPayFirstAndAShortWalletGetsNothing) {
  int crystals = Wallet().GetValueItem(Diamod);
  // Adds the difference, which is negative when the wallet starts with more, so that the balance
  // is exactly 30. At a price of 20 the first purchase leaves 10, and the second is refused with
  // crystals and bombs unchanged.
  Wallet().AddValueItem(Diamod, 30 - crystals, "");
  Grants().BuyProductNotInapp("bomb3");
  EXPECT_EQ(Wallet().GetValueItem(Diamod), 10);
  EXPECT_EQ(Wallet().GetValueItem(Bomb), 1 + 3);
  Grants().BuyProductNotInapp("bomb3");
  EXPECT_EQ(Wallet().GetValueItem(Diamod), 10);
  EXPECT_EQ(Wallet().GetValueItem(Bomb), 4);
  EXPECT_EQ(VipController::VipPoint.Get(), 0);

  // The sale twin is the same product; a money product is not sold here.
  Wallet().AddValueItem(Diamod, 100, "");
  // The balance is now 110, enough for the twin, which brings the bombs from 4 to 7. The coinpack
  // call after it must leave the coins at 0.
  Grants().BuyProductNotInapp("bomb3.origin");
  Grants().BuyProductNotInapp("coinpack");
  EXPECT_EQ(Wallet().GetValueItem(Bomb), 7);
  EXPECT_EQ(Wallet().GetCoin(), 0);
}

TEST_F(ShopTest, TheFirstPurchaseExtraAndTheCrystalSaleBonusComeAsTheirRecordsSay) {
  InfoPackInapp& crystals = Product("crystal2");
  crystals.isHasOneTimeOffer = true;
  crystals.VipPointOneTimeOffer = 80;
  crystals.oneTimeOfferItems = {{.items = Wallet().RecordOf(Bomb), .amount = 5}};
  // 15 percent of 550 is 82.5, and the fraction is dropped, so the sale adds 82.
  crystals.percentBonusSale = 15;
  Root().isOnSaleCrystal = true;
  Root().isCrystalBonusEndGame = true;
  Root().crystalBonus = 7;
  int before = Wallet().GetValueItem(Diamod);

  Grants().BuyCoin("crystal2");
  // The first purchase gives 550 + 82 + 7 = 639 crystals. The second gives 632, because the
  // end-of-game bonus of 7 is used up.
  EXPECT_EQ(Wallet().GetValueItem(Diamod), before + 550 + 82 + 7);
  EXPECT_EQ(Wallet().GetValueItem(Bomb), 1 + 5);
  EXPECT_EQ(VipController::VipPoint.Get(), 80);
  Grants().BuyCoin("crystal2");
  EXPECT_EQ(Wallet().GetValueItem(Diamod), before + 2 * (550 + 82) + 7);
  EXPECT_EQ(Wallet().GetValueItem(Bomb), 6);
  // The one-time offer's 80 points replace the usual 50 on the first purchase; the second earns
  // the usual 50, which makes 130.
  EXPECT_EQ(VipController::VipPoint.Get(), 80 + 50);
}

TEST_F(ShopTest, APacksChestsOpenInRowOrderOnceItsConfirmationCloses) {
  InfoPackInapp& coins = Product("coinpack");
  // A valueReturn of 2 means two chests of that type, so these two records open as Epic, Epic,
  // Legend.
  coins.chests = {{.typeChest = TypeChest::Epic, .valueReturn = 2}, {.typeChest = TypeChest::Legend, .valueReturn = 1}};
  Grants().BuyCoin("coinpack");
  Run(0.6s);
  // The confirmation is still up at this point, and the chest view must wait until Back closes it.
  EXPECT_EQ(CountActive<ViewShowRewardChest>(), 0);
  PressBack();
  Run(0.7s);
  ASSERT_EQ(CountActive<ViewShowRewardChest>(), 1);
  EXPECT_THAT(ChestsShown(), ElementsAre(TypeChest::Epic, TypeChest::Epic, TypeChest::Legend));
}

TEST_F(ShopTest, APacksChestsThatWereNotOpenedBeforeAQuitOpenAtTheNextStartOnce) {
  Product("coinpack").chests = {{.typeChest = TypeChest::Epic, .valueReturn = 2},
                                {.typeChest = TypeChest::Legend, .valueReturn = 1}};
  Grants().BuyCoin("coinpack");
  Run(0.6s);
  EXPECT_EQ(CountActive<ViewShowRewardChest>(), 0);
  for (int start = 0; start < 2; ++start) {
    // Restart reopens the engine on the same data folder, so what the first run saved is there for
    // the next start. The chest view of the first pass is never closed, so showing the chests must
    // be enough to stop them from opening again.
    Restart();
    Boot();
    Run(1s);
    SCOPED_TRACE(start);
    if (start == 1) {
      EXPECT_EQ(CountActive<ViewShowRewardChest>(), 0) << "once only";
      continue;
    }
    ASSERT_EQ(CountActive<ViewShowRewardChest>(), 1);
    EXPECT_THAT(ChestsShown(), ElementsAre(TypeChest::Epic, TypeChest::Epic, TypeChest::Legend));
  }
}

TEST_F(ShopTest, APackKnowsOnlyItsOwnFormOfItsProductAndListensOnceOnEachScene) {
  Ref limited = Root().packController->GetPack(TypePack::LimitedOffer1);
  auto& heard = Listen({EventID::PACK_IAP_BUY_SUCCESS});
  // Just the first of these three matches: the limited offer answers to its bare id, but not with
  // a leading dot, and the coin pack does not answer to its bare id. It does answer to the full id
  // posted afterwards.
  for (const char* id : {"limitedoffer1", ".limitedoffer1", "coinpack"}) {
    EventDispatcher::PostEvent(EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED, std::string(id));
  }
  EventDispatcher::PostEvent(EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED, InfoPackInapp::FullID("coinpack"));
  EXPECT_THAT(heard, ElementsAre("PACK_IAP_BUY_SUCCESS:LimitedOffer1", "PACK_IAP_BUY_SUCCESS:CoinPack"));

  // Workshop is loaded twice to cover a reload of the same scene as well as a change of scene.
  for (const char* scene : {"MainHome", "Workshop", "Workshop"}) {
    Scene::Load(scene);
    Step(4);
    heard_.clear();
    // The test's own listener is added again after each load. With exactly one entry expected,
    // neither an earlier listener nor the repeated Init may produce a second.
    Listen({EventID::PACK_IAP_BUY_SUCCESS});
    limited->Init();  // as a second start would
    EventDispatcher::PostEvent(EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED, std::string("limitedoffer1"));
    EXPECT_THAT(heard, ElementsAre("PACK_IAP_BUY_SUCCESS:LimitedOffer1")) << scene;
  }
}

TEST_F(ShopTest, APopupIsMadeOncePerSceneAndItsCloseActionRunsOnce) {
  int closed = 0;
  Ref pack = Root().packController->GetPack(TypePack::CoinPack);
  Root().packController->ShowPack(TypePack::CoinPack, {&Root(), [&] { ++closed; }});
  Run(0.6s);
  Ref first = pack->view;
  EXPECT_EQ(first->priceTxt->text, "$1.99");
  PressBack();
  Run(0.7s);
  // This showing has no close action, so closing it must not run the one given to the first;
  // closed stays at 1.
  Root().packController->ShowPackEndGame(TypePack::CoinPack);
  Run(0.6s);
  EXPECT_EQ(pack->view, first);
  PressBack();
  Run(0.7s);
  EXPECT_EQ(closed, 1);
  Scene::Load("Workshop");
  Step(4);
  Root().packController->ShowPack(TypePack::CoinPack);
  // A scene load ends the life of the popup, and the next showing has to build another.
  EXPECT_NE(pack->view, first);
}

TEST_F(ShopTest, PurchaseWindowsEndAtMidnightOnMondayAndOnTheFirst) {
  struct Case {
    TypeLifeSale kind;
    DateTime last, end;
  };
  // The pairs sit at the edges: Monday the 4th and Sunday the 10th share the week that ends on the
  // 11th, 31 January leads to 1 February although February has no 31st, and December rolls into
  // the next year.
  for (auto [kind, last, end] : std::initializer_list<Case>{
           {TypeLifeSale::Daily, DateTime(2024, 3, 5, 23, 59), DateTime(2024, 3, 6)},
           {TypeLifeSale::Weekly, DateTime(2024, 3, 4, 9), DateTime(2024, 3, 11)},   // Monday
           {TypeLifeSale::Weekly, DateTime(2024, 3, 10, 9), DateTime(2024, 3, 11)},  // Sunday
           {TypeLifeSale::Monthly, DateTime(2024, 1, 31, 9), DateTime(2024, 2, 1)},
           {TypeLifeSale::Monthly, DateTime(2024, 12, 31, 9), DateTime(2025, 1, 1)},
       }) {
    EXPECT_EQ(WindowEnd(kind, last), end) << NameOf(kind) << " " << last.ToString();
  }
  EXPECT_EQ(WindowEnd(TypeLifeSale::Infinity, DateTime(2024, 3, 5)), std::nullopt);

  InfoPackInapp& bombs = Product("bomb3");
  bombs.SetBoughtPack();
  ShopGameElementData row{.inappID = "bomb3", .typeLife = TypeLifeSale::Daily, .numMaxBuy = 1};
  EXPECT_FALSE(row.IsCanBuy());
  // A failing condition is looked at before the purchase window, so IsCanBuy returns false without
  // touching the count.
  row.conditionShow.emplace_back().typeCondition = TypeConditionSelectPack::KillBoss;
  Clock::Advance(TimeSpan::FromDays(1));
  EXPECT_FALSE(row.IsCanBuy());
  EXPECT_EQ(bombs.CurrentNumBuy(), 1);  // no reset while the row is not shown
  row.conditionShow.clear();
  // IsCanBuy also writes: with the condition gone and the day over, it sets the count back from 1
  // to 0 before it answers.
  EXPECT_TRUE(row.IsCanBuy());
  EXPECT_EQ(bombs.CurrentNumBuy(), 0);
}

TEST_F(ShopTest, TheShopBoxListsATabWithBoughtOutRowsLastAndPricesCrystalRowsFromTheirList) {
  Ref box = ChoiseTabShopBox::Setup();
  box->InitState(TypeTabShop::Consumable);
  Run(0.6s);
  auto shown = [&] {
    std::vector<std::string> rows;
    // Reads the order from the child nodes, which is the order on screen, and leaves out hidden
    // pool rows.
    for (Ref row : box->parentElements->Children()) {
      if (row->IsActiveSelf()) rows.push_back(row->Get<ShopTabElement>()->dataElement->inappID);
    }
    return rows;
  };
  EXPECT_THAT(shown(), ElementsAre("bomb3", "shield3", "pow3", "upgrade3", "usefulitems51", "energy50"));
  Ref bombs = box->poolList.front();
  EXPECT_EQ(bombs->priceNotInappTxt->text, "20");
  EXPECT_EQ(bombs->lifeLeftText->text, "5 left today");
  for (Ref tab : box->tabShops) EXPECT_EQ(tab->selectImg->color.a > 0, tab->typeTab == TypeTabShop::Consumable);

  Wallet().AddValueItem(Diamod, 200, "");
  // Five purchases at 20 take 100 crystals and give 15 bombs, which uses up the day's five. The
  // row shows itself as purchased at once, but moves to the end only when ShowTab lists the tab
  // again.
  for (int i = 0; i < 5; ++i) bombs->Buy();
  EXPECT_EQ(Wallet().GetValueItem(Bomb), 1 + 15);
  EXPECT_TRUE(bombs->purchasedObj->IsActiveSelf());
  EXPECT_EQ(bombs->purchasedDetailTxt->text, "Back tomorrow");
  box->ShowTab(TypeTabShop::Consumable);
  EXPECT_THAT(shown(), ElementsAre("shield3", "pow3", "upgrade3", "usefulitems51", "energy50", "bomb3"));
}

TEST_F(ShopTest, TheSingleListBoxTitlesFourTabsAndListsRowsInTheirOrderBoughtOutOnesIncluded) {
  Ref box = Context::ShopTabBox();
  // The action appends to the title, so the text checked at the end shows both that it ran and
  // that it ran once.
  box->moreActionOff = {&Root(), [&] { box->nameTabText->text += " closed"; }};
  auto shown = [&] {
    std::vector<std::string> rows;
    for (Ref row : box->parentElements->Children()) {
      if (row->IsActiveSelf()) rows.push_back(row->Get<ShopTabElement>()->dataElement->inappID);
    }
    return rows;
  };
  Wallet().AddValueItem(Diamod, 200, "");
  box->Show(TypeTabShop::Consumable);
  for (int i = 0; i < 5; ++i) box->poolList.front()->Buy();
  // Showing the tab again lists its rows anew, and unlike the other box this one leaves the
  // bought-out row in its place.
  box->Show(TypeTabShop::Consumable);
  EXPECT_THAT(shown(), ElementsAre("bomb3", "shield3", "pow3", "upgrade3", "usefulitems51", "energy50"));
  EXPECT_TRUE(box->poolList.front()->purchasedObj->IsActiveSelf()) << "bought out, and still first";
  // The order matters: Crystal comes last and has no title of its own, so the label keeps the SS
  // Shop set just before it.
  for (auto [tab, title] : {std::pair{TypeTabShop::Popularity, "Popularity"},
                            {TypeTabShop::Consumable, "Consumable"},
                            {TypeTabShop::SubscriptionGiftPack, "Subscription Gift Pack"},
                            {TypeTabShop::SSShop, "SS Shop"},
                            {TypeTabShop::Crystal, "SS Shop"}}) {
    box->Show(tab);
    EXPECT_EQ(box->nameTabText->text, title);
  }
  EXPECT_EQ(Context::ShopTabBox(), box);
  box->Close();
  Run(0.6s);
  EXPECT_FALSE(box->IsActive());
  EXPECT_EQ(box->nameTabText->text, "SS Shop closed");
}

// A row sold for money says what it holds under its name; one sold for crystals or coins shows its price alone.
TEST_F(ShopTest, EveryRowSoldForMoneyListsWhatItHolds) {
  Ref box = ChoiseTabShopBox::Setup();
  for (TypeTabShop tab :
       {TypeTabShop::Popularity, TypeTabShop::Consumable, TypeTabShop::SSShop, TypeTabShop::DailyDeal}) {
    box->ShowTab(tab);
    Run(0.6s);
    for (Ref node : box->parentElements->Children()) {
      Ref row = node->Get<ShopTabElement>();
      // Rows without a product record have no kind of price to test, and the check must come
      // before infoIAP is used below.
      if (!node->IsActiveSelf() || !row->infoIAP) continue;
      const std::string& id = row->dataElement->inappID;
      std::vector<std::string> lines;
      for (Ref line : row->nameTextItems) {
        if (line->IsActive()) lines.push_back(line->text);
      }
      if (row->infoIAP->isIAP()) {
        EXPECT_THAT(lines, Not(IsEmpty())) << id;
        // A line that starts with s_ would be a text key shown in place of its translation.
        EXPECT_THAT(lines, Each(Not(StartsWith("s_")))) << id;
      } else {
        EXPECT_THAT(lines, IsEmpty()) << id;
      }
    }
  }
}

}  // namespace
