/*
 * Runs the ship shop around one selection. A carousel announces its centred ship, the scene
 * remembers ship and carousel, and the main button then buys that ship or opens the power panel
 * for it. After a purchase, or on leaving the panel, the carousels reload and announce again,
 * which is what brings the captions and the light up to date. Coins spent in the panel go back
 * through the scene, so that the balance counter runs along. Stored data must therefore be changed
 * before a reload, and the old balance read before a payment.
 */
#include "hangar/older/shop_scene_manager.h"

#include "core/audio/music_manager.h"
#include "core/events/game_event.h"
#include "core/patterns/simple_pool.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "core/widgets/text_widgets.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/quests/progress.h"
#include "data/user_profile.h"
#include "hangar/older/sale_panels.h"
#include "menus/quests/quest.h"
#include "player/ship/main_character_controller.h"
#include "rewards/energy/energy_controller.h"
#include "shop/counters/counters.h"
#include "shop/inapp_controller.h"
#include "shop/inapp_panel.h"
#include "shop/shop_game_controller.h"

COMPONENT(ShopUpgradePanel, Component, shopScene, UI_text_upgradeDetaild, UI_Text_UpgradeValue,
          UI_Text_UpgradeValue_Diamod, UI_Text_powerText, UI_Image_UpgradeTitle, UI_Button_Upgrade,
          UI_Button_Upgrade_Diamod, UI_Image_itemShow, UI_image_UpgradeStars, Effect_Upgrade, upgradeSound);
OPERATIONS(ShopUpgradePanel, UpgradeItem);
COMPONENT(ShopSceneManager, Component, infinityScrolls, upgradePanel, backObjUpgradeShip, UI_Panel_Buy, backSceneBtn,
          backUpgradeBtn, UI_Text_ButtonBuy, UI_Text_ButtonBuyCoin, UI_2light, UI_Text_UserCoins_TextTween, counters,
          Prefab_EffectUnlock);
OPERATIONS(ShopSceneManager, OnBuyItemClickEvent, OnBackButtonClick, ClearShopPurchase, AddCoin);

namespace {

using BuyType = InfinityItemData::BuyType;
using PellwickDataManager::Coin;

// The "Guardian" was taken out of the game. Those who had bought it are paid back.
constexpr StoredFlag kHasGuardian{"GuardianShopPlayerKEYBUY_InfinityItemData"};
constexpr StoredInt kGuardianPower{"GuardianShopPlayerKEYPOWER_InfinityItemData"};
constexpr int kGuardianRefund = 100000;

}  // namespace

void ShopUpgradePanel::Init(Ref<InfinityItemData> ship, Ref<MainCharacterController> preview) {
  itemData = ship;
  preview_ = preview;
  Reload();
}

const UpgradeLevelData* ShopUpgradePanel::NextStep() const {
  // `step` is the number of steps already taken, and so the index of the next one: at two above
  // `POWER_MIN` it is 2, the third entry. The ship's own number of levels can end the list before
  // `POWER_MAX` does.
  int power = itemData->MaxPower(), step = power - InfinityItemData::POWER_MIN;
  bool exists = power < InfinityItemData::POWER_MAX && step < itemData->GetMaxLevel();
  return exists ? &itemData->UpgradeData->upgradeDatas[step] : nullptr;
}

void ShopUpgradePanel::Reload() {
  // `ClearShopPurchase()` reloads the panel even if no ship was ever opened in it.
  if (!itemData) return;
  int power = itemData->MaxPower();
  // The weapon index is one less than the power, so power 3 selects weapon 2. There is no preview
  // when the centred entry is no ship.
  if (preview_) preview_->SetWeapon(power - 1);
  UI_Text_powerText->text = itemData->PowerString();
  UI_Image_itemShow->sprite = itemData->itemSprite;
  for (int i = 0; i < std::ssize(UI_image_UpgradeStars); ++i) {
    // No star is lit at `POWER_MIN`; two steps above it, stars 0 and 1 are.
    UI_image_UpgradeStars[i]->SetActive(i < power - InfinityItemData::POWER_MIN);
  }
  const UpgradeLevelData* step = NextStep();
  // At full power the title and both buttons disappear, and the prices below are left as they
  // were.
  for (Ref part : {UI_Image_UpgradeTitle, UI_Button_Upgrade, UI_Button_Upgrade_Diamod}) part->SetActive(step);
  UI_text_upgradeDetaild->text = step ? Localization::Format("s_OlderPowerDetail", power + 1) : "";
  if (!step) return;
  UI_Text_UpgradeValue->text = std::to_string(step->coin);
  UI_Text_UpgradeValue_Diamod->text = std::to_string(step->diamod);
}

