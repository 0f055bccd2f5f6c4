#pragma once

#include "core/kinds.h"

class ConfirmBigBox;
class ConfirmBox;
class ConfirmNotEnoughtBox;
class InfoNotifyBox;
class NewUpdateBox;
class SettingsPanel;
class ShopTabBox;
class WaitingBox;

ENUM(PellwickEnum, Home, Setting, Upgrade, Shop, Mission, Level, Inapp);
ENUM(InputType, Follow, Point);

/// The way to shared services, and values that the level and the menus share.
namespace Context {

// Every player weapon multiplies its delay between shots by `firerate`.
inline float FIRERATE_NORMAL = 1, FIRERATE_INACTION = 0.5f;
inline float firerate = 1, fireRateClone = 1;

inline PellwickEnum showPanel = PellwickEnum::Home;  // what the home screen opens on
inline bool showPause = true;                        // whether the level may show its pause panel
inline ItemType CurrentSelectItem = ItemType::None;  // the set of items taken into the next level
// From the content server.
inline int showAdsCounter = 1;
inline bool change_scene = true;
// Of the older level screens.
inline std::string CurrentLevel, CurrentLand;
inline int CurrentLevelIndex = 0, CurrentMaxScore = 0;

void Init();
/// Schedules the reminders of the two timed quests, once a day.
void SendDailyQuestNotify();
void LoadLevelAsyn(std::string_view scene, bool showLoading = true);
void SendLocalNotification(int id, int64_t delaySecond, const std::string& title, const std::string& message);
/// Keeps the child's pose in the world. A missing child is ignored.
void SetParentCustom(Ref<SceneObject> child, Ref<SceneObject> parent);

InputType inputType();
void SetInputType(InputType type);

// Each of these shows its popup. Those of other features are reached through their own `Setup`.
Ref<WaitingBox> Waiting();
Ref<ConfirmBox> Confirm();
Ref<ConfirmNotEnoughtBox> ConfirmNotEnought();
Ref<ConfirmBigBox> ConfirmBig();
Ref<SettingsPanel> SettingBox();
Ref<::InfoNotifyBox> InfoNotifyBox();
Ref<::NewUpdateBox> NewUpdateBox();
/// The shop's single list, which no screen opens. It is made with the shop.
Ref<::ShopTabBox> ShopTabBox();

}  // namespace Context
