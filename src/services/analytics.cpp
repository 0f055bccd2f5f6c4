#include "services/analytics.h"

#include "core/root/game_controller.h"
#include "data/config.h"
#include "platform/online/reports.h"
#include "rewards/vip/vip_controller.h"
#include "services/tarvel_remote_config.h"

namespace {

bool started = false, analyticsInitialized = false;

void Send(const std::string& name, std::initializer_list<Json::Member> parameters = {}) {
  if (!analyticsInitialized) return;
  Json json = Json::NewMap();
  for (const auto& [key, value] : parameters) json.Edit(key) = value;
  Reports::Event(name, json);
}

void SendCurrency(const char* name, const std::string& action, int value) {
  Send(name, {{"action", action}, {"value", value}, {"vip", VipController::LevelVip.Get()}});
}

void InitializeAnalytics() {
  analyticsInitialized = true;
  if (GameController::instance) GameController::instance->InitPushMessages();
  Analytics::SetUserProperty("fist_install_version", std::to_string(Config::VersionFirstInstall()));
  TarvelRemoteConfig::FetchData();
}

std::string LevelKey(int level, const char* outcome) { return fmt::format("level_{}_{}", level + 1, outcome); }
std::string PredictKey(int level, const char* outcome) { return fmt::format("predict_{}_{}", level, outcome); }

}  // namespace

namespace Analytics {

void Init() {
  if (std::exchange(started, true)) return;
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

// TODO(services): these four also tell the social network, through LogAppEvent
void LogGamePlay(const std::string& level) { Send("level_play_" + level); }
void LogPlayLevel(ModePlay difficulty) { Send("play_mission_" + ToLower(NameOf(difficulty))); }

void LogEndGameWin(int level) {
  if (!Store::Has(LevelKey(level, "win"))) {
    Store::SetInt(LevelKey(level, "win"), 1);
    int losses = std::max(0, Store::GetInt(LevelKey(level, "lose")));
    Send(fmt::format("winrate_{}", level + 1), {{"winrate", 1 / (losses + 1.0)}});
  }
  Store::SetInt(PredictKey(level, "win"), 1);
  Send(fmt::format("level_win_{}", level + 1));
}

void LogEndGameLose(int level) {
  if (!Store::Has(LevelKey(level, "win"))) AddToStored(LevelKey(level, "lose"), 1);
  if (!Store::Has(PredictKey(level, "win"))) AddToStored(PredictKey(level, "lose"), 1);
  Send(fmt::format("level_lose_{}", level + 1));
}

void LogCurrentLevel(int hardMode, int level, bool isPass) {
  SetUserProperty(hardMode ? "current_level_h" : "current_level_e", fmt::format("{}{}", level, isPass ? ".p" : ".l"));
}

void LogDailyLogin(int day) { SetUserProperty("login_day", std::to_string(day)); }

void SetUserProperty(const std::string& name, const std::string& value) {
  if (analyticsInitialized) Reports::UserProperty(name, value);
}

}  // namespace Analytics
