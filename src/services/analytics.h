#pragma once

#include "data/kinds.h"

/// Reports what players do. Whatever comes before `Init` has finished is dropped.
namespace Analytics {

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

}  // namespace Analytics
