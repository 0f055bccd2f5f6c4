#include "level/views/end_view.h"

#include "core/audio/music_manager.h"
#include "core/events/home_messages.h"
#include "core/popups/confirm_box.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "level/hud/game_scene.h"
#include "rewards/cells/reward_level.h"
#include "services/ads_controller.h"
#include "services/framework.h"

COMPONENT(EndView, Component, panelContent, rewardLevel, upgradeBtn, selectLevel, restartBtn);

void EndView::Init(Ref<GameScene> scene) {
  controller_ = scene;
  panelContent->SetActive(false);
  upgradeBtn->onClick.Add({scene, [scene] { scene->ChangeScene(GameUtils::SceneName::SHOP_SCENE); }});
  selectLevel->onClick.Add({scene, [scene] { scene->BackFromGame(false); }});
  restartBtn->onClick.Add({scene, &GameScene::RestartLevel});
}

void EndView::ShowPanel() {
  panelContent->SetActive(true);
  Ref shots = MusicManager::Instance()->shotSource;
  shots->Stop();
  shots->loop = false;
}

void ShowEndVideo(const std::string& placement, Action onReward, Action onFail) {
  if (!TarvelIO::IntenetAvaiable()) return ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  Action onClose{WholeRun(), [] { Time::SetScale(1); }};
  if (!GameController::instance->adsController->ShowVideoReward(onReward, onClose, placement)) onFail();
}

void PayVideoCoins(int coins) {
  RewardLevel::Reward(ItemType::Coin, coins, 0);
  GameUtils::RaiseMessage(HomeMessages::GoldMessage{});
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_Reward);
}
