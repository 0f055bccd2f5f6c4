#pragma once

#include "core/patterns/singleton.h"

/// Reminders for a player who is not looking, all on one channel. Those of earlier runs are cancelled when it is
/// first used.
class LocalNotification : public Component, public Singleton<LocalNotification> {
 public:
  static constexpr char kChannelId[] = "channel_id";
  static constexpr char kChannelName[] = "Default Channel";
  static constexpr char kChannelDescription[] = "Generic notifications";
  static constexpr int kChannelImportance = 3;  // the default

  static inline std::string bundleIdentifier;  // the app's own

  void InitNotification();
  /// After the delay's whole seconds, with no sound, vibration or lights. It replaces one with the same id.
  void SendNotification(int id, TimeSpan delay, const std::string& title, const std::string& message,
                        Color bgColor = Color(1), bool notifyOnForeground = true, bool sound = true,
                        bool vibrate = true, bool lights = true, const std::string& bigIcon = "",
                        const std::string& soundName = "", const std::string& channel = "default");
  /// After `delay` seconds. Every notification goes to the one channel, whatever `channel` says.
  void SendNotification(int id, int64_t delay, const std::string& title, const std::string& message, Color bgColor,
                        bool notifyOnForeground, bool sound, bool vibrate, bool lights, const std::string& bigIcon,
                        const std::string& soundName, const std::string& channel);
  void CancelNotification(int id);
  void CancelAllNotification();

 private:
  void OnCreate() override;
};
