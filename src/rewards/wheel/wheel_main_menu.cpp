/*
 * Runs the lucky wheel's timing, buttons and gifts on top of the base wheel's states. The fixed
 * update compares lastUpgrade with the clock and either shows the count-down or offers the free
 * spin and sets a resting wheel idling. A press, for a free spin or one earned by a video, leads
 * to the stop; the base then turns the wheel to the slot in _currentPointer, and ShowGift pays it,
 * restarts the wait and unlocks the buttons. The last gift, the spin count and whether a video
 * spin is still owed are kept through PellwickDataManager, the ticket on offer in this popup.
 */
#include "rewards/wheel/wheel_main_menu.h"

#include "core/audio/music_manager.h"
#include "core/constants/popup_path.h"
#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/events/game_event.h"
#include "core/popups/confirm_box.h"
#include "core/popups/home_screen.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/quests/progress.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/rent_ship_data.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_daily.h"
#include "services/ads_controller.h"
#include "services/analytics.h"
#include "services/framework.h"

COMPONENT(WheelMainMenuController, AbsWheelPanelController, wheelUnlimited, wheelRandomCard, wheelRandomTicket);
COMPONENT(WheelMainMenuViewer, AbsWheelPanelViewer, btn_SpinNormal, btn_SpinByWatchVideo, btn_SpinStopVideoReward,
          btn_SpinPay, rewardNotify);

namespace {

namespace Data = PellwickDataManager;
using enum ItemType;

void Message(std::string_view title, std::string_view text) {
  Context::Confirm()->AddMessageYes(Localization::Get(title), Localization::Get(text), nullptr,
                                    Localization::Get("s_Ok_Uper"));
}

}  // namespace

WheelMainMenuViewer& WheelMainMenuController::View() const {
  // The cast is unchecked, so wheelPanelView must hold a WheelMainMenuViewer.
  return static_cast<WheelMainMenuViewer&>(*wheelPanelView);
}

bool WheelMainMenuController::IsFreeSpinReady() const {
  // With timeRewardLucky at 4 and the last gift at 10:00, the spin is ready from 14:00 on, that
  // moment included.
  return lastUpgrade + TimeSpan::FromHours(static_cast<double>(Root().timeRewardLucky)) <= Clock::Now();
}

void WheelMainMenuController::Init() {
  AbsWheelPanelController::Init();
  EventDispatcher::Listener listener{this, &WheelMainMenuController::OnRewardNoticeClosed};
  // Open runs Init on a kept popup each time; removing first keeps it to one registration.
  EventDispatcher::RemoveListener(EventID::NOTIFY_REWARD_CLOSE, listener);
  EventDispatcher::RegisterListener(EventID::NOTIFY_REWARD_CLOSE, listener);
}

void WheelMainMenuController::OnRewardNoticeClosed(const std::any&) {
  // After a gift isResetSpin is clear, so SetUpPrize draws a new ticket here; at other times it
  // keeps the one on offer.
  _database->RefreshList();
  SetUpPrize();
}

bool WheelMainMenuController::CanAutoRotate() const {
  if (!autoSpinStart) return false;
  // TouchSpinAfterWatchVideo is false from a watched video until its spin is stopped, so the wheel
  // also idles for a spin still owed.
  return IsFreeSpinReady() || !Data::TouchSpinAfterWatchVideo.Get();
}

void WheelMainMenuController::InitState() {
  // The base decides on idling by the gift this popup held before, as it always has: a new popup counts as ready.
  AbsWheelPanelController::InitState();
  lastUpgrade = Data::GetLastRewardGift.GetUpToNow();
  isComplete = IsFreeSpinReady();
  WheelMainMenuViewer& view = View();
  if (!isComplete) {
    view.SetStateButtonSpinNormal(false);
    // A video spin earned in an earlier visit must still be stoppable.
    view.SetStateButtonSpinStopVideoReward(!Data::TouchSpinAfterWatchVideo.Get());
    return;
  }
  view.SetStateButtonSpinNormal(true);
  Data::SpinCount.Set(1);
  Data::TouchSpinAfterWatchVideo.Set(true);
  view.SetStateWatchVideoButton(true);
}

