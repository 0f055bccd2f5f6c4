/*
 * Runs the video offers: each limits how often a video can be watched, shows that limit on its row
 * and pays random rewards. A day's count and the time of the last video are stored per offer,
 * while the pause and the cap are read from the configuration at each use. A routine clears an old
 * day's count and redraws the row once a second. A tap passes the checks of WatchVideoPack, and
 * the ads controller calls HandleWatchVideoSuccess, which counts the video before it pays. A
 * configuration with fewer than two numbers leaves the offer closed.
 */
#include "shop/events/video_pack.h"

#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/remote_records.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/data_contants.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_daily.h"
#include "services/ads_controller.h"
#include "services/framework.h"
#include "shop/events/event_item.h"

COMPONENT(ItemVideoPack, Component, eventItem, typeVideoPack, rewardPacks);
OPERATIONS(ItemVideoPack, OnClickVideo);
COMPONENT(VideoPackController, Component, lsEventItem);

namespace {

using enum ItemType;

constexpr float kPremiumStars = 4.5f;
// Config returns a reference, so its empty answer has to be an object that outlives the call.
const std::vector<int> kNone;

void Message(std::string_view title, std::string_view text) {
  Context::Confirm()->AddMessageYes(Localization::Get(title), Localization::Get(text), nullptr,
                                    Localization::Get("s_Ok_Uper"));
}

/// From 1 to `most`, both included; 1 when `most` is below it.
int UpTo(int most) { return Random::Range(1, std::max(most, 1) + 1); }

// Draws among the ships of at least 4.5 stars, and falls back to id 0 when there are none to pick
// from.
int PremiumShip() {
  std::vector<int> ids;
  for (const DataBaseShip& ship : Tables().dataShipsBase->lstBaseShipData) {
    if (ship.numStar >= kPremiumStars) ids.push_back(ship.IDShip);
  }
  return ids.empty() ? 0 : Random::Pick(ids);
}

}  // namespace

// The type's name keeps the offers' counts and times apart. Renaming a type would lose what
// players have stored under the old name.
std::string ItemVideoPack::Key(std::string_view prefix) const {
  return fmt::format("{}{}", prefix, NameOf(typeVideoPack));
}

int ItemVideoPack::Count() const { return Store::GetInt(Key("AMOUNT_WATCH_VIDEO_TODAY_"), 0); }

DateTime ItemVideoPack::LastWatch() const {
  // A local, so that the text outlives the StoredDate built on it.
  std::string key = Key("TIME_WATCH_VIDEO_BEFORE_TODAY_");
  return StoredDate{key, StoredDate::General, -24}.Get();
}

// Without a configuration the list is empty, so check for two entries before reading [0], the
// pause, or [1], the cap.
const std::vector<int>& ItemVideoPack::Config() const {
  Ref packs = Root().configAdsRewardPack;
  // So the card offer reads the gold array and the coin offer the gem array, as the configuration has always been read.
  return packs ? packs->GetPack(static_cast<int>(typeVideoPack)) : kNone;
}

void ItemVideoPack::Validate(Validator& validator) const {
  validator.Require(!rewardPacks.empty(), "needs something to grant");
}

// Compares calendar days, not elapsed hours: a video at 23:50 no longer counts at 00:10. If the
// clock is set back, the stored day lies ahead and the count stays.
void ItemVideoPack::ResetDay() {
  std::string key = Key("TODAY_");
  StoredDate today{key, StoredDate::General, -24};
  if (today.Get().Date() >= Clock::Now().Date()) return;
  Store::SetInt(Key("AMOUNT_WATCH_VIDEO_TODAY_"), 0);
  today.Set(Clock::Now());
}

void ItemVideoPack::Init() {
  ResetDay();
  // Drawn at once, because the routine waits a second before its first pass.
  if (Config().size() >= 2) {
    ShowLimit();
    ShowState();
  }
  KeepFresh();
}

void ItemVideoPack::OnEnable() { KeepFresh(); }

// Both Init and OnEnable come here, so the running routine is stopped first; otherwise two would
// redraw the same row.
void ItemVideoPack::KeepFresh() {
  refreshing_.Stop();
  refreshing_ = Start(Refresh());
}

// Past midnight a capped row opens again, and says so.
Routine ItemVideoPack::Refresh() {
  for (;;) {
    co_await Seconds(1);
    ResetDay();
    // Goes on waiting instead of ending, so a configuration that arrives later still opens the
    // row.
    if (Config().size() < 2) continue;
    ShowLimit();
    ShowState();
  }
}

// Shows the videos left, "3/5" after 2 of 5. It reads Config()[1] unchecked, so the caller makes
// sure that there are two entries.
void ItemVideoPack::ShowLimit() {
  int cap = Config()[1];
  eventItem->SetLimited(fmt::format("{}/{}", cap - Count(), cap));
}

