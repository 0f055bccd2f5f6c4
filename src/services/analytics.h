#pragma once

#include "core/kinds.h"

/// Reports what players do. Whatever comes before `Init` has finished is dropped.
namespace Analytics {

inline constexpr char LEVEL_WIN[] = "level_win_";
inline constexpr char LEVEL_LOSE[] = "level_lose_";
inline constexpr char LEVEL_PLAY[] = "level_play_";
inline constexpr char WIN_RATE[] = "winrate_";
// The markers of a level's first win and of the losses before it, by level number; the predict ones by index.
inline constexpr char keyWin[] = "level_{0}_win";
inline constexpr char keyLose[] = "level_{0}_lose";
inline constexpr char predictkeyWin[] = "predict_{0}_win";
inline constexpr char predictkeyLose[] = "predict_{0}_lose";

/// Also starts push messages, the remote configuration and attribution.
void Init();

void LogEventWatchVideo(const std::string& placement);
void LogEventNoWatchVideo(const std::string& placement);
void LogEventNoWatchVideoNoInterstitial(const std::string& placement);
// A spending's value is negative.
void LogEarnCoin(const std::string& action, int value);
void LogSpentCoin(const std::string& action, int value);
void LogEarnCrystal(const std::string& action, int value);
void LogSpentCrystal(const std::string& action, int value);
void LogSegmentUser(const std::string& typeSegment, float sessions, float totalPlayTime);

void LogGamePlay(const std::string& level);
void LogPlayLevel(ModePlay difficulty);
// By level index. A level's first win reports how many tries it took.
void LogEndGameWin(int level);
void LogEndGameLose(int level);
void LogCurrentLevel(int hardMode, int level, bool isPass);
void LogDailyLogin(int day);
void SetUserProperty(const std::string& name, const std::string& value);
void LogWinRate(int level, double winrate);
/// To the social network's log of app events, whether or not `Init` has run.
void LogAppEvent(const std::string& eventName, std::optional<float> value = std::nullopt,
                 const OrderedMap<std::string, Json>& parameters = {});

// Kept for their callers; they report nothing.
inline void LogHearthRespawn() {}
inline void LogCoinRespawn() {}
inline void LogVideoRespawn() {}
inline void LogVideoSpin() {}
inline void LogVideoInapp() {}
inline void LogVideoTryShip(int shipID) {}
inline void LogBuyShip(int itemID) {}
inline void LogUpgradeShip(int shipID) {}
inline void LogSceneName(const std::string& level) {}
inline void LogClickCrossPromotion(const std::string& package_name) {}
inline void LogRate() {}
inline void LogSpentCredit(const std::string& storeItem, int numGold) {}
inline void LogPlayTwicePerDay() {}
inline void LogWatchVideo(const std::string& typeVideo) {}

}  // namespace Analytics
