/*
 * Gathers small services behind plain functions: the first steps of a run, scene loading, local
 * notifications, the input choice and the shared popups. `Init` records the build's version code
 * and then asks for the day's reminders. The input choice lives in one stored flag that both its
 * reader and its writer use, and each popup is reached through its own `Setup`.
 */
#include "core/root/context.h"

#include "core/constants/config.h"
#include "core/notifications/local_notification.h"
#include "core/popups/confirm_box.h"
#include "core/popups/new_update_box.h"
#include "core/popups/settings_panel.h"
#include "core/popups/waiting_box.h"
#include "core/root/upper_parts.h"
#include "core/store/core_keys.h"

namespace {
constexpr StoredFlag kUsesPointInput{"INPUT_TYPE_KEY"};
}

namespace Context {

void Init() {
  // The default is -1, so only a store without a version takes this one; later builds leave it as
  // it is.
  if (PellwickDataManager::InstallVersion.Get() < 0) PellwickDataManager::InstallVersion.Set(Config::versionCode);
  SendDailyQuestNotify();
}

void SendDailyQuestNotify() {
  int today = Clock::Now().DayOfYear();
  if (PellwickDataManager::LastNotifyDailyQuest.Get() == today) return;
  // Written before the reminders go out, so a second call on the same day stops at the check
  // above.
  PellwickDataManager::LastNotifyDailyQuest.Set(today);
  QuestReminders::instance->SendReminders();
}

void LoadLevelAsyn(std::string_view scene, bool showLoading) {
  if (showLoading) Waiting()->ShowWaiting();
  Scene::Load(scene);
}

void SendLocalNotification(int id, int64_t delaySecond, const std::string& title, const std::string& message) {
  // Channels run from 0 to 1, so 68 of 255 becomes about 0.27.
  constexpr Color kReminderColor{1, 68 / 255.f, 68 / 255.f, 1};
  LocalNotification::Instance()->SendNotification(id, TimeSpan::FromSeconds(static_cast<double>(delaySecond)), title,
                                                  message, kReminderColor, true, true, true, true, "", "", "default");
}

void SetParentCustom(Ref<SceneObject> child, Ref<SceneObject> parent) {
  if (child) child->SetParent(parent);
}

InputType inputType() { return kUsesPointInput.Get() ? InputType::Point : InputType::Follow; }
void SetInputType(InputType type) { kUsesPointInput.Set(type == InputType::Point); }

Ref<WaitingBox> Waiting() { return WaitingBox::Setup(); }
Ref<ConfirmBox> Confirm() { return ConfirmBox::Setup(); }
Ref<ConfirmNotEnoughtBox> ConfirmNotEnought() { return ConfirmNotEnoughtBox::Setup(); }
Ref<ConfirmBigBox> ConfirmBig() { return ConfirmBigBox::Setup(); }
Ref<SettingsPanel> SettingBox() { return SettingsPanel::Setup(); }
// The leading `::` names the class, which the function of the same name hides inside this
// namespace.
Ref<::InfoNotifyBox> InfoNotifyBox() { return ::InfoNotifyBox::Setup(); }
Ref<::NewUpdateBox> NewUpdateBox() { return ::NewUpdateBox::Setup(); }

}  // namespace Context
