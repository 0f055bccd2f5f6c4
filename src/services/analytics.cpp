/*
 * Sends named events and user properties to Reports, and some events also to the social network's
 * log. Init subscribes to purse changes and starts the services; on the next frame
 * InitializeAnalytics sets analyticsInitialized, the gate that Send and SetUserProperty check. The
 * end-of-level methods also keep markers in the store, from which a level's first win works out
 * its win rate.
 */
#include "services/analytics.h"

#include "core/constants/config.h"
#include "core/root/game_controller.h"
#include "data/user_profile.h"
#include "data/vip_data.h"
#include "platform/online/reports.h"
#include "platform/online/social.h"
#include "services/tarvel_remote_config.h"

namespace {

// The first flag is set as soon as Init is called, the second only on the next frame; between the
// two, events are still dropped.
bool started = false, analyticsInitialized = false;

void Send(const std::string& name, std::initializer_list<Json::Member> parameters = {}) {
  if (!analyticsInitialized) return;
  Json json = Json::NewMap();
  for (const auto& [key, value] : parameters) json.Edit(key) = value;
  Reports::Event(name, json);
}

void SendCurrency(const char* name, const std::string& action, int value) {
  Send(name, {{"action", action}, {"value", value}, {"vip", VipStanding::LevelVip.Get()}});
}

void InitializeAnalytics() {
  // This has to precede the two SetUserProperty calls, which drop their values while the flag is
  // false.
  analyticsInitialized = true;
  if (GameController::instance) GameController::instance->InitPushMessaging();
  TarvelRemoteConfig::RemoteConfigInit();
  Analytics::SetUserProperty("fist_install_version", std::to_string(Config::VersionFirstInstall()));
  Analytics::SetUserProperty("version_game", Config::settingVersionName);
  TarvelRemoteConfig::FetchData();
}

void LogPurse(const PurseChange& change) {
  using namespace Analytics;
  // The sign picks earning or spending, and a change of zero is not logged.
  if (change.kind == ItemType::Coin && change.value > 0) LogEarnCoin(change.action, change.value);
  if (change.kind == ItemType::Coin && change.value < 0) LogSpentCoin(change.action, change.value);
  if (change.kind == ItemType::Diamod && change.value > 0) LogEarnCrystal(change.action, change.value);
  if (change.kind == ItemType::Diamod && change.value < 0) LogSpentCrystal(change.action, change.value);
}

}  // namespace

namespace Analytics {

void Init() {
  if (std::exchange(started, true)) return;
  UserProfile::purseChanged.Add({WholeRun(), &LogPurse});  // what comes before this would be dropped anyway
  Social::Init();
  After(NextFrame(), {WholeRun(), &InitializeAnalytics});
  Attribution::Start(Config::Get().IDInapp);
}

void LogEventWatchVideo(const std::string& placement) { Send("watch_video", {{"action", placement}}); }
void LogEventNoWatchVideo(const std::string& placement) { Send("no_watch_video", {{"action", placement}}); }
void LogEventNoWatchVideoNoInterstitial(const std::string& placement) {
  Send("no_watch_video_No_Interstitial", {{"action", placement}});
}
void LogEarnCoin(const std::string& action, int value) { SendCurrency("earn_coin", action, value); }
void LogSpentCoin(const std::string& action, int value) { SendCurrency("spent_coin", action, value); }
void LogEarnCrystal(const std::string& action, int value) { SendCurrency("earn_crystal", action, value); }
void LogSpentCrystal(const std::string& action, int value) { SendCurrency("spent_crystal", action, value); }

void LogSegmentUser(const std::string& typeSegment, float sessions, float totalPlayTime) {
  Send("SegmentUser", {{"TypeSegment", typeSegment}, {"SessionUser", sessions}, {"TotaltimePlayUser", totalPlayTime}});
}

void LogGamePlay(const std::string& level) {
  // Send has the same guard, but returning here holds back the social network's event as well.
  if (!analyticsInitialized) return;
  Send(LEVEL_PLAY + level);
  LogAppEvent(LEVEL_PLAY);
}

void LogPlayLevel(ModePlay difficulty) {
  if (!analyticsInitialized) return;
  std::string name = "play_mission_" + ToLower(NameOf(difficulty));
  Send(name);
  LogAppEvent(name);
}

void LogEndGameWin(int level) {
  int number = level + 1;
  LogAppEvent(fmt::format("{}{}", LEVEL_WIN, number));
  // Only the first win gets past this marker, so replaying a won level sends no second win rate.
  if (std::string won = fmt::format(keyWin, number); !Store::Has(won)) {
    Store::SetInt(won, 1);
    // The rate is one win over all tries: three stored losses give 1 / (3 + 1) = 0.25, and none
    // gives 1. A negative stored count is taken as zero, which keeps the divisor at 1 or more.
    LogWinRate(number, 1 / (std::max(0, Store::GetInt(fmt::format(keyLose, number))) + 1.0));
  }
  // These keys take the index as it is: for index 4 the markers are level_5_win and predict_4_win.
  if (std::string won = fmt::format(predictkeyWin, level); !Store::Has(won)) Store::SetInt(won, 1);
  Send(fmt::format("{}{}", LEVEL_WIN, number));
}

void LogEndGameLose(int level) {
  int number = level + 1;
  LogAppEvent(fmt::format("{}{}", LEVEL_LOSE, number));
  // Losses count only until the level's first win, as they are what that win's rate is made from.
  if (!Store::Has(fmt::format(keyWin, number))) AddToStored(fmt::format(keyLose, number), 1);
  if (!Store::Has(fmt::format(predictkeyWin, level))) AddToStored(fmt::format(predictkeyLose, level), 1);
  Send(fmt::format("{}{}", LEVEL_LOSE, number));
}

void LogWinRate(int level, double winrate) { Send(fmt::format("{}{}", WIN_RATE, level), {{"winrate", winrate}}); }

void LogAppEvent(const std::string& eventName, std::optional<float> value,
                 const OrderedMap<std::string, Json>& parameters) {
  if (Social::IsInitialized()) Social::LogAppEvent(eventName, value, parameters);
}

void LogCurrentLevel(int hardMode, int level, bool isPass) {
  // Any nonzero hardMode selects the first property; level 7 is sent as 7.p when passed and as 7.l
  // when not.
  SetUserProperty(hardMode ? "current_level_h" : "current_level_e", fmt::format("{}{}", level, isPass ? ".p" : ".l"));
}

void LogDailyLogin(int day) { SetUserProperty("login_day", std::to_string(day)); }

void SetUserProperty(const std::string& name, const std::string& value) {
  if (analyticsInitialized) Reports::UserProperty(name, value);
}

}  // namespace Analytics
