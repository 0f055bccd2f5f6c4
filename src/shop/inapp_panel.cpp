/*
 * Shows the shop page with its crystal, coin and premium products, and hands purchases to the
 * InappController behind Grants(). The panel is built once by Setup and refilled by InitState
 * whenever it is enabled or the premium pack is bought, so the Init of a cell has to bear being
 * run again. Rewards for watched videos are paid here, straight into the wallet. Free crystal
 * videos are limited by a stored count that starts over with a new day, and the premium cell swaps
 * its buy button for a countdown while premium runs.
 */
#include "shop/inapp_panel.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/events/home_messages.h"
#include "core/popups/confirm_box.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/data_contants.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/quests/progress.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_daily.h"
#include "rewards/vip/vip_detail.h"
#include "services/ads_controller.h"
#include "services/framework.h"
#include "shop/counters/counters.h"
#include "shop/inapp_controller.h"
#include "shop/pack_controller.h"
#include "shop/shop_game_controller.h"

COMPONENT(InappDiamodItem, Component, inappID, salePercent, priceText, fakePriceText, receiveText, oneTimeOffer_Obj,
          resultOneTime_Txt, affterOneTime_Txt, resultItem_Txt, typePack, VipPointNotHasOneTime, VipPointHasOneTime,
          isWatchVideoToClaim, turnFreeTxt, notOneTimeObj, saleObj, saleValueTxt);
OPERATIONS(InappDiamodItem, OnClickBuy, OnClickWatchVideo);
COMPONENT(InappCoinItem, Component, inappID, salePercent, priceText, receiveText, buyBtn, panelViewer);
COMPONENT(PremiumItemShop, Component, CoolDown_Obj, CoolDown_Txt, buy_Btn, priceText);
COMPONENT(InappPanel, BaseBox, Image_x2Coin, inappTextPrice, coinInapp, preniumPack, videoRewardText, watchVideoGroup,
          topPanel, contentScroll, vipDetailView);
OPERATIONS(InappPanel, OnClickHome, OnClickWatchVideo);

namespace {

constexpr StoredInt kFreeVideos{StringHelper::TURN_WATCH_VIDEO_CLIAM_DIAMOD};
constexpr StoredDate kFreeVideoDay{StringHelper::LAST_TIME_WATCH_VIDEO_CLIAM_DIAMOD, StoredDate::General};
constexpr float kCoinsInView = 288.8f;  // how far the content scrolls to show the coin products
// Heights of the panel off and on the screen. DoAppear and ActionDoOff share them, so that it
// leaves to where it came from.
constexpr float kHiddenY = -1347, kShownY = -3;

int MostFreeVideos() { return Root().MAX_TURN_WATCH_VIDEO_CLIAM_DIAMOD; }
// The number of videos already watched, not of those left. The clamp covers a stored count that
// lies outside the present limit: 7 stored with a limit of 5 reads as 5, which leaves 0 rather
// than -2.
int FreeVideos() { return std::clamp(kFreeVideos.Get(), 0, MostFreeVideos()); }

std::string VipText(int points) {
  return StringHelper::StringColor(StringHelper::StringPretty(points), "yellow") + " " +
         Localization::Get("s_VipPoints");
}

}  // namespace

void InappDiamodItem::OnCreate() {
  // A cell that stands for a pack does not listen for the end of a one-time offer.
  if (typePack != TypePack::None) return;
  EventDispatcher::RegisterListener(EventID::ONE_TIME_OFFER_END, {this, [this](const std::any& id) {
                                                                    // The cast throws unless the event carries a
                                                                    // std::string, so whoever posts it has to pass the
                                                                    // product id as one.
                                                                    if (std::any_cast<std::string>(id) == inappID)
                                                                      ActiveOneTimeOffer(false);
                                                                  }});
}

void InappDiamodItem::Init(Ref<InappController> controller) {
  // The free cell sells no product, so it leaves before a record is looked up.
  if (isWatchVideoToClaim) return InitStateFree();
  if (!itemData) itemData = controller->inAppdatabase->GetInfoIAP(inappID);
  // Done before the test for a record, so that a cell with an unknown id shows "?" instead of the
  // text it was laid out with.
  UpdatePrice();
  if (!itemData) return;
  ActiveOneTimeOffer(itemData->isHasOneTimeOffer && PellwickDataManager::IsStillOneTimeOffer(inappID));
  ActiveSaleOffer(itemData->IsSale());
  ActiveOneTimeOffer(false);  // as it has always been: the extra is granted, but not shown here
}

