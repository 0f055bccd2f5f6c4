/*
 * Offers a rewarded video at the end of a run and pays out coins for one.
 */
#include "rewards/videos/end_video.h"

#include "core/audio/music_manager.h"
#include "core/events/home_messages.h"
#include "core/popups/confirm_box.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "rewards/cells/reward_level.h"
#include "services/ads_controller.h"
#include "services/framework.h"

void ShowEndVideo(const std::string& placement, Action onReward, Action onFail) {
  // Without a connection neither `onReward` nor `onFail` runs, so a caller must not wait for one
  // of them.
  if (!TarvelIO::IntenetAvaiable()) return ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  // Sets the scale to 1, whatever it was before the video.
  Action onClose{WholeRun(), [] { Time::SetScale(1); }};
  if (!OnRoot<AdsController>::Instance()->ShowVideoReward(onReward, onClose, placement)) onFail();
}

void PayVideoCoins(int coins) {
  RewardLevel::Reward(ItemType::Coin, coins, 0);
  GameUtils::RaiseMessage(HomeMessages::GoldMessage{});
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_Reward);
}
