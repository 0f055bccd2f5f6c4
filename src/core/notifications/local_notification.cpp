/*
 * Schedules reminders through the platform's notification service. Creation stores the app's
 * identifier, clears what is pending and registers the channel, so that is done before the
 * instance's first reminder. Both send overloads end in the one that takes seconds, which builds
 * the notification and hands it over.
 */
#include "core/notifications/local_notification.h"

#include "core/constants/config.h"
#include "platform/online/messages.h"

namespace {

// Red, green, blue, then alpha: (1, 0.5, 0, 1) gives `#ff8000ff`. Clamping keeps each part to two
// digits, since a value of 2 would print as `1fe`.
std::string HexOf(Color color) {
  auto byte = [](float value) { return static_cast<int>(std::lround(Clamp01(value) * 255)); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

void LocalNotification::OnCreate() {
  bundleIdentifier = Config::Get().IDInapp;
  CancelAllNotification();
  InitNotification();
}

void LocalNotification::InitNotification() {
  Notifications::RegisterChannel({kChannelId, kChannelName, kChannelDescription, kChannelImportance});
}

void LocalNotification::SendNotification(int id, TimeSpan delay, const std::string& title, const std::string& message,
                                         Color bgColor, bool, bool, bool, bool, const std::string& bigIcon,
                                         const std::string& soundName, const std::string& channel) {
  // Truncation turns 2.9 seconds into 2, and the `int64_t` selects the overload below. The four
  // flags are unnamed above because false is passed whatever the caller gave.
  SendNotification(id, static_cast<int64_t>(std::trunc(delay.TotalSeconds())), title, message, bgColor, false, false,
                   false, false, bigIcon, soundName, channel);
}

void LocalNotification::SendNotification(int id, int64_t delay, const std::string& title, const std::string& message,
                                         Color bgColor, bool notifyOnForeground, bool sound, bool vibrate, bool lights,
                                         const std::string& bigIcon, const std::string& soundName, const std::string&) {
  Notification notification{.id = id,
                            .title = title,
                            .text = message,
                            .channel = kChannelId,
                            .color = HexOf(bgColor),
                            .icon = bigIcon,
                            .sound = sound,
                            .vibrate = vibrate,
                            .lights = lights,
                            .soundName = soundName};
  // The delay becomes a fixed moment here, counted from this call.
  Notifications::Schedule(notification, Clock::Now() + TimeSpan::FromSeconds(static_cast<double>(delay)));
}

void LocalNotification::CancelNotification(int id) { Notifications::Cancel(id); }

void LocalNotification::CancelAllNotification() { Notifications::CancelAll(); }