void InappDiamodItem::InitStateFree() {
  std::optional<DateTime> last = kFreeVideoDay.Find();
  // Time is counted from midnight of the stored day, so the limit falls with the calendar and not
  // 24 hours after the last video. Stored on Monday at 18:00, it gives 86399 on Monday at 23:59:59
  // and keeps the count; a second later it is 86400 and the count starts over. The absolute value
  // lets a clock set far back renew it too.
  if (!last || std::abs(TimeManager::CaculateTime(last->Date(), Clock::Now())) > 86399) {
    kFreeVideos.Set(0);
    kFreeVideoDay.Set(Clock::Now());
  }
  isWatchVideoSuccess = false;
  if (turnFreeTxt) turnFreeTxt->text = fmt::format("{}/{}", MostFreeVideos() - FreeVideos(), MostFreeVideos());
}

void InappDiamodItem::UpdatePrice() {
  if (priceText) priceText->text = Grants().GetPrice(inappID);
  if (fakePriceText && itemData && salePercent > 0) {
    // The price before the sale, in the currency of the price text.
    std::string sign = itemData->costBase;
    std::erase_if(sign, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ','; });
    // Cuts as many characters from the front as the sign is long, so costBase has to begin with
    // its currency: "$4.99" splits into "$" and "4.99".
    std::string digits = itemData->costBase.substr(std::min(sign.size(), itemData->costBase.size()));
    double price = std::strtod(digits.c_str(), nullptr);
    // Dividing by the share that is left after the sale gives back the price before it.
    // salePercent has to stay below 100, or the divisor reaches zero.
    fakePriceText->text = fmt::format("{}{:.2f}", sign, price / (1 - salePercent / 100));
  }
  ActiveOneTimeOffer(false);
}

// The two layouts exclude each other, so both are switched together. Without a record the objects
// still switch but the texts stay. The amounts come from the first row of each list, so further
// rows are not shown here.
void InappDiamodItem::ActiveOneTimeOffer(bool isActive) {
  if (oneTimeOffer_Obj) oneTimeOffer_Obj->SetActive(isActive);
  if (notOneTimeObj) notOneTimeObj->SetActive(!isActive);
  if (!itemData) return;
  if (isActive) {
    if (resultOneTime_Txt && !itemData->oneTimeOfferItems.empty())
      resultOneTime_Txt->text = StringHelper::StringPretty(itemData->oneTimeOfferItems.front().amountShow);
    if (affterOneTime_Txt && !itemData->items.empty())
      affterOneTime_Txt->text = StringHelper::StringPretty(itemData->items.front().amount);
    if (VipPointNotHasOneTime) VipPointNotHasOneTime->SetActive(false);
    if (VipPointHasOneTime) VipPointHasOneTime->text = VipText(itemData->VipPointOneTimeOffer);
  } else if (VipPointNotHasOneTime) {
    VipPointNotHasOneTime->SetActive(true);
    VipPointNotHasOneTime->text = VipText(itemData->VipPoint);
  }
}

// Needs a record when isActive is true; both callers test for one. An amount of 500 at 20 percent
// reads as 500 with a yellow 100 behind it, cut to a whole number as the grant does.
void InappDiamodItem::ActiveSaleOffer(bool isActive) {
  if (saleObj) saleObj->SetActive(isActive);
  int amount = itemData && !itemData->items.empty() ? itemData->items.front().amount : 0;
  if (!isActive) {
    resultItem_Txt->text = "   " + StringHelper::StringPretty(amount);
    return;
  }
  if (saleValueTxt) saleValueTxt->text = fmt::format("+{}%", itemData->percentBonusSale);
  resultItem_Txt->text =
      fmt::format("   {}+<color=yellow>{}</color>", StringHelper::StringPretty(amount),
                  StringHelper::StringPretty(static_cast<int>(itemData->percentBonusSale / 100.0 * amount)));
}

void InappDiamodItem::OnUpdate() {
  // Asked again every frame, so a sale that starts or ends while the shop is open changes the cell
  // without a reopening.
  if (itemData) ActiveSaleOffer(itemData->IsSale());
  // The flag is taken and cleared in one step, so one finished video is counted and paid once.
  if (!std::exchange(isWatchVideoSuccess, false)) return;
  kFreeVideos.Set(std::min(FreeVideos() + 1, MostFreeVideos()));
  // Writes the turns left from the new count: with a limit of 5 and one video watched it shows
  // "4/5". It also renews the count if the day has changed during the video.
  InitStateFree();
  int reward = Random::Range(8, 13);
  Ref wallet = OnRoot<UserProfile>::Instance();
  wallet->AddValueItem(ItemType::Diamod, reward, "watch_video_shop");
  RewardDaily::Setup()->ShowItemReward(Tables().GetSpriteItem(ItemType::Diamod),
                                       Localization::Get(UserProfile::GetKeyNameItem(ItemType::Diamod)), reward);
}

