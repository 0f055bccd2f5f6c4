/*
 * Starts the menu music and leads on to the choose scene, the options or, after a question, out of
 * the game.
 */
#include "menus/older/main_menu_scene.h"

#include "core/audio/music_manager.h"
#include "core/popups/confirm_box.h"
#include "core/popups/older/option_box.h"
#include "core/root/context.h"
#include "core/text/localization.h"
#include "data/data_manager.h"

COMPONENT(MainMenuScene, Component, mainMenuSoundTrack);
OPERATIONS(MainMenuScene, OnClickPlayButton, OnClickSettingButton);

void MainMenuScene::OnFirstFrame() {
  // The land map restores this tab, so after a visit to the title it opens on its levels and not
  // on the ship panel.
  DataManager::Cache_ChooseTab = 0;
  MusicManager::Instance()->PlayMusic(mainMenuSoundTrack);
}

void MainMenuScene::OnClickPlayButton() { Context::LoadLevelAsyn(GameUtils::SceneName::CHOOSE_SCENE); }

void MainMenuScene::OnClickSettingButton() { OptionBox::Setup(); }

void MainMenuScene::OnPressEscape() {
  using Localization::Get;
  // Only the yes answer carries a callback, so the game quits on that answer alone.
  Context::Confirm()->AddMessageYesNo("", Get("s_DoYouWantToLeave"), {this, [] { Engine::Quit(); }}, nullptr,
                                      Get("s_Ok_Uper"), Get("s_Cancel"), false);
}
