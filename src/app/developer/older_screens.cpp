/*
 * Shows one older screen at a time in place of the list, after giving it a sample land and level
 * if none is chosen.
 */
#include "app/developer/older_screens.h"

#include "core/root/context.h"
#include "core/root/game_utils.h"
#include "data/older/land_data.h"

COMPONENT(OlderScreens, Workshop, list, stage, sampleLand);
OPERATIONS(OlderScreens, Show, ShowList);

void OlderScreens::Show(const std::string& name) {
  if (Context::CurrentLand.empty()) {
    Context::CurrentLand = sampleLand;
    GameUtils::currentZone = 1;
    Ref land = Content::LoadResource<LandData>(sampleLand);
    // A land that is missing or has no levels leaves the name empty.
    Context::CurrentLevel = land && !land->map.empty() ? land->map.front().levelName : "";
    Context::CurrentLevelIndex = 0;
  }
  list->SetActive(false);
  screen_ = Instantiate(Template::Load("templates/older/" + name), {.parent = stage});
}

void OlderScreens::ShowList() {
  if (screen_) screen_->Destroy();
  list->SetActive(true);
}

void OlderScreens::OnBaseBack() {
  // A screen with a BaseScene handles the press itself; otherwise the list returns.
  if (Ref scene = screen_ ? screen_->Get<BaseScene>() : nullptr) return scene->OnPressEscape();
  ShowList();
}