void ShopUpgradePanel::UpgradeItem(bool isUpgradeByCoin) {
  const UpgradeLevelData* step = itemData ? NextStep() : nullptr;
  if (!step) return;
  // Taken before the power is raised, because afterwards `NextStep()` would give the price of the
  // following step.
  int price = isUpgradeByCoin ? step->coin : step->diamod;
  if (Wallet().GetValueItem(isUpgradeByCoin ? ItemType::Coin : ItemType::Diamod) < price) {
    // Tells the shop which currency was short, and must be set before the shop opens.
    OnRoot<ShopGameController>::Instance()->isShowShopCoin = isUpgradeByCoin;
    return Root().OpenShop(TypeTabShop::Crystal);
  }
  // Coins go through the scene, which also animates its counter; crystals are taken straight from
  // the wallet.
  isUpgradeByCoin ? shopScene->SpentCoin(price) : Wallet().AddValueItem(ItemType::Diamod, -price, "");

  itemData->SetMaxPower(itemData->MaxPower() + 1);
  // Reached once per ship, as `NextStep()` gives nothing beyond `POWER_MAX`.
  if (itemData->MaxPower() == InfinityItemData::POWER_MAX) {
    GameUtils::RaiseProgress(Progress::QuestEnum::UpgradeShipMax, 1);
  }
  GameUtils::RaiseQuestProgress(Quest::QuestEnum::Mechanic, 1);
  Reload();
  // Ends the effect's earlier timer. With upgrades at 0 and 0.6 seconds, the first timer would
  // otherwise hide the second effect at 1.0 instead of 1.6.
  StopRoutines();
  Start(DoUpgradeAnim());
}

Routine ShopUpgradePanel::DoUpgradeAnim() {
  Effect_Upgrade->SetActive(true);
  MusicManager::Instance()->PlayOneShot(upgradeSound);
  co_await Seconds(1);
  Effect_Upgrade->SetActive(false);
}

// The handlers are added at creation, so they are in place before `Init()` starts on the first
// frame.
void ShopSceneManager::OnCreate() {
  GameUtils::AddHandler<HomeMessages::InappMessage>({this, [] { InappPanel::Setup(); }});
  GameUtils::AddHandler<GameEvent::OnItemShopSelectEvent>({this, &ShopSceneManager::OnItemShopSelectChangeHandler});
  GameUtils::AddHandler<GameEvent::OnIAPShipSucsses>({this, &ShopSceneManager::ShowUnlocked});
  GameUtils::AddHandler<GameEvent::OnIAPSucsses>({this, &ShopSceneManager::OnIAPDoneHandler});
  backObjUpgradeShip->actionDoOff = {this, &ShopSceneManager::OnUpgradeBackButton};
}

Routine ShopSceneManager::Init() {
  counters->InitControllerValue();
  OnRoot<EnergyTimeController>::Instance()->InitState();
  // One-shot sounds stay muted for as long as the scene lives; `OnDestroy()` turns them on again.
  MusicManager::Instance()->shotSource->mute = true;
  ShowUpgradePanel(false);
  ShowCoins(Coin.Get());
  // Comes after the first `ShowCoins()`, so that a refund's count replaces the plain balance and
  // not the other way round.
  RefundRemovedShip();

  int tab = DataManager::Cache_BuyTab.Get();
  // The stored tab may not fit this scene: with two carousels only 0 and 1 are accepted, and
  // otherwise no stored place is loaded.
  if (tab < 0 || tab >= std::ssize(infinityScrolls)) co_return;
  Ref first = infinityScrolls[tab];
  // The carousel sets itself up on its own schedule, and its stored place can be loaded only after
  // that.
  co_await Until([first] { return first->isInited; });
  first->LoadCachedData();
}

void ShopSceneManager::OnDestroy() {
  SimplePool::ClearPool();
  Ref music = MusicManager::Instance();
  // The music manager may already be gone when the scene is torn down, while the pool is cleared
  // in either case.
  if (!music) return;
  music->shotSource->mute = false;
  music->StopLoopOnShotSource(0);
}

void ShopSceneManager::RefundRemovedShip() {
  if (!kHasGuardian.Get()) return;
  Context::ConfirmBig()->AddMessageYes(Localization::Get("s_OlderRefundTitle"),
                                       Localization::Format("s_OlderRefund", kGuardianRefund), nullptr,
                                       Localization::Get("s_Ok_Uper"));
  // Clearing the flag is what makes this a single payment; left set, it would pay again on every
  // visit.
  kHasGuardian.Set(false);
  kGuardianPower.Set(InfinityItemData::POWER_MIN);
  // Read before the payment, so a balance of 500 is shown running up to 100500.
  int before = Coin.Get();
  Wallet().AddValueItem(ItemType::Coin, kGuardianRefund, "");
  ShowCoins(before);
}