void WheelMainMenuController::UpdateTimeCountDown() {
  isComplete = IsFreeSpinReady();
  WheelMainMenuViewer& view = View();
  // ShowGift raises the count from 1 to 2, which lets the count-down show. With a gift at 10:00, 4
  // hours to wait and the clock at 13:15, it reads 00:45:00.
  if (!isComplete && Data::SpinCount.Get() >= 2) {
    view.SetStateCountDown(true);
    TimeSpan due = TimeSpan::FromHours(static_cast<double>(Root().timeRewardLucky));
    view.SetTimeCountDown(lastUpgrade + due - Clock::Now());
    return;
  }
  view.SetStateCountDown(false);
  view.SetStateButtonSpinNormal(true);
  view.SetStateWatchVideoButton(true);
  view.SetStateButtonSpinStopVideoReward(false);
  Data::SpinCount.Set(1);
  // Only a resting wheel is started; a spin or stop under way keeps its state.
  if (stateSpin == StateSpin::None) stateSpin = StateSpin::PRIVIOUS_START;
}

void WheelMainMenuController::OnClickStopSpin() {
  if (IsStopping()) return;
  AbsWheelPanelController::OnClickStopSpin();
  // The base steps one state on, which from None would start the wheel; setting PRIVIOUS_END makes
  // the press stop it from there too, and the next update draws the prize.
  stateSpin = StateSpin::PRIVIOUS_END;
  _isFree = true;
  wheelPanelView->SetISelect(false);
}

void WheelMainMenuController::OnClickStopSpinRewardVideo() {
  if (IsStopping()) return;
  AbsWheelPanelController::OnClickStopSpinRewardVideo();
  Data::TouchSpinAfterWatchVideo.Set(true);
  wheelPanelView->SetISelect(false);
}

void WheelMainMenuController::OnClickSpinWatchVideoButton() {
  if (!TarvelIO::IntenetAvaiable()) return Message("s_Error", "s_CheckInternetConnection");
  Ref ads = OnRoot<AdsController>::Instance();
  if (!ads->IsLoadedAds()) return Message("s_LoadingVideo", "s_LetTryAgain");
  wheelPanelView->TurnOffSelect();
  bool shown = ads->ShowVideoReward({this, &WheelMainMenuController::HandleShowResultSuccess},
                                    {this, [] { Time::SetScale(1); }}, StringHelper::LUCKY_WHEEL_WATCH_VIDEO);
  if (!shown) HandleShowResultFail();
}

void WheelMainMenuController::HandleShowResultSuccess() {
  GameUtils::RaiseProgress(Progress::QuestEnum::WatchVideo, 1);
  // PRIVIOUS_START is passed over, so START uses the timer left by the last phase. After a
  // finished stop that timer has run out, and the next update moves on towards the loop.
  stateSpin = StateSpin::START;
  View().SetStateWatchVideoButton(false);
  View().SetStateButtonSpinStopVideoReward(true);
  Analytics::LogVideoSpin();
  Analytics::LogWatchVideo("LuckyWheel_Video");
  Time::SetScale(1);
  Data::TouchSpinAfterWatchVideo.Set(false);
}

WheelItemPrize WheelMainMenuController::GetItemRandomBasic(Ref<WheelPrizeItemUnlimited> table) {
  return table->RandomPrize(table->itemSlotList).value_or(WheelItemPrize{});
}

WheelItemPrize WheelMainMenuController::GetItemRandomUnlimited() {
  std::vector<WheelItemPrize> candidates;
  for (const auto& [kind, item] : Wallet().itemUnlimitedTime) {
    // Kinds for which CheckItemUnlimited holds are left out. The others enter the draw with their
    // first matching slot, and a kind without a slot is passed over.
    if (Data::CheckItemUnlimited(kind)) continue;
    auto first = std::ranges::find(wheelUnlimited->itemSlotList, kind, &WheelItemPrize::additionItem);
    if (first != wheelUnlimited->itemSlotList.end()) candidates.push_back(*first);
  }
  // With no candidate left the first slot is given, so the list must not be empty.
  if (candidates.empty()) return wheelUnlimited->itemSlotList.at(0);
  return *wheelUnlimited->RandomPrize(candidates);
}

