// Messages to the player that come from outside a running game.
#pragma once

#include "platform/content/values.h"
#include "platform/time/clock.h"

struct PushMessage {
  std::string from;
  OrderedMap<std::string, std::string> data;
};

/// A push message is a file in `<data folder>/inbox/`: `{"from": "...", "data": {"key": "text"}}`, named *.json.
/// Each is delivered once, within a second, and then deleted; until somebody subscribes they wait.
namespace Push {

void Subscribe(Callback<std::string> onToken, Callback<const PushMessage&> onMessage);

}  // namespace Push

/// Notifications are grouped by channel, which the player can silence as a whole. Importance is 0 (none) to 5;
/// the desktop shows 3 as normal, less as low and more as critical.
struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;
};

struct Notification {
  int id = 0;
  std::string title, text;
  std::string due;  // a date text
  std::string channel;
  // How it looks and sounds, as far as the desktop can show it: an icon and a sound it can; a colour, vibration and
  // lights it cannot.
  std::string color;  // "#rrggbbaa"
  std::string icon;   // a name of the desktop's icon theme, or a file
  bool sound = false, vibrate = false, lights = false;
  std::string soundName;  // a name of the desktop's sound theme
};

/// A schedule kept in the data folder. What comes due while the game runs is shown by the desktop;
/// what came due while it was closed is dropped, as the player is back.
namespace Notifications {

void RegisterChannel(const NotificationChannel& channel);
const std::vector<NotificationChannel>& Channels();
/// Replaces one with the same id.
void Schedule(Notification notification, DateTime due);
void Schedule(int id, const std::string& title, const std::string& text, DateTime due);
void Cancel(int id);
void CancelAll();
const std::vector<Notification>& Scheduled();

/// The engine calls it when it opens.
void Start();

}  // namespace Notifications
