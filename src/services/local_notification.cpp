/*
 * Schedules reminders by absolute time: the delay loses its fraction, so 90.7 seconds becomes 90,
 * and is added to the current clock.
 */
#include "services/local_notification.h"

#include "platform/online/messages.h"

void LocalNotification::SendNotification(int id, TimeSpan delay, const std::string& title, const std::string& message) {
  Notifications::Schedule(id, title, message, Clock::Now() + TimeSpan::FromSeconds(std::trunc(delay.TotalSeconds())));
}

void LocalNotification::CancelNotification(int id) { Notifications::Cancel(id); }

void LocalNotification::CancelAllNotification() { Notifications::CancelAll(); }