void InappDiamodItem::OnClickBuy() { Grants().BuyCoin(inappID); }

void InappDiamodItem::OnClickWatchVideo() {
  if (!isWatchVideoToClaim) return;
  // Looks at the day again before the limit is tested, so a player who kept the shop open past
  // midnight is not refused on yesterday's count.
  InitStateFree();
  if (FreeVideos() >= MostFreeVideos()) return ConfirmBox::Notice("s_Information", "s_ResetClaimOnTomorow");
  if (!TarvelIO::IntenetAvaiable()) return ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  OnRoot<AdsController>::Instance()->ShowVideoReward({this, &InappDiamodItem::HandleWatchVideoSuccess},
                                                     {this, [] { Time::SetScale(1); }}, "get_crystal_in_shop");
}

void InappDiamodItem::HandleWatchVideoFail() { Time::SetScale(1); }

void InappCoinItem::Init() {
  priceDiamod = Grants().GetPriceProductNotInapp(inappID);
  priceText->text = "   " + StringHelper::StringPretty(priceDiamod);
  const InfoPackInapp* pack = Grants().inAppdatabase->GetInfoProductNotIAP(inappID);
  int amount = pack && !pack->items.empty() ? pack->items.front().amount : 0;
  receiveText->text = "   " + StringHelper::StringPretty(amount);
  // InitState runs this again at each enabling of the panel. Without the clearing, handlers would
  // pile up and one click would buy several times.
  buyBtn->onClick.Clear();
  buyBtn->onClick.Add({this, &InappCoinItem::OnClickBuy});
}

void InappCoinItem::OnClickBuy() {
  Grants().BuyProductNotInapp(inappID);
  // The amounts at the top are read again, since the purchase has changed both crystals and coins.
  if (panelViewer) panelViewer->InitControllerValue();
}

void PremiumItemShop::Init() {
  remmingTimeToEnd = -1;
  bool has = PellwickDataManager::HasPrenium();
  CoolDown_Obj->SetActive(has);
  buy_Btn->SetActive(!has);
  if (has) {
    if (std::optional<DateTime> start = PellwickDataManager::PremiumStart()) {
      // Premium ends a fixed number of days after its stored start, so the time left is worked out
      // from the clock and stays right across a restart.
      DateTime end = *start + TimeSpan::FromDays(PellwickDataManager::PRENIUM_TOTAL_DAY);
      remmingTimeToEnd = static_cast<float>(TimeManager::CaculateTime(Clock::Now(), end) + 1);
      CoolDown_Txt->text = TimeManager::ShowTime(static_cast<int64_t>(remmingTimeToEnd));
      isCoolDown = true;
    }
    // While premium runs the button is hidden, so its price and handler are left alone until
    // CountDown calls Init again.
    return KeepCounting();
  }
  UpdatePrice();
  buy_Btn->onClick.Clear();
  buy_Btn->onClick.Add({this, &PremiumItemShop::ShowPack});
  KeepCounting();
}

void PremiumItemShop::OnEnable() { KeepCounting(); }

void PremiumItemShop::KeepCounting() {
  // Init and OnEnable both come here. Stopping the old routine first keeps two of them from
  // writing the same text.
  counting_.Stop();
  if (isCoolDown) counting_ = Start(CountDown());
}

// Then it looks again, and shows the price once premium has ended.
Routine PremiumItemShop::CountDown() {
  co_await TimeManager::CountDownText(remmingTimeToEnd, timer, CoolDown_Txt);
  // Cleared before Init, which does not clear it itself: left set, it would make KeepCounting
  // start another countdown after premium has ended.
  isCoolDown = false;
  Init();
}

void PremiumItemShop::UpdatePrice() {
  const std::string* id = Grants().inAppdatabase->IDIAP_Packs.Find(TypePack::PreniumPack);
  priceText->text = Grants().GetPrice(id ? *id : "");
}

void PremiumItemShop::ShowPack() { OnRoot<PackController>::Instance()->ShowPack(TypePack::PreniumPack); }

Ref<InappPanel> InappPanel::Setup() {
  // Has to be read before the base's Setup, which fills in the instance; afterwards a new panel
  // could not be told from a kept one.
  bool isNew = !instance;
  KeptPopup::Setup();
  if (isNew) instance->Init();
  instance->SetScrol();
  return instance;
}

void InappPanel::Init() {
  videoRewardText->text = StringHelper::StringPretty(videoReward);
  if (!backObj) backObj = Get<BackObj>();
  // Set before InitState, which leaves early without it.
  isInited = true;
  if (topPanel) topPanel->InitControllerValue();
  InitState();
  if (vipDetailView) vipDetailView->Init();
  // Registered here because Init runs once for each panel built; in InitState a listener would be
  // added at every opening.
  EventDispatcher::RegisterListener(EventID::PREIUM_PACK_BOUTH, {this, &InappPanel::InitState});
}