void WheelMainMenuController::SetUpPrize() {
  wheelPanelView->SetCostPerSpin(_database->costPerSpin);
  for (int i = 0; i < std::ssize(_database->wheelItem); ++i) {
    const WheelItemPrize& slot = _database->wheelItem[i];
    if (slot.additionItem != RandomTicket) {
      wheelPanelView->SetUpItemSpin(i, slot.icon);
      continue;
    }
    // The ticket is drawn once between gifts; without this, reopening the wheel could change
    // idRentShip, the ship on offer.
    if (isResetSpin) continue;
    WheelItemPrize offer = GetItemRandomBasic(wheelRandomTicket);
    if (offer.additionItem == RandomCardRentShip) {
      Ref rentals = Wallet().dataRentShip;
      idRentShip = rentals->itemDatas.at(rentals->RandomShipSpin()).id;
      wheelPanelView->SetUpItemSpin(i, slot.icon);
    }
    isResetSpin = true;
  }
}

void WheelMainMenuController::ShowGift() {
  if (Ref home = HomeScreen::instance) home->ShowTopPanel(true);
  WheelMainMenuViewer& view = View();
  view.SetStateButtonInSpin(true);
  EventDispatcher::PostEvent(EventID::INTERACT_TRUE_BTN_INAPP);
  isResetSpin = false;
  HomeScreen::LockHomeBackKey(false);
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_Reward);
  if (wheelAnimator) wheelAnimator->SetBool("IsSpin", false);

  // _currentPointer was set when the stop began, so the list must keep its order from then until
  // here, or the gift would differ from the slot the wheel stopped at.
  const WheelItemPrize prize = _database->wheelItem.at(_currentPointer);
  switch (prize.additionItem) {
    case RandomCard: {
      // The slot only promises a card: this draw picks between ship and wingman, and a further one
      // picks which. A ship gives two cards, a wingman one.
      WheelItemPrize card = GetItemRandomBasic(wheelRandomCard);
      if (card.additionItem == RandomShipCard) {
        auto& ships = Tables().dataShips->itemDatas;
        Ref ship = ships.at(Random::Range(0, static_cast<int>(ships.size())));
        Wallet().AddCardShip(ship->ID, 2);
        view.ShowItemRewardCustom(card, ship->itemSprite, true, 2, 0);
      } else {
        auto& wingmen = Tables().dataMiniShips->miniShipData;
        Ref wingman = wingmen.at(Random::Range(0, static_cast<int>(wingmen.size())));
        Wallet().AddCardMiniShip(wingman->ID, 1);
        view.ShowItemRewardCustom(card, wingman->miniSprite, true, 1, 0);
      }
      break;
    }
    case RandomTicket: {
      const WheelItemPrize& ticket = wheelRandomTicket->itemSlotList.at(0);
      // Checked now and not when the ticket was drawn, as the ship may have been unlocked since.
      if (Wallet().IsShipUnlock(idRentShip)) {
        int coins = Random::Range(1000, 10000);
        Wallet().AddValueItem(Coin, coins, "");
        WheelItemPrize shown{.additionItem = Coin, .icon = ticket.icon, .valueResult = 1};
        view.ShowItemRewardCustom(shown, Tables().GetSpriteItem(Coin), false, coins, RewardDaily::kNoCard);
      } else {
        Wallet().AddShipRent(idRentShip, 1);
        Ref rentals = Wallet().dataRentShip;
        auto entry = std::ranges::find(rentals->itemDatas, idRentShip, &ItemRentShip::id);
        Ref<Sprite> icon = entry != rentals->itemDatas.end() ? entry->icon : ticket.icon;
        view.ShowItemRewardCustom(ticket, icon, true, 1, 1);
      }
      break;
    }
    default:
      Wallet().AddValueItem(prize.additionItem, prize.valueResult, StringHelper::ACTION_EARN_LUCKY_WHEEL);
      if (prize.additionItem == Unlimited) {
        WheelItemPrize unlimited = GetItemRandomUnlimited();
        Data::SetLastRewardGiftUnlimited(unlimited.additionItem, Clock::Now());
        view.ShowItemReward(unlimited);
      }
      view.ShowItemReward(prize);
  }

  GameUtils::RaiseMessage(GameEvent::OnIAPSucsses());
  // Each gift restarts the wait, one from a video included. Doing so before the state returns to
  // None keeps the fixed update from starting the wheel again at once.
  lastUpgrade = Clock::Now();
  Data::GetLastRewardGift.Set(lastUpgrade);
  Data::SpinCount.Add(1);
  // The video button is left as it is, so a free spin can be followed by one for a video.
  view.SetStateButtonSpinNormal(false);
  view.SetStateButtonSpinStopVideoReward(false);
}

