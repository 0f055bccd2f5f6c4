/*
 * Decides when a chest falls, and follows it from the drop to the video that opens it. A drop is
 * first held in `tempTimeLastDrop`, and only `WinLevelResetChestVideo` writes it to the store,
 * where later levels read it for the quiet time and the count of wins. Eating the chest adds an
 * icon to the HUD that flies from the pickup to its slot.
 */
#include "level/pickups/drop_chest_in_game_controller.h"

#include "core/audio/music_manager.h"
#include "core/popups/confirm_box.h"
#include "core/root/game_controller.h"
#include "core/timing/time_manager.h"
#include "data/user_profile.h"
#include "level/pickups/item_game_manager.h"
#include "services/ads_controller.h"
#include "services/framework.h"

COMPONENT(ItemDropUI, Component, iconObj);
COMPONENT(DropChestInGameController, Component, parentUIItemDrop, itemDropChestVideoUI);

namespace {

constexpr int kWinsUntilCertain = 5;
constexpr int kQuietTime = 420;  // seconds after a chest in which no other drops
constexpr int kLeastPercent = 10;
constexpr int kMostPercent[] = {40, 60, 80};  // on Easy, Normal and Hard

bool IsQuietTime() {
  // With no drop stored yet there is no quiet time.
  std::optional<DateTime> last = DropChestInGameController::TimeLastDrop.Find();
  return last && TimeManager::CaculateTime(*last, Clock::Now()) < kQuietTime;
}

/// The level's number, within limits.
int DropPercent() {
  Ref profile = OnRoot<UserProfile>::Instance();
  int percent = std::max(profile->LevelChoose, kLeastPercent);
  int mode = profile->ModeChoose();
  // Level 3 gives 10, and level 55 gives 40 in mode 1 but 55 in mode 2. A mode outside 1 to 3 has
  // no upper limit.
  return mode >= 1 && mode <= std::ssize(kMostPercent) ? std::min(percent, kMostPercent[mode - 1]) : percent;
}

}  // namespace

Routine ItemDropUI::FlyIn(Vec3 from) {
  constexpr float kSpeed = 10;  // units a second
  iconObj->SetActive(false);
  co_await Seconds(0.02f);

  iconObj->SetActive(true);
  iconObj->SetPosition(from);
  iconObj->SetLocalScale(0.3f);
  co_await iconObj->TweenScale(0.8f, 0.25f).Finished();

  // The time follows from the distance, so the icon keeps the same average speed: 5 units take
  // half a second.
  float seconds = glm::distance(from, Position()) / kSpeed;
  iconObj->TweenLocalMove(Vec3(0), seconds);
  iconObj->TweenScale(0.4f, seconds);
}

void DropChestInGameController::DropChestVideo() {
  if (IsQuietTime()) return;
  // Five counted wins without a chest skip the roll.
  if (NumTurnWinPlayChestVideo.Get() >= kWinsUntilCertain || DropPercent() >= Random::Range(0, 100)) DoDropChestVideo();
}

void DropChestInGameController::DoDropChestVideo() {
  // Each inset reaches past the middle, which leaves a band 0.625 short of either side.
  constexpr float kInset = 5;
  Bounds view = Camera::View();
  float x = Random::Range(view.min.x + kInset, view.max.x - kInset);
  ItemGameManager::Instance->DropChangeChestVideo({x, view.max.y + 1, 0});
  tempTimeLastDrop = Clock::Now();
}

// Call it once the level is won. After a lost level the stored time and count stay as they were.
void DropChestInGameController::WinLevelResetChestVideo() const {
  if (tempTimeLastDrop) {
    // This is the time of the drop, not of the win: a chest that fell 100 seconds ago leaves 320
    // seconds of quiet.
    TimeLastDrop.Set(*tempTimeLastDrop);
    NumTurnWinPlayChestVideo.Set(0);
  } else if (!IsQuietTime()) {
    // A win within the quiet time does not count, as no chest could have dropped by then.
    NumTurnWinPlayChestVideo.Add(1);
  }
}

void DropChestInGameController::OnPlayerEatChestVideo(Vec3 posItem) {
  ++numEated_ChestVideo;
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_Item_ChangeShip);
  Instantiate(itemDropChestVideoUI, {.parent = parentUIItemDrop})->Init(posItem);
}

void DropChestInGameController::OpenChestVideo(Action openBoxVideo) {
  Ref ads = OnRoot<AdsController>::Instance();
  // The connection is checked first, so that a player who is offline is not told that the video is
  // still loading.
  if (!TarvelIO::IntenetAvaiable()) return ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  if (!ads->IsLoadedAds()) return ConfirmBox::Notice("s_LoadingVideo", "s_LetTryAgain");
  if (!ads->ShowVideoReward(std::move(openBoxVideo), nullptr, StringHelper::OPEN_CHEST_VIDEO_IN_GAME))
    Log::Info("The ad failed to be shown.");
}
