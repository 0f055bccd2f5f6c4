/*
 * Builds the map of one zone on the first frame: it loads the land's data, makes a node and a line
 * point for each level, then applies the stored difficulty, places the marker and shows the
 * remembered tab. The difficulty is kept in GameUtils::Difficult and not in the scene, so the
 * arrow buttons read it, step it and write it back through SetMapType. A click on a level node
 * opens the ship panel by way of ShowSelectShip, and escape closes that panel before it leaves the
 * scene.
 */
#include "menus/older/land_map_scene.h"

#include "core/audio/music_manager.h"
#include "core/root/context.h"
#include "data/data_manager.h"
#include "data/older/land_data.h"
#include "data/pellwick_data_manager.h"
#include "menus/older/level_buttons.h"

COMPONENT(LandMapScene, Component, arrowSprites, textSprites, colors, hues, line, mapPanel, current, downButton,
          upButton, diffImage, lightImage, levelMat, starText, mainMenuSoundTrack, SelectShipPanel);
OPERATIONS(LandMapScene, OnClickDownButton, OnClickUpButton, OnClickBackButton);

void LandMapScene::Validate(Validator& validator) const {
  validator.Require(arrowSprites.size() == 3 && textSprites.size() == 3 && colors.size() == 3 && hues.size() == 3,
                    "each of the three difficulties needs an arrow, a picture, a colour and a hue");
}

void LandMapScene::OnFirstFrame() {
  DataManager::preSceneName = GameUtils::SceneName::CHOOSE_SCENE;
  Ref land = Content::LoadResource<LandData>(Context::CurrentLand);
  // A land without levels stops here, because LoadLevel clamps into 0 to last and needs at least
  // one node.
  if (!land || land->map.empty()) return OnPressEscape();

  if (Ref music = MusicManager::Instance(); music && !music->IsMusicPlaying()) music->PlayMusic(mainMenuSoundTrack);
  // The nodes come first: the star total and LoadLevel both read listButton.
  DrawLevelNode(*land);
  starText->text = fmt::format("{} / {}", 0, 3 * listButton.size());
  SetMapType(GetLevelType());
  LoadLevel();
  ShowTab(DataManager::Cache_ChooseTab);
}

void LandMapScene::DrawLevelNode(const LandData& land) {
  TemplateOf<LevelButton> source(Template::LoadResource(land.nodeButtonPrefab));
  for (int i = 0; i < std::ssize(land.map); ++i) {
    line->points.push_back(land.map[i].position);
    Ref node = Instantiate(source, {.parent = mapPanel});
    node->rect->SetAnchoredPosition(land.map[i].position);
    node->SetLevel(i);
    node->SetName(fmt::format("Node {}", i));
    // Unlocking is checked against the level's real index, which depends on the zone, and not
    // against its place in this land.
    int level = DataManager::GetLevelRealIndex(GameUtils::currentZone, i);
    if (PellwickDataManager::GetLevelUnlocked(0) >= level) node->TurnOnBody();
    listButton.push_back(node);
  }
}

LandMapScene::LevelType LandMapScene::GetLevelType() {
  int stored = GameUtils::Difficult.Get();
  // A stored value other than 1 or 2 counts as EASY, so the result can index the three-entry
  // lists.
  return stored == 1 || stored == 2 ? static_cast<LevelType>(stored) : LevelType::EASY;
}

void LandMapScene::SetMapType(LevelType type) {
  int index = static_cast<int>(type);
  GameUtils::Difficult.Set(index);
  // Each arrow has the look of the difficulty that it leads to.
  downButton->SetActive(type != LevelType::EASY);
  // The clamp keeps the index valid at the ends, where the button is hidden: EASY gives max(-1, 0)
  // = 0, and HARD gives min(3, 2) = 2 below.
  downButton->sprite = arrowSprites.at(std::max(index - 1, 0));
  upButton->SetActive(type != LevelType::HARD);
  upButton->sprite = arrowSprites.at(std::min(index + 1, 2));
  diffImage->sprite = textSprites.at(index);
  diffImage->SetNativeSize();
  lightImage->color = colors.at(index);
  // Without this, the tween of an earlier click would go on writing its own hue. The new one sets
  // out from hue_, the tint of the moment, so quick clicks cause no jump.
  KillTweens(levelMat);
  TweenValue<float>(
      levelMat, [this] { return hue_; }, [this](float hue) { SetHue(hue); }, static_cast<float>(hues.at(index)), 0.5f);
}

// A pale tint from the colour wheel: red at 0, green at 120 and blue at 240.
void LandMapScene::SetHue(float degrees) {
  hue_ = degrees;
  // At 0 degrees red gets 0.7 + 0.3 = 1, while green and blue get 0.7 - 0.15 = 0.55. A channel
  // stays between 0.4 and 1.
  auto channel = [degrees](float peak) { return 0.7f + 0.3f * std::cos(glm::radians(degrees - peak)); };
  levelMat->color = {channel(0), channel(120), channel(240), 1};
}

void LandMapScene::OnClickDownButton() {
  SetMapType(GetLevelType() == LevelType::HARD ? LevelType::NORMAL : LevelType::EASY);
}

void LandMapScene::OnClickUpButton() {
  SetMapType(GetLevelType() == LevelType::EASY ? LevelType::NORMAL : LevelType::HARD);
}

void LandMapScene::LoadLevel() {
  int last = static_cast<int>(listButton.size()) - 1;
  markerPlace_ = listButton[std::clamp(PellwickDataManager::GetLevelUnlocked(0), 0, last)]->rect->AnchoredPosition();
  BobMarker();
}

void LandMapScene::BobMarker() {
  current->SetAnchoredPosition(markerPlace_);
  current->TweenAnchoredPosition(markerPlace_ + Vec2(0, 15), 0.5f).Loops(kForever, Loop::Yoyo);
}

void LandMapScene::UnlockLevel(int index) {
  listButton.at(index)->TurnOnBody();
  BobMarker();
}

void LandMapScene::ShowTab(int tab) {
  // Kept outside the scene, so the next visit to the map opens on the same tab.
  DataManager::Cache_ChooseTab = tab;
  SelectShipPanel->SetActive(tab == 1);
}

void LandMapScene::OnPressEscape() {
  if (SelectShipPanel->IsActiveSelf()) return ShowLevel();
  Context::LoadLevelAsyn(GameUtils::SceneName::CHOOSE_SCENE);
}
