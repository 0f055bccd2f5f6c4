/*
 * Delivers push messages that arrive as JSON files in an inbox folder, and hands scheduled
 * notifications to the desktop when they come due. Subscribing starts a poll of the inbox each
 * second, and Start begins a similar one over the schedule. The schedule is written whole to its
 * file after a change, while channels live in memory alone and have to be registered again in each
 * run.
 */
#include "platform/online/messages.h"

#include <filesystem>
#include <set>

#include "platform/base/files.h"
#include "platform/core.h"
#include "platform/online/desktop.h"
#include "platform/online/reports.h"

namespace fs = std::filesystem;

FIELDS(Notification, id, title, text, due, channel, color, icon, sound, vibrate, lights, soundName);

namespace {

constexpr char kScheduleFile[] = "notifications.json";
constexpr size_t kMostMessagesAtOnce = 16;

Task inboxWatch;
std::vector<Notification> schedule;
std::vector<NotificationChannel> channels;

// The sorted set drops its largest name whenever it holds a seventeenth, so the order in which the
// folder lists its files does not matter: of 01.json to 20.json, this pass takes 01 to 16 and
// leaves four for the next.
void EmptyInbox(const Callback<const PushMessage&>& onMessage) {
  std::error_code error;
  std::set<std::string> names;
  for (fs::directory_iterator file(DataFiles::PathOf("inbox"), error), end; !error && file != end;
       file.increment(error)) {
    if (file->path().extension() == ".json") names.insert("inbox/" + file->path().filename().string());
    if (names.size() > kMostMessagesAtOnce) names.erase(std::prev(names.end()));
  }
  for (const std::string& name : names) {
    Json json = Json::Parse(DataFiles::Read(name, 64 << 10).value_or("")).value_or(Json());
    // One that cannot be deleted would be delivered for ever.
    if (!fs::remove(DataFiles::PathOf(name), error)) continue;
    // The file is already deleted here, so a malformed one is logged once rather than on each
    // pass.
    if (!json.IsMap()) {
      Log::Warning("{} is not a push message", name);
      continue;
    }
    PushMessage message{json["from"].Text()};
    for (const auto& [key, value] : json["data"].Members()) message.data[key] = value.AsText();
    onMessage(message);
  }
}

void SaveSchedule() {
  Json list = Json::NewList();
  // The binding has to name every field, so a field added to Notification stops this from
  // compiling until it is dealt with here.
  for (const auto& [id, title, text, due, channel, color, icon, sound, vibrate, lights, soundName] : schedule) {
    Json entry;
    entry.Edit("id") = id;
    entry.Edit("title") = title;
    entry.Edit("text") = text;
    entry.Edit("due") = due;
    entry.Edit("channel") = channel;
    entry.Edit("color") = color;
    entry.Edit("icon") = icon;
    entry.Edit("sound") = sound;
    entry.Edit("vibrate") = vibrate;
    entry.Edit("lights") = lights;
    entry.Edit("soundName") = soundName;
    list.Append(entry);
  }
  DataFiles::Write(kScheduleFile, list.ToString());
}

Desktop::Command CommandFor(const Notification& notification) {
  Desktop::Command command{"notify-send", "--app-name=Drevalon"};
  auto channel = std::ranges::find(channels, notification.channel, &NotificationChannel::id);
  if (channel != channels.end()) {
    int importance = channel->importance;
    command.push_back(importance < 3 ? "--urgency=low" : importance == 3 ? "--urgency=normal" : "--urgency=critical");
  }
  if (!notification.icon.empty()) command.push_back("--icon=" + notification.icon);
  // Only a notification that names a channel is silenced explicitly; one from the short Schedule
  // overload names none, and its sound is left to the desktop.
  if (!notification.channel.empty() && !notification.sound) command.push_back("--hint=boolean:suppress-sound:true");
  if (notification.sound && !notification.soundName.empty()) {
    command.push_back("--hint=string:sound-name:" + notification.soundName);
  }
  // The "--" ends the options, so a title such as "-50% today" is taken as text.
  command.insert(command.end(), {"--", notification.title, notification.text});
  return command;
}

template <class Test>
void Unschedule(Test test) {
  // Nothing removed means nothing written, which matters because ShowDue comes through here every
  // second.
  if (std::erase_if(schedule, test)) SaveSchedule();
}

// Parse gives an optional, and an empty one compares less than any time: an entry with an
// unreadable date counts as due and leaves the schedule instead of staying for ever.
bool IsDue(const Notification& notification) { return DateTime::Parse(notification.due) <= Clock::Now(); }

// Launches from inside the predicate, which std::erase_if applies exactly once to each element. An
// entry is removed even if its program could not be started.
void ShowDue() {
  Unschedule([](const Notification& notification) {
    if (!IsDue(notification)) return false;
    Desktop::Launch(CommandFor(notification));
    return true;
  });
}

}  // namespace

void Push::Subscribe(Callback<std::string> onToken, Callback<const PushMessage&> onMessage) {
  After(NextFrame(), {onToken.Owner(), [=] { onToken(Attribution::InstallId()); }});
  // Without this, an earlier subscriber's poll would go on taking files from the same inbox.
  inboxWatch.Stop();
  inboxWatch = Every(NextFrame(), RealSeconds(1), {onMessage.Owner(), [=] { EmptyInbox(onMessage); }});
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
  std::erase_if(channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
  channels.push_back(channel);
}

const std::vector<NotificationChannel>& Notifications::Channels() { return channels; }

void Notifications::Schedule(Notification notification, DateTime due) {
  std::erase_if(schedule, [&](const Notification& known) { return known.id == notification.id; });
  notification.due = due.ToString();
  schedule.push_back(std::move(notification));
  SaveSchedule();
}

void Notifications::Schedule(int id, const std::string& title, const std::string& text, DateTime due) {
  Schedule(Notification{.id = id, .title = title, .text = text}, due);
}

void Notifications::Cancel(int id) {
  Unschedule([id](const Notification& notification) { return notification.id == id; });
}

void Notifications::CancelAll() {
  Unschedule([](const Notification&) { return true; });
}

const std::vector<Notification>& Notifications::Scheduled() { return schedule; }

void Notifications::Start() {
  ReadJson(schedule, Json::Parse(DataFiles::Read(kScheduleFile).value_or("")).value_or(Json()));
  // Has to come before the poll starts, or ShowDue would show these old entries.
  Unschedule(IsDue);
  Every(RealSeconds(1), {WholeRun(), &ShowDue});
}
