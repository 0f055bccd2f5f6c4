/*
 * Switches between the campaign, boss and endless pages and keeps the header in step with the map
 * in view. `ShowPage` writes the shared `gameMode`, from which `ShownMap` derives the active map,
 * so the mode and the page change together. Scrolling calls `ShowHeader`, which rewrites the texts
 * only when the sector or boss differs. After a level, `OpenNextOrSame` can open a node without a
 * tap.
 */
#include "menus/map/level_panel.h"

#include "core/effects/sprite_effects.h"
#include "core/events/home_messages.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "menus/map/level_map.h"
#include "menus/map/pre_level/select_item_box.h"
#include "menus/map/warp.h"

COMPONENT(LevelPanel, Component, scrollViewMission, scrollViewModeBoss, boxEndlessMode, imgBg, bgGame, quadBG, header,
          txtChapter, txtTitle, txtNumberStar, starBar, imgBtnMission, imgBtnModeBoss, imgBtnEndless, besideMaps);
OPERATIONS(LevelPanel, Button_Mission, Button_ModeBoss, Button_Endless, OnClickHome, OnClickLevel, OnClickJumpToShop);

void LevelPanel::Validate(Validator& validator) const {
  // `ShowPage` picks a background with a bool as the index, so exactly 0 and 1 are used.
  validator.Require(bgGame.size() == 2, "needs two backgrounds");
}

void LevelPanel::Init() {
  SetActive(true);
  for (Ref<LevelMap> map : {scrollViewMission, scrollViewModeBoss}) {
    map->onScrolled.Add({this, [this, map] {
                           quadBG->UpdateEvent({1, map->Height() / 4000});
                           // Both maps report here, but only the shown one may write the header
                           // they share.
                           if (map == ShownMap()) ShowHeader();
                         }});
  }
  // Online play has no page of its own; it falls back to the campaign, and `gameMode` changes with
  // it.
  ShowPage(GameUtils::gameMode == GameMode::ONLINE ? GameMode::MISSION : GameUtils::gameMode);
  OpenNextOrSame();
  Root().ShowRateBox();
}

Ref<LevelMap> LevelPanel::ShownMap() const {
  // Endless has no map, so callers must be ready for null.
  if (GameUtils::gameMode == GameMode::ENDLESS) return nullptr;
  return GameUtils::gameMode == GameMode::BOSS_MODE ? scrollViewModeBoss : scrollViewMission;
}

void LevelPanel::ShowPage(GameMode mode) {
  // A tap during a scene load is dropped, since changing `gameMode` then would alter the mode
  // under the scene being loaded.
  if (Scene::IsLoading()) return;
  GameUtils::gameMode = mode;
  auto show = [mode](GameMode own, Ref<SceneObject> page, Ref<Node> tab) {
    page->SetActive(mode == own);
    tab->SetActive(mode == own);
  };
  show(GameMode::MISSION, scrollViewMission, imgBtnMission);
  show(GameMode::BOSS_MODE, scrollViewModeBoss, imgBtnModeBoss);
  show(GameMode::ENDLESS, boxEndlessMode, imgBtnEndless);
  for (Ref node : besideMaps) node->SetActive(mode != GameMode::ENDLESS);
  imgBg->sprite = bgGame[mode == GameMode::BOSS_MODE];
  header->SetActive(bool(ShownMap()));
  // Forgetting the last name makes `ShowHeader` write everything afresh, even for the same sector.
  headerOf_.clear();
  if (ShownMap()) ShowHeader();
}

// It names the sector, or the boss, of the nodes in view.
void LevelPanel::ShowHeader() {
  Ref profile = OnRoot<UserProfile>::Instance();
  Ref map = ShownMap();
  // Levels count from 0 and zones from 1: if a zone held 10 levels, level 9 would be in zone 1 and
  // level 10 in zone 2.
  int inView = map->InView(), zone = inView / PellwickDataManager::NUM_LEVEL_IN_ZONE + 1;
  std::string names = map->isBossMode ? fmt::format("boss {}", inView) : fmt::format("sector {}", zone);
  if (std::exchange(headerOf_, names) == names) return;
  int stars = map->isBossMode ? profile->GetTotalStar_ModeBoss() : profile->GetTotalStar_Mission();
  // Each node is worth three stars: 40 nodes make 120, so 30 stars show as "30/120" and fill a
  // quarter of the bar.
  int most = 3 * static_cast<int>(map->warpList.size());
  txtNumberStar->text = fmt::format("{}/{}", stars, most);
  starBar->SetValue(static_cast<float>(stars) / most);

  if (map->isBossMode) {
    txtChapter->text = Localization::Get("s_BossFight_Uper");
    txtTitle->text = ToUpper(SelectItemBox::GetNameBossLocallization(inView));
  } else {
    txtChapter->text = Localization::Format("s_Sector_Uper", zone);
    txtTitle->text = Localization::Get(fmt::format("s_Sector{}", zone));
  }
}

void LevelPanel::OpenNextOrSame() {
  // Reset as it is read, even if no map is shown, so one level's request cannot open a box on a
  // later visit.
  LevelSwitchMode mode = std::exchange(_LevelSwitchMode, LevelSwitchMode::MANUAL);
  Ref map = ShownMap();
  if (!map || mode == LevelSwitchMode::MANUAL) return;
  // A reference, so `AUTONEXT` advances the profile's own `LevelChoose`. From 39 on a map of 40
  // nodes it becomes 40, and the range check opens nothing.
  int& level = Wallet().LevelChoose;
  if (mode == LevelSwitchMode::AUTONEXT) ++level;
  if (level >= 0 && level < std::ssize(map->warpList)) map->warpList[level]->OnClickWarp();
}

void LevelPanel::Button_Mission() {
  // A tap on the page already shown leaves `isDualPlayer` as it is.
  if (GameUtils::gameMode == GameMode::MISSION) return;
  PellwickDataManager::isDualPlayer = false;
  ShowPage(GameMode::MISSION);
}

void LevelPanel::OnClickHome() { GameUtils::RaiseMessage(HomeMessages::HomeMessage{}); }

// `ChooseLevelScene` handles this message in `ShowLevel`, which switches this panel on.
void LevelPanel::OnClickLevel() { GameUtils::RaiseMessage(HomeMessages::MapMessage{}); }

void LevelPanel::OnClickJumpToShop() {
  DataManager::Cache_ChooseTab = 0;
  Context::LoadLevelAsyn(GameUtils::SceneName::SHOP_SCENE);
}
