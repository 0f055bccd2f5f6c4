#pragma once

#include "core/patterns/singleton.h"

/// Reminders for a player who is not looking. Those of earlier runs are cancelled when it is first used.
class LocalNotification : public Component, public Singleton<LocalNotification> {
 public:
  /// After the delay's whole seconds. It replaces one with the same id.
  void SendNotification(int id, TimeSpan delay, const std::string& title, const std::string& message);
  void CancelNotification(int id);
  void CancelAllNotification();

 private:
  void OnCreate() override { CancelAllNotification(); }
};
