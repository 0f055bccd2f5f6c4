/*
 * Gives energy for crystals, at a price that climbs with each purchase, or for watched videos.
 * Both sides live in stored counters and dates, and the limits, prices and labels are worked out
 * from them on each call. UpdateUI redraws the crystal side and starts its new day, and
 * InitStateFree does both for the videos. While the buy button is off, OnUpdate runs UpdateUI each
 * frame, which moves the count-down and brings the button back.
 */
#include "shop/boxes/enegry_box.h"

#include "core/popups/confirm_box.h"
#include "core/popups/home_screen.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/effects/effect_item_controller.h"
#include "rewards/vip/vip_controller.h"
#include "services/ads_controller.h"
#include "services/framework.h"
#include "shop/pack_controller.h"

COMPONENT(EnegryBox, ShrinkingBox, numAvailable_Txt, price_Txt, numEnegryResult_Txt, perCoolDownEnegry_Txt,
          numAvailableVideo_Txt, iconEnegry, iconEnegryVideo, buyButton, buyPremiumBtn);
OPERATIONS(EnegryBox, BuyEnegryHandle, OnClickWatchVideo, OnClickPremium);

namespace {

namespace Data = PellwickDataManager;

constexpr StoredInt kVideosWatched{StringHelper::TURN_WATCH_VIDEO_CLIAM_ESSENCE};
constexpr StoredDate kVideoDay{StringHelper::LAST_TIME_WATCH_VIDEO_CLIAM_ESSENCE, StoredDate::General};
constexpr int kMostVideos = Data::MAX_TURN_WATCH_VIDEO_CLIAM_ESSENCE;

int BuyLimit() { return Data::NUM_MAX_BUY_ENEGRY_IN_DAY + VipController::IncreenTurnBuyEnegry.Get(); }
// The VIP bonus is part of the limit and may change, so a stored count above the limit is read as
// the limit. IsSoldOut relies on this when it tests for equality.
int Buys() { return std::clamp(Data::NumBuyEnegryInDay.Get(), 0, BuyLimit()); }
bool IsSoldOut() { return Buys() == BuyLimit(); }
// The first purchase costs one PRICE_BUY_ENEGRY, the second two, the third three. Once sold out it
// falls back to one, which is what the next day starts with.
int Price() { return Data::PRICE_BUY_ENEGRY * (IsSoldOut() ? 1 : Buys() + 1); }
int Videos() { return std::clamp(kVideosWatched.Get(), 0, kMostVideos); }

void Grant(int energy, Ref<Node> icon) {
  Wallet().AddValueItem(ItemType::Energy, energy, "");
  OnRoot<EffectItemController>::Instance()->SpawnItemFlyWithTextNum(ItemType::Energy, icon->Position(),
                                                                    std::to_string(energy));
  // A second grant may come while the icon still pulses; without the stop and the reset to 1, the
  // new pulse would start from a swollen size.
  KillTweens(icon);
  icon->SetLocalScale(1);
  icon->TweenScale(1.1f, 0.2f).Loops(2, Loop::Yoyo).RealTime();
}

}  // namespace

void EnegryBox::OnStart() {
  ShrinkingBox::OnStart();
  // Open sets the flag after Setup returns, so this reset has to have run by then or the flag
  // would be lost.
  isCloseNow_ = false;
  // The VIP speed-up comes off the hour here, not off the period, so the label is only a rough guide.
  double perHour = 30857.143 / (3600 - static_cast<int>(VipController::IncreeEnegrySpeedUp.Get()));
  perCoolDownEnegry_Txt->text = fmt::format("+{}{}", std::trunc(perHour * 100) / 100, Localization::Get("s_PerHour"));
  numEnegryResult_Txt->text = std::to_string(Data::VALUE_ENEGRY_RETURN_TO_BUY);
  UpdateUI();
  InitStateFree();
}

void EnegryBox::OnUpdate() {
  if (!buyButton->interactable) UpdateUI();
}

void EnegryBox::UpdateUI() {
  // Buys below the limit carry over to the next day.
  if (IsSoldOut() && TimeManager::IsPassTheDay(Data::TimeBuyEnegry.Get(), Clock::Now())) Data::NumBuyEnegryInDay.Set(0);
  // Read after the reset above, so on a new day the button, the price and the count all start
  // fresh in the same call.
  buyButton->interactable = !IsSoldOut();
  price_Txt->text = std::to_string(Price());
  // With a limit of 5 and 2 bought, it shows 3 /5.
  numAvailable_Txt->text =
      IsSoldOut()
          ? Localization::Get("s_ResetIn") + " " + TimeManager::ShowTime(TimeManager::TimeLeftPassTheDay(Clock::Now()))
          : fmt::format("{} {} /{}", Localization::Get("s_Available"), BuyLimit() - Buys(), BuyLimit());
}

void EnegryBox::OnClickPremium() { OnRoot<PackController>::Instance()->ShowPack(TypePack::PreniumPack); }

void EnegryBox::BuyEnegryHandle() {
  if (IsClosing()) return;
  Ref wallet = OnRoot<UserProfile>::Instance();
  // Taken before the counter goes up, or the player would pay the next purchase's price.
  int price = Price();
  if (wallet->GetValueItem(ItemType::Diamod) < price) {
    // On the home screen the box makes way for the shop; elsewhere it stays open.
    if (HomeScreen::instance && backObj) backObj->DoOff();
    return Root().OpenShop(TypeTabShop::Crystal);
  }
  Data::NumBuyEnegryInDay.Set(Buys() + 1);
  // UpdateUI measures the new day from this time, so it is stored along with the count.
  Data::TimeBuyEnegry.Set(Clock::Now());
  Grant(Data::VALUE_ENEGRY_RETURN_TO_BUY, iconEnegry);
  wallet->AddValueItem(ItemType::Diamod, -price, StringHelper::ACTION_SPENT_BUY_ENEGRY);
  UpdateUI();
  if (isCloseNow_ || IsSoldOut()) Close();
}

void EnegryBox::InitStateFree() {
  // The day is stamped when the count is reset, not when a video is watched.
  if (TimeManager::IsPassTheDay(kVideoDay.Find().value_or(DateTime()), Clock::Now())) {
    kVideosWatched.Set(0);
    kVideoDay.Set(Clock::Now());
  }
  numAvailableVideo_Txt->text =
      fmt::format("{} {}/{}", Localization::Get("s_Available"), kMostVideos - Videos(), kMostVideos);
}

void EnegryBox::OnClickWatchVideo() {
  if (IsClosing()) return;
  if (!TarvelIO::IntenetAvaiable()) return ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  // The day may have turned since the box opened, so the count is brought up to date before the
  // limit is tested.
  InitStateFree();
  if (Videos() == kMostVideos) return ConfirmBox::Notice("s_Information", "s_ResetClaimOnTomorow");
  // A turn is used up only in the success handler; the other callback just sets the time scale to
  // 1.
  OnRoot<AdsController>::Instance()->ShowVideoReward({this, &EnegryBox::HandleWatchVideoSuccess},
                                                     {this, [] { Time::SetScale(1); }}, "get_enegry");
}

void EnegryBox::HandleWatchVideoSuccess() {
  kVideosWatched.Set(std::min(Videos() + 1, kMostVideos));
  Grant(Data::VALUE_ENEGRY_RETURN_TO_WATCH_VIDEO, iconEnegryVideo);
  InitStateFree();
}