void InappPanel::InitState() {
  if (topPanel) topPanel->SetStatePanel(false);
  // OnEnable can come before Init has run, and the cells are not to be filled until then.
  if (!isInited) return;
  for (Ref cell : inappTextPrice) cell->Init(&Grants());
  for (Ref cell : coinInapp) cell->Init();
  preniumPack->Init();
  if (vipDetailView) vipDetailView->InitState();
  SetScrol();
}

void InappPanel::SetScrol() {
  Ref scroll = contentScroll->GetNode()->Parent()->Get<ScrollView>();
  // A scroll still under way would go on moving the content after it was put back to the top.
  KillTweens(scroll);
  scroll->SetScrolled(0);
  Ref shop = OnRoot<ShopGameController>::Instance();
  // The request for the coin products is used up by being read, so it does not move the content
  // again at a later call.
  if (!std::exchange(shop->isShowShopCoin, false)) return;
  // Runs in real time, so it moves even while the game's time scale is 0.
  scroll->TweenScrolled(kCoinsInView, 0.25f).RealTime();
}

void InappPanel::UpdatePrice() {
  for (Ref cell : inappTextPrice) cell->UpdatePrice();
}

void InappPanel::OnClickHome() {
  GameUtils::RaiseMessage(HomeMessages::HomeMessage{});
  GameUtils::RaiseMessage(HomeMessages::IAPJumpPopupFromIAP{});
}

void InappPanel::OnClickWatchVideo() {
  // With no video loaded the player gets a notice. Otherwise the reward waits for the result in
  // HandleShowResult.
  if (!RewardVideoHelper::IsReady()) {
    return ConfirmBox::Setup()->AddMessageYes(Localization::Get("s_NoVideo"),
                                              Localization::Get("s_NoVideoAvailableAtTheMoment"), nullptr, "Yes");
  }
  RewardVideoHelper::Show({this, &InappPanel::HandleShowResult});
}

void InappPanel::HandleShowResult(ShowResult result) {
  if (result == ShowResult::Skipped) return Log::Info("the coin video was skipped");
  // A video that was neither skipped nor finished ends without reward or message.
  if (result != ShowResult::Finished) return;
  GameUtils::RaiseProgress(Progress::QuestEnum::WatchVideo, 1);
  // A sale doubles the reward: a videoReward of 100 pays 200. The confirmation names the amount
  // paid, while the text set in Init shows the plain one.
  int coins = DataManager::OnSale ? 2 * videoReward : videoReward;
  Wallet().AddValueItem(ItemType::Coin, coins, "");
  ConfirmBox::Setup()->AddMessageYes(
      Localization::Get("s_Information"),
      fmt::format(fmt::runtime(Localization::Get("s_YouHaveReceived")), StringHelper::StringPretty(coins)), nullptr,
      "Yes");
  // Sent after the deposit, so that a listener reading the wallet finds the new amount.
  GameUtils::RaiseMessage(HomeMessages::GoldMessage{});
}

void InappPanel::OnEnable() {
  BaseBox::OnEnable();
  EventDispatcher::PostEvent(EventID::IAP_PANEL_OPEN);
  InitState();
}

// Hiding runs none of the base's actions: the panel only says that it has closed.
void InappPanel::OnDisable() { EventDispatcher::PostEvent(EventID::IAP_PANEL_CLOSE); }

void InappPanel::OnStart() {
  BaseBox::OnStart();
  // The same 0.35 as the slide in ActionDoOff; change the two together, so that closing and slide
  // keep the same length.
  if (backObj) backObj->timeAnimClose = 0.35f;
}

void InappPanel::DoAppear() {
  if (!isAnim || !mainPanel) return;
  // Stops a closing slide that may still run, which would otherwise pull against the opening one.
  KillTweens(mainPanel->GetNode());
  mainPanel->SetLocalPosition({0, kHiddenY, 0});
  mainPanel->TweenAxis(Pose::LocalPosition, Axis::Y, kShownY, 0.25f).Delay(0.05f).SetEase(Ease::OutBack).RealTime();
}

void InappPanel::ActionDoOff() {
  if (!isAnim || !mainPanel) return;
  KillTweens(mainPanel->GetNode());
  // No start height is set, so a panel closed halfway through its opening leaves from where it is
  // instead of jumping.
  mainPanel->TweenAxis(Pose::LocalPosition, Axis::Y, kHiddenY, 0.35f).SetEase(Ease::InBack).RealTime();
}
