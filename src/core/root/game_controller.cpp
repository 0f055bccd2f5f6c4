// What the floors below the top ask of the root. The steps that make and start its parts are in the top floor's source.
#include "core/root/game_controller.h"

#include "core/popups/base_scenes.h"
#include "core/root/upper_parts.h"
#include "platform/run/window.h"

Ref<GameController> GameController::Create() {
  instance = Instantiate(TemplateOf<GameController>(Template::Load("templates/root/game_controller")));
  return instance;
}

bool GameController::FirstInstall() { return RunStart::instance->FirstInstall(); }

void GameController::InitLateOnce() { RunStart::instance->InitLateOnce(); }

// Viewport fractions run from (0, 0) at the bottom left to (1, 1) at the top right. The points are
// a snapshot: once the camera moves or changes size, they are out of date until the next call.
void GameController::InitPosScreen() {
  auto at = [](float x, float y) { return ToVec3(Camera::ViewportToWorld({x, y})); };
  topLeftScreen = at(0, 1);
  topRightScreen = at(1, 1);
  botLeftScreen = at(0, 0);
  botRightScreen = at(1, 0);
  middleScreen = at(0.5f, 0.5f);
}

// The inner assignment updates the running count, and its result is what gets stored, so the two
// agree.
void GameController::SetTimeOnlineReward(float seconds) { kTimeOnline.Set(timeOnlineReward = seconds); }

void GameController::OpenShop(TypeTabShop typeTab) { ShopFront::instance->OpenShop(typeTab); }

void GameController::SetActiveLockSpace(bool isActive) {
  // Reaches the scenes found at this moment; one loaded later keeps its own setting.
  for (Ref scene : Scene::FindAll<BaseScenes>()) scene->isLockEscape = isActive;
}

TypeShip GameController::GetTypeShip(std::string_view name) {
  constexpr std::string_view kNames[] = {"SS Serpent",   "SS Relentless", "SS Red Cactus", "SS Pally",
                                         "SS Warrior",   "SS Dragon",     "SS Trident",    "SS Blossom",
                                         "SS Star Fury", "SS Imperial",   "SS Lightning"};
  // The position in the table becomes the enum value, so the names must keep the order of
  // `TypeShip`. "SS Dragon" gives 5. An unknown name gives 11, and 11 % 11 is 0, the same value as
  // "SS Serpent".
  return static_cast<TypeShip>((std::ranges::find(kNames, Trim(name)) - kNames) % std::size(kNames));
}

void GameController::CopyText(const std::string& text) { Device::CopyToClipboard(text); }
