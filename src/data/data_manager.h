// Older stored facts, which some screens still use.
#pragma once

#include "core/constants/config.h"
#include "core/root/game_utils.h"
#include "core/store/prefs_x.h"

struct OfferInfor {
  bool offer = false;
  std::string end_time;  // dd/MM/yyyy
  int show = 0;

  /// The start of that day; long past when it cannot be read.
  DateTime getEndTime() const;
  bool isOfferEnd() const { return getEndTime() <= Clock::Now(); }
};

struct AppInfo {
  std::string Id, AppId, PackageName, Description, IconURL, Name, URL, Display_App;
  int zOrder = 0, Gold = 0;
};

ENUM(AppInstallSate, NotInstall, Installing, Removed);

namespace DataManager {

// Handed from scene to scene; not stored.
inline std::string preSceneName;
inline int Cache_ChooseTab = 0;  // the level-choice scene opens on its levels (0) or its ships (1)
inline bool OnSale = false;

inline constexpr StoredInt Cache_BuyTab{"CACHE_BUYTAB"};
inline constexpr StoredInt InviteCount{"INVITE_COUNT"};
inline constexpr StoredInt SharedCount{"SHARE_COUNT"};
inline constexpr StoredDate LastInvite{"LAST_INVITE", StoredDate::FileTime};
inline constexpr StoredDate LastShare{"LAST_SHARE", StoredDate::FileTime};
inline constexpr StoredDate lastBonus{"LAST_DAILY_BONUS", StoredDate::FileTime, -24};
/// Not to be written: the music's volume has taken over its key.
inline constexpr StoredFlag Music{"MUSIC_KEY", true};
inline constexpr StoredFlag ISRemoveAds{"CURRENT_VERSION"};
inline constexpr StoredFlag User_isPremium{"USER_ISPREMIUM_KEY", false, StoredFlag::NotZero};
inline constexpr StoredText CachedAds{"CACHED_ADS"};
inline constexpr StoredText CachedOffer{"CACHED_OFFER"};

inline int GetLevelRealIndex(int zone, int level) { return level + (zone - 1) * GameUtils::LEVEL_PER_ZONE; }
int GetLevelStar(int zone, int levelIndex);
void SetLevelStar(int zone, int levelIndex, int star);
std::vector<bool> GetShopBought(const std::string& shopName, int defaultSize);
void SaveShopBought(const std::string& shopName, const std::vector<bool>& bought);

inline int AchievementCount(const std::string& id) { return Store::GetInt(id); }
inline void AchievementCount(const std::string& id, int count) { Store::SetInt(id, count); }
inline void AchievementCountPlus(const std::string& id, int count) { AddToStored(id, count); }
inline int AchievementProgess(const std::string& id) { return Store::GetInt(id + "_PROGRESS"); }
inline void AchievementProgess(const std::string& id, int progress) { Store::SetInt(id + "_PROGRESS", progress); }

std::optional<OfferInfor> GetCachedOffer();
/// An entry whose order or reward is not a whole number is skipped.
std::vector<AppInfo> GetCachedAds();
AppInstallSate GetAppState(const std::string& packageName);
void SetAppState(const std::string& packageName, AppInstallSate state);
void AddGolds(int gold, Action callback);

}  // namespace DataManager

namespace LWDataManager {

inline constexpr StoredInt LastDayRewardIndex{"LAST_DAY_REWARD2_INDEX", -1};
inline constexpr StoredInt LastVersionCode{"LAST_VERSION_CODE"};

inline bool IsGetRewarded(int day) { return PrefsX::GetBool(fmt::format("GET_REWARD2_{}", day)); }
inline void SetGetRewarded(int day, bool claimed) { PrefsX::SetBool(fmt::format("GET_REWARD2_{}", day), claimed); }
/// The last claim of the daily gift. One that lies ahead, as after the clock was set back, is taken as now, so that
/// the next gift waits no longer than the next day.
inline DateTime ReadTimestamp(DateTime fallback) {
  DateTime last = PrefsX::GetDateTime("LAST_DAY_REWARDED2", fallback);
  if (last <= Clock::Now()) return last;
  PrefsX::SetDateTime("LAST_DAY_REWARDED2", Clock::Now());
  return Clock::Now();
}
inline void WriteTimestamp(DateTime time) { PrefsX::SetDateTime("LAST_DAY_REWARDED2", time); }
inline bool IsOwnedCharacter(int id) { return PrefsX::GetBool(fmt::format("OWNED_CHARACTER_{}", id)); }
inline void SetOwnedCharacter(int id, bool owned) { PrefsX::SetBool(fmt::format("OWNED_CHARACTER_{}", id), owned); }

}  // namespace LWDataManager