void ItemVideoPack::ShowState() {
  const std::vector<int>& config = Config();
  if (config.size() < 2) return;
  DateTime now = Clock::Now();
  // With a pause of 300 s, a video at 12:00:00 allows the next from 12:05:00.
  DateTime next = LastWatch() + TimeSpan::FromSeconds(config[0]);
  bool open = Count() < config[1];
  bool rested = now >= next;
  eventItem->SetNotify(open && rested);
  eventItem->btnGet->interactable = open && rested;
  if (open && rested) return eventItem->ResetTime(false, "");
  // Below the cap the row waits for the pause to end; at the cap, for the day to end.
  int64_t left = open ? TimeManager::CaculateTime(now, next) : TimeManager::TimeLeftPassTheDay(now);
  eventItem->ResetTime(true, TimeManager::ShowTime(left));
}

// The same condition that enables the button in ShowState, so a change to one belongs in both. The
// size is tested first, which guards the two reads after it.
bool ItemVideoPack::CheckNotify() const {
  const std::vector<int>& config = Config();
  return config.size() >= 2 && Count() < config[1] && Clock::Now() >= LastWatch() + TimeSpan::FromSeconds(config[0]);
}

std::string ItemVideoPack::GetPlaceVideo() const {
  if (typeVideoPack == TypeVideoPack::VideoCrystal) return "video_main_home_crystal";
  if (typeVideoPack == TypeVideoPack::VideoCoin) return "video_main_home_coin";
  return "video_main_home_card";
}

void ItemVideoPack::WatchVideoPack() {
  // A tap just after midnight can come before the routine's next pass, and would meet yesterday's
  // count.
  ResetDay();
  const std::vector<int>& config = Config();
  if (config.size() < 2) return;  // an offer that the configuration leaves out cannot be watched
  if (Count() >= config[1]) return Message("s_Information", "s_ResetClaimOnTomorow");
  if (!TarvelIO::IntenetAvaiable()) return Message("s_Error", "s_CheckInternetConnection");
  bool shown = OnRoot<AdsController>::Instance()->ShowVideoReward({this, &ItemVideoPack::HandleWatchVideoSuccess},
                                                                  {this, [] { Time::SetScale(1); }}, GetPlaceVideo());
  // If no video was shown, the time scale is set back to 1 here instead of by the callback.
  if (!shown) Time::SetScale(1);
}

void ItemVideoPack::HandleWatchVideoSuccess() {
  // The count and the time are stored before anything is paid; from here the video counts towards
  // the cap and the pause runs.
  Store::SetInt(Key("AMOUNT_WATCH_VIDEO_TODAY_"), Count() + 1);
  std::string lastKey = Key("TIME_WATCH_VIDEO_BEFORE_TODAY_");
  StoredDate{lastKey, StoredDate::General}.Set(Clock::Now());

  std::vector<RewardGlobal> granted;
  for (const RewardGlobal& reward : rewardPacks) {
    RewardGlobal got{.nameReward = reward.nameReward, .itemType = reward.itemType};
    switch (reward.itemType) {
      case RandomShipCard:
      // A random kind becomes a real one before it is granted: an amount of 5 gives 1 to 5 cards,
      // all of one ship. The plain draw uses a position in the ship list as the id, so ids must
      // run from 0 without gaps.
      case RandomPremiumShipCard: {
        int ships = static_cast<int>(Tables().dataShipsBase->lstBaseShipData.size());
        got = {reward.nameReward, CardShip, UpTo(reward.amount),
               reward.itemType == RandomShipCard ? Random::Range(0, ships) : PremiumShip()};
        Wallet().AddCardShip(got.idItem, got.amount);
        break;
      }
      case RandomMSCard: {
        int wingmen = static_cast<int>(Tables().dataMiniShipsBase->baseDataMS.size());
        got = {reward.nameReward, CardMiniShip, UpTo(reward.amount), Random::Range(0, wingmen)};
        Wallet().AddCardMiniShip(got.idItem, got.amount);
        break;
      }
      case Coin:
        // An amount of 5000 draws 1 to 5 and gives 1000 to 5000. One below 1000 divides to 0,
        // which UpTo raises to 1, so it gives 1000.
        got.amount = UpTo(reward.amount / 1000) * 1000;  // in whole thousands
        Wallet().AddValueItem(Coin, got.amount, "");
        break;
      default:
        got.amount = UpTo(reward.amount);
        Wallet().AddValueItem(reward.itemType, got.amount, "");
    }
    // The popup gets what was drawn, not the configured row, so it shows the amounts paid.
    granted.push_back(got);
  }
  RewardDaily::Setup()->ShowComboReward("", granted);

  const std::vector<int>& config = Config();
  // Tested only after paying, so a missing configuration costs the player no reward, just the
  // redraw.
  if (config.size() < 2) return;
  ShowLimit();
  eventItem->SetNotify(false);
  eventItem->btnGet->interactable = false;
  bool open = Count() < config[1];
  // The pause has only just begun, so its whole length shows until the routine's next pass counts
  // it down.
  eventItem->ResetTime(true, TimeManager::ShowTime(open ? config[0] : TimeManager::TimeLeftPassTheDay(Clock::Now())));
}

void VideoPackController::Init() {
  for (Ref offer : lsEventItem) offer->Init();
}

bool VideoPackController::CheckNotify() const {
  return std::ranges::any_of(lsEventItem, [](Ref<ItemVideoPack> offer) { return offer->CheckNotify(); });
}