void WheelMainMenuViewer::Init(Ref<AbsWheelPanelController> owner) {
  AbsWheelPanelViewer::Init(owner);
  instance = this;
  auto bind = [this](Ref<Button> button, void (AbsWheelPanelViewer::*handler)()) {
    // Init runs at each opening, so earlier handlers are cleared, or one press would be handled
    // several times.
    button->onClick.Clear();
    button->onClick.Add({this, [this, handler] { (this->*handler)(); }});
  };
  bind(btn_SpinNormal, &AbsWheelPanelViewer::OnClickSpinNormal);
  bind(btn_SpinByWatchVideo, &AbsWheelPanelViewer::OnClickSpinByWatchVideo);
  bind(btn_SpinStopVideoReward, &AbsWheelPanelViewer::OnClickStopSpinRewardVideo);
  bind(btn_SpinPay, &AbsWheelPanelViewer::OnClickSpinByPay);
  // This wheel sells no spin: its pay button would lead nowhere, so it is not shown.
  btn_SpinPay->SetActive(false);
}

void WheelMainMenuViewer::SetStateButtonInSpin(bool state) {
  if (backObject->closeBtn) backObject->closeBtn->interactable = state;
  for (Ref button : {btn_SpinNormal, btn_SpinByWatchVideo, btn_SpinStopVideoReward}) button->interactable = state;
}

void WheelMainMenuViewer::SetUpItemSpin(const std::vector<Ref<Sprite>>& sprites) {
  for (size_t i = 0; i < std::min(sprites.size(), iItemSpins.size()); ++i)
    AbsWheelPanelViewer::SetUpItemSpin(i, sprites[i]);
}

void WheelMainMenuViewer::ShowItemReward(const WheelItemPrize& prize) {
  AbsWheelPanelViewer::ShowItemReward(prize);
  Ref<Sprite> icon = Tables().GetSpriteItem(prize.additionItem);
  Start(ShowNotice(icon, prize.additionItem, prize.valueResult, false, RewardDaily::kNoCard));
}

void WheelMainMenuViewer::ShowItemRewardCustom(const WheelItemPrize& prize, Ref<Sprite> icon, bool isBG, int num,
                                               int indexCardPlane) {
  AbsWheelPanelViewer::ShowItemRewardCustom(prize, icon, isBG, num, indexCardPlane);
  // A num above zero wins over the prize's own amount: when an owned ship is paid out as 4200
  // coins, the notice says 4200 although valueResult is 1.
  Start(ShowNotice(icon, prize.additionItem, num > 0 ? num : prize.valueResult, isBG, indexCardPlane));
}

// Arguments are taken by value, as the routine resumes a second later, when the caller's prize may
// be gone.
Routine WheelMainMenuViewer::ShowNotice(Ref<Sprite> icon, ItemType kind, int amount, bool isBG, int indexCardPlane) {
  co_await Seconds(1);
  rewardNotify->SetActive(true);
  rewardNotify->InitState(icon, Localization::Get(UserProfile::GetKeyNameItem(kind)), amount, isBG, indexCardPlane);
}
