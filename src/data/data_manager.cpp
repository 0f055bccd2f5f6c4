/*
 * Reads and writes small facts in the store under keys built from names and numbers, and unpacks
 * the cached JSON of offers and ads. What cannot be read becomes a default, an empty result or a
 * skipped entry.
 */
#include "data/data_manager.h"

#include "core/root/game_controller.h"
#include "data/user_profile.h"

FIELDS(OfferInfor, offer, end_time, show);

namespace {

// Zone 2, level 5 gives "KEY_LEVELSTARzone=2level=5". Stars already saved are found only by this
// exact spelling.
std::string StarKey(int zone, int level) { return fmt::format("KEY_LEVELSTARzone={}level={}", zone, level); }

}  // namespace

int DataManager::GetLevelStar(int zone, int levelIndex) { return Store::GetInt(StarKey(zone, levelIndex)); }
void DataManager::SetLevelStar(int zone, int levelIndex, int star) { Store::SetInt(StarKey(zone, levelIndex), star); }

std::vector<bool> DataManager::GetShopBought(const std::string& shopName, int defaultSize) {
  // Cache_BuyTab lends only its key as a prefix; its own number is not touched.
  return PrefsX::GetBoolArray(std::string(Cache_BuyTab.key) + shopName, false, defaultSize);
}

void DataManager::SaveShopBought(const std::string& shopName, const std::vector<bool>& bought) {
  PrefsX::SetBoolArray(std::string(Cache_BuyTab.key) + shopName, bought);
}

DateTime OfferInfor::getEndTime() const {
  std::vector<std::string> parts = Split(end_time, '/');
  if (parts.size() != 3) return {};
  // The parts are turned round to year, month, day for the parser. A failure gives the default
  // date, which isOfferEnd takes as over.
  return DateTime::Parse(fmt::format("{}-{}-{}", parts[2], parts[1], parts[0])).value_or(DateTime());
}

std::optional<OfferInfor> DataManager::GetCachedOffer() {
  OfferInfor offer;
  // Broken text is read as an empty Json, and the offer counts only if ReadJson accepts it.
  return ReadJson(offer, Json::Parse(CachedOffer.Get()).value_or(Json())) ? std::optional(offer) : std::nullopt;
}

std::vector<AppInfo> DataManager::GetCachedAds() {
  Json cached = Json::Parse(CachedAds.Get()).value_or(Json());
  std::vector<AppInfo> apps;
  for (const Json& app : cached["_embedded"]["apps"].Items()) {
    auto text = [&](const char* key) { return app[key].AsText(); };
    std::optional<int> order = ParseInt(text("zorder")), gold = ParseInt(text("gold"));
    if (!order || !gold) continue;
    // Filled by position, so this order must follow the fields of AppInfo; two strings swapped
    // would still compile.
    apps.push_back({text("id"), text("appId"), text("packageName"), text("description"), text("icon"), text("name"),
                    text("url"), text("displayApp"), *order, *gold});
  }
  return apps;
}

AppInstallSate DataManager::GetAppState(const std::string& packageName) {
  int state = Store::GetInt("DOWNLOAD_" + packageName);
  // A stored number other than 1 or 2 is read as NotInstall instead of being cast to a state that
  // does not exist.
  return state == 1 || state == 2 ? static_cast<AppInstallSate>(state) : AppInstallSate::NotInstall;
}

void DataManager::SetAppState(const std::string& packageName, AppInstallSate state) {
  Store::SetInt("DOWNLOAD_" + packageName, static_cast<int>(state));
}

void DataManager::AddGolds(int gold, Action callback) {
  // Added first, so the callback already finds the new balance.
  Wallet().AddCoin(gold, "");
  callback();
}
