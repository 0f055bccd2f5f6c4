/*
 * A map node and an entry of the numbered list both record the chosen level through ChooseLevel
 * before they lead on, the node to the ship panel of its map and the entry to the play scene.
 */
#include "menus/older/level_buttons.h"

#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/data_manager.h"
#include "data/user_profile.h"
#include "menus/older/land_map_scene.h"

COMPONENT(LevelButton, Component, rect, levelText, body, openBody, button);
OPERATIONS(LevelButton, OnClickLevelButton);
COMPONENT(StarLevelButton, LevelButton, starImage, stars);
COMPONENT(ChooseButton, Component);
COMPONENT(ChooseSceneManager, Component, buttonsParent);

namespace {

// The right-hand assignment runs first, so both places end up with the same number.
void ChooseLevel(int level) { Wallet().LevelChoose = GameUtils::currentLevel = level; }

}  // namespace

void LevelButton::SetLevel(int levelIndex) {
  _levelIndex = levelIndex;
  levelText->text = std::to_string(levelIndex + 1);
}

void LevelButton::TurnOnBody() {
  body->sprite = openBody;
  button->interactable = true;
}

void LevelButton::OnClickLevelButton() {
  ChooseLevel(DataManager::GetLevelRealIndex(GameUtils::currentZone, _levelIndex));
  // The node must sit below a LandMapScene, which is looked up among its parents at each click.
  GetInParents<LandMapScene>()->ShowSelectShip();
}

void StarLevelButton::Validate(Validator& validator) const {
  // SetStar clamps its count to 0 to 3, so it can read up to index 3.
  validator.Require(stars.size() == 4, "it needs a picture for each of 0 to 3 stars");
}

void StarLevelButton::OnClickLevelButton() { Context::LoadLevelAsyn("MainGame"); }

void ChooseButton::UpdateIndex(int index) {
  LeveLindex = index;
  // Levels count from 0 but labels from 1, so index 0 shows as 1.
  Child(0)->Get<Text>()->text = Localization::Format("s_OlderLevelNumber", index + 1);
}

void ChooseButton::OnClick() {
  ChooseLevel(LeveLindex);
  Context::LoadLevelAsyn(GameUtils::SceneName::PLAY_SCENE);
}

void ChooseSceneManager::OnFirstFrame() {
  // A child's position is its level index, so reordering the children renumbers the levels. Each
  // child needs a ChooseButton.
  for (int i = 0; i < buttonsParent->ChildCount(); ++i) buttonsParent->Child(i)->Get<ChooseButton>()->UpdateIndex(i);
}
