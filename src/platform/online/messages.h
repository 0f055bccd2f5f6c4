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

struct Notification {
  int id = 0;
  std::string title, text;
  std::string due;  // a date text
};

/// A schedule kept in the data folder. What comes due while the game runs is shown by the desktop;
/// what came due while it was closed is dropped, as the player is back.
namespace Notifications {

/// Replaces one with the same id.
void Schedule(int id, const std::string& title, const std::string& text, DateTime due);
void Cancel(int id);
void CancelAll();
const std::vector<Notification>& Scheduled();

/// The engine calls it when it opens.
void Start();

}  // namespace Notifications
