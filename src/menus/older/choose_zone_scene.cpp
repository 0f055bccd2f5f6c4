/*
 * Builds a row of zone buttons from three parallel lists, shows the stars and score summed over
 * all lands, and leads on to the level map. A button passes its presses up to the scene, which
 * dims the others, restores them on release and, for an unlocked zone, calls back into the button
 * to load the map. The zone and the land travel to the next scene through `GameUtils::currentZone`
 * and `Context::CurrentLand`.
 */
#include "menus/older/choose_zone_scene.h"

#include "core/audio/music_manager.h"
#include "core/root/context.h"
#include "data/data_manager.h"
#include "data/older/land_data.h"

COMPONENT(ZoneButton, Component, fx, ani, UI_i_main, UI_i_ship, UI_inButtonSprite);
COMPONENT(ChooseZoneScene, Component, zoneListParent, starText, scoreText, mainMenuSoundTrack, prefab_button, landDatas,
          sprites_mainZone, sprites_shipZone);
OPERATIONS(ChooseZoneScene, OnClickBackButton, OnClickShopEvent, MoveIn);

namespace {

using namespace GameUtils::SceneName;

constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void ZoneButton::FillData(int zone, Ref<Sprite> main, Ref<Sprite> ship, bool unlocked) {
  zoneID = zone;
  isUnlocked = unlocked;
  UI_i_main->sprite = main;
  UI_i_ship->sprite = ship;
  fx->SetActive(unlocked);
  resetDefaultColor();
}

void ZoneButton::resetDefaultColor() { SetColor(isUnlocked ? kWhite : kDimmed); }

void ZoneButton::SetColor(Color color) {
  for (Ref image : UI_inButtonSprite) image->color = color;
}

void ZoneButton::OnClickLandButton() {
  // Both values are set before the load is requested, so the map cannot start with the previous
  // zone.
  GameUtils::currentZone = zoneID;
  Context::CurrentLand = landPath;
  Context::LoadLevelAsyn(CHOOSE_SCENE);
}

// The scene is looked up among the parents, so a button works only somewhere below it.
void ZoneButton::OnPointerDown() { GetInParents<ChooseZoneScene>()->OnZoneButtonClick(this); }

void ZoneButton::OnPointerUp() { GetInParents<ChooseZoneScene>()->OnZoneButtonUpClick(this); }

void ChooseZoneScene::Validate(Validator& validator) const {
  // `OnCreate` walks the lands and takes the pictures by the same index, so a shorter picture list
  // would fail there.
  validator.Require(landDatas.size() == sprites_mainZone.size() && landDatas.size() == sprites_shipZone.size(),
                    "each zone needs a land and two pictures");
  for (const std::string& land : landDatas) {
    validator.Require(bool(Content::LoadResource<LandData>(land)), "no land " + land);
  }
}

void ChooseZoneScene::OnCreate() {
  DataManager::preSceneName = CHOOSE_SCENE;
  for (int i = 0; i < std::ssize(landDatas); ++i) {
    Ref button = Instantiate(prefab_button, {.parent = zoneListParent});
    // Zone IDs start at 1 but the unlock test counts from 0: with `zoneUnlocked` at 2, the zones
    // with IDs 1, 2 and 3 are open.
    button->FillData(i + 1, sprites_mainZone.at(i), sprites_shipZone.at(i), zoneUnlocked >= i);
    button->SetName(fmt::format("Zone{}", i));
    button->landPath = landDatas[i];
    zoneButtonList.push_back(button);
  }
  // The resting place must be read before the first slide moves the list; read later, it would be
  // the off-side start, and each slide would end there.
  listPlace_ = zoneListParent->LocalPosition();
  SlideFrom(-1000).SetEase(Ease::OutBack);
}

void ChooseZoneScene::OnFirstFrame() {
  DataManager::Cache_ChooseTab = 0;
  if (Ref music = MusicManager::Instance()) music->PlayMusic(mainMenuSoundTrack);
  DrawText();
}

void ChooseZoneScene::DrawText() {
  // Summed as doubles, so many large scores cannot overflow an int on the way; the totals are
  // limited to int range only at the end.
  double stars = 0, score = 0;
  for (const std::string& land : landDatas) {
    Owned<LevelSaveGame> save = GameUtils::Load(land);
    for (const auto& [level, best] : save->StarDictionary) stars += best;
    for (const auto& [level, best] : save->ScoreDictionary) score += best;
  }
  Context::CurrentMaxScore = SaturatedInt(score);
  starText->text = std::to_string(SaturatedInt(stars));
  scoreText->text = std::to_string(Context::CurrentMaxScore);
}

Tween ChooseZoneScene::SlideFrom(float x) {
  // Only x is displaced, so the list slides level. The tween is returned so that the caller can
  // choose its easing.
  zoneListParent->SetLocalPosition(Vec2(x, listPlace_.y));
  return zoneListParent->TweenLocalMove(listPlace_, 1);
}

void ChooseZoneScene::MoveIn() {
  zoneListParent->SetActive(true);
  SlideFrom(-200);
}

void ChooseZoneScene::OnZoneButtonClick(Ref<ZoneButton> pressed) {
  pressed->ani->SetInt("state", 1);
  for (Ref button : zoneButtonList) {
    // The pressed button keeps its own colour, so a locked one stays dimmed.
    if (button != pressed) button->SetColor(kDimmed);
  }
}

void ChooseZoneScene::OnZoneButtonUpClick(Ref<ZoneButton> pressed) {
  pressed->ani->SetInt("state", 0);
  // Restores each button by its lock state, so locked zones stay dimmed and do not turn white.
  for (Ref button : zoneButtonList) button->resetDefaultColor();
  // The short delay lets the release animation show before the scene changes. A locked zone
  // animates too, but leads nowhere.
  if (pressed->isUnlocked) After(Seconds(0.2f), {pressed, &ZoneButton::OnClickLandButton});
}

void ChooseZoneScene::OnClickShopEvent() { Context::LoadLevelAsyn(SHOP_SCENE); }

void ChooseZoneScene::OnPressEscape() { Context::LoadLevelAsyn(HOME_SCENE); }