void ShopSceneManager::OnItemShopSelectChangeHandler(const GameEvent::OnItemShopSelectEvent& message) {
  Ref ship = currentScrollItem = message.item;
  currentScroll_ = message.scroll;
  UI_2light->SetActive(ship->canUseCoin());

  // Shows one of the two labels and hides the other, so a caption of the previous ship cannot stay
  // beside the new one.
  auto caption = [this](Ref<Text> label, const std::string& text) {
    for (Ref each : {UI_Text_ButtonBuy, UI_Text_ButtonBuyCoin}) each->SetActive(each == label);
    label->text = text;
  };
  // Must return here, or the price of an owned ship would replace the word for upgrading.
  if (ship->checkBuy()) return caption(UI_Text_ButtonBuy, Localization::Get("s_OlderUpgrade"));
  if (ship->buyType == BuyType::COIN) caption(UI_Text_ButtonBuyCoin, std::to_string(ship->valueCoin));
  if (ship->buyType == BuyType::LEVEL_AND_MONEY) caption(UI_Text_ButtonBuy, ship->valueMoney);
  if (ship->buyType == BuyType::ONPACK) caption(UI_Text_ButtonBuy, Localization::Get("s_InPackOnly"));
  if (ship->buyType == BuyType::LEVEL) {
    caption(UI_Text_ButtonBuyCoin, Localization::Format("s_OlderUnlockNow", ship->valueCoin));
  }
}

void ShopSceneManager::OnIAPDoneHandler() {
  ShowCoins(Coin.Get());
  // More coins can bring the centred ship within reach, so the light is judged again. The captions
  // do not depend on the balance.
  if (currentScrollItem) UI_2light->SetActive(currentScrollItem->canUseCoin());
}

void ShopSceneManager::OnBuyItemClickEvent() {
  // Nothing is selected until a carousel has announced a ship.
  if (!currentScrollItem) return;
  if (currentScrollItem->checkBuy()) {
    ShowUpgradePanel(true);
    return upgradePanel->Init(currentScrollItem, currentScroll_->CurrentPreview());
  }
  if (currentScrollItem->buyType == BuyType::COIN || currentScrollItem->buyType == BuyType::LEVEL) BuyForCoins();
  Grants().TakeShip(*currentScrollItem);
}

void ShopSceneManager::BuyForCoins() {
  // A balance equal to the price is enough. When it falls short, the way to more coins is the
  // first button for a coin ship and the second for a level ship.
  if (Coin.Get() < currentScrollItem->valueCoin) return OfferCoins(this, currentScrollItem->buyType == BuyType::COIN);
  SpentCoin(currentScrollItem->valueCoin);
  // Saved before the reload in `ShowUnlocked()`, since the caption is chosen again by asking
  // whether the ship is owned.
  currentScrollItem->SaveData(1);
  ShowUnlocked();
}

void ShopSceneManager::ShowUnlocked() {
  ReloadCarousels();
  // Spawned after the reload, at the card that is then in the centre. A store purchase can also
  // end here before any carousel has been used, hence the test.
  if (currentScroll_) SimplePool::Spawn(Prefab_EffectUnlock, currentScroll_->CurrentCard()->Position());
}

void ShopSceneManager::ReloadCarousels() {
  // Each announces its ship as it reloads, so the one in use goes last.
  Ref inUse = currentScroll_;
  // Compares with the copy because each announcement overwrites `currentScroll_`. With three
  // carousels and the second in use, the order is first, third, second.
  for (Ref scroll : infinityScrolls) {
    if (scroll != inUse) scroll->Reload(true);
  }
  if (inUse) inUse->Reload(true);
}

// Does not check the balance, so the buying callers compare first. A negative amount adds coins,
// which `AddCoin()` relies on.
void ShopSceneManager::SpentCoin(int coin) {
  int before = Coin.Get();
  Coin.Add(-coin);
  ShowCoins(before);
}

void ShopSceneManager::ShowCoins(int from) {
  UI_Text_UserCoins_TextTween->Init(from, Coin.Get(), 1);
  UI_Text_UserCoins_TextTween->PlayTween(0);
  if (counters->coinButtonGUI) counters->coinButtonGUI->UpdateGold(true);
}

// The two views exclude each other, and each has its own back button.
void ShopSceneManager::ShowUpgradePanel(bool shown) {
  upgradePanel->SetActive(shown);
  backUpgradeBtn->SetActive(shown);
  UI_Panel_Buy->SetActive(!shown);
  backSceneBtn->SetActive(!shown);
}

void ShopSceneManager::OnUpgradeBackButton() {
  ShowUpgradePanel(false);
  // Upgrading leaves the carousels alone, so raised power and a smaller balance reach the cards,
  // captions and light only now.
  ReloadCarousels();
  for (Ref scroll : infinityScrolls) scroll->LoadMaxPowerAllItems();
}

void ShopSceneManager::OnBackButtonClick() {
  using namespace GameUtils::SceneName;
  // A player who came from a level goes back to choosing one; anyone else goes home.
  bool fromLevel = DataManager::preSceneName == PLAY_SCENE;
  Context::LoadLevelAsyn(fromLevel ? CHOOSE_SCENE : HOME_SCENE, fromLevel);
}

void ShopSceneManager::ClearShopPurchase() {
  for (Ref scroll : infinityScrolls) {
    scroll->shopInputData->ClearShopPurchase();
    scroll->shopInputData->ClearShopUpgrade();
  }
  // Reloads once, after every catalogue has been cleared, so that no card is drawn from
  // half-cleared data.
  ReloadCarousels();
  upgradePanel->Reload();
}
