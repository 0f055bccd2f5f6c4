/*
 * Sets up the part that the end-of-level views share. `Init` hides the panel and wires its buttons
 * to the scene, and must run before `ShowPanel` reveals it.
 */
#include "level/views/end_view.h"

#include "core/audio/music_manager.h"
#include "core/root/game_utils.h"
#include "level/hud/game_scene.h"
#include "rewards/cells/reward_level.h"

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
  // Silences shots still sounding when the panel opens, and keeps the source from looping again.
  shots->Stop();
  shots->loop = false;
}
