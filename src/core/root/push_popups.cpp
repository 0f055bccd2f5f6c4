// The root's side of push messages, each of which schedules one of the home screen's popups.
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "platform/online/messages.h"

namespace {

constexpr char kLongAgo[] = "2019-10-01 15:00";
constexpr int kFallbackDelay = 5;  // minutes

struct Keys {
  // The keys contain the enumerator's name, as in "UpdateGame_TIME_SHOW", so renaming an
  // enumerator would cut it off from what is stored.
  explicit Keys(TypeDataByNotificationMessage type)
      : shown(NameOf(type) + "_TIME_SHOW"), delay(NameOf(type) + "_TIME_DELAY_SHOW"), end(NameOf(type) + "_TIME_END") {}
  std::string shown, delay, end;
};

}  // namespace

void GameController::InitPushMessaging() {
  Push::Subscribe({this, [] { Log::Info("Received a registration token"); }},
                  {this, &GameController::OnMessageReceived});
}

void GameController::OnMessageReceived(const PushMessage& message) {
  Log::Info("Received a new message from: {:.80}", message.from);
  if (message.data.size() < 2) return;
  const std::string *type = message.data.Find("type"), *delay = message.data.Find("timeDelayShow"),
                    *end = message.data.Find("endTime");

  // A missing or unreadable type counts as 0, which is `ShopGem`. A number such as 7 passes the
  // cast and is turned away by the check against the known values below.
  TypeDataByNotificationMessage kind{type ? ParseInt(*type).value_or(0) : 0};
  // An empty end time becomes `kLongAgo` and a missing one the default date. Only a text that
  // cannot be read as a date leaves this without a value.
  std::optional<DateTime> timeEnd = end ? DateTime::Parse(end->empty() ? kLongAgo : *end) : DateTime();
  if (!timeEnd || !std::ranges::count(ValuesOf<TypeDataByNotificationMessage>(), kind)) {
    return Log::Warning("a push message names no known popup or no date");
  }
  // A missing delay means 0, an unreadable one the fallback of 5 minutes.
  SetDataNotify(kind, delay ? ParseInt(*delay).value_or(kFallbackDelay) : 0, *timeEnd);
}

void GameController::SetDataNotify(TypeDataByNotificationMessage type, int timeDelayShow, DateTime timeEnd) {
  Keys keys(type);
  // With a delay of 30 at 12:00, the last showing is stored as 11:30, so the wait is already over.
  Store::SetText(keys.shown, (Clock::Now() - TimeSpan::FromMinutes(timeDelayShow)).ToString());  // due at once
  Store::SetInt(keys.delay, timeDelayShow);
  Store::SetText(keys.end, timeEnd.ToString());
  // Raised last, because handlers run at once and may read the record back.
  GameUtils::RaiseMessage(PushedPopupDue{type});
}

void GameController::SetNotifyShown(TypeDataByNotificationMessage type) {
  Store::SetText(Keys(type).shown, Clock::Now().ToString());
}

DataByNotificationMessage GameController::GetDataNotify(TypeDataByNotificationMessage type) {
  Keys keys(type);
  // Reading also writes: a delay or end that is not there yet is stored with its default.
  if (!Store::Has(keys.delay)) Store::SetInt(keys.delay, 0);
  if (!Store::Has(keys.end)) Store::SetText(keys.end, kLongAgo);
  int delay = Store::GetInt(keys.delay);
  // Dividing by 60.0 keeps the fraction: 90 minutes become 1.5 hours, where whole numbers would
  // give 1.
  return {type, StoredDate{keys.shown, StoredDate::General, delay / 60.0}.Get(), delay,
          DateTime::Parse(Store::GetText(keys.end)).value_or(DateTime())};
}
