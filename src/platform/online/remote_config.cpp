/*
 * Obtains a JSON object of settings and holds it in two stages. Fetch fills the first from the
 * content asset, the cache file or the web; Activate makes that the active one, which Keys and
 * TextOf read, so new values stay unseen until then.
 */
#include "platform/online/remote_config.h"

#include "platform/base/files.h"
#include "platform/core.h"
#include "platform/online/web.h"
#include "platform/run/engine.h"

ASSET(RemoteDocument, Asset, values);

namespace {

constexpr char kCacheFile[] = "remote_config.json";

Json fetched, active;
DateTime fetchTime;
bool underWay = false;

bool TakeCached(const std::string& url, TimeSpan expiry) {
  Json cache = Json::Parse(DataFiles::Read(kCacheFile, 4 << 20).value_or("")).value_or(Json());
  DateTime time = DateTime::Parse(cache["time"].Text()).value_or(DateTime());
  // A time ahead of the clock is refused, since its negative age would pass as younger than any
  // positive expiry.
  bool fresh = time <= Clock::Now() && Clock::Now() - time < expiry;
  // The address is compared too, so a document cached from one server is not used for another.
  if (!fresh || cache["url"].Text() != url || !cache["values"].IsMap()) return false;
  fetched = cache["values"];
  fetchTime = time;
  return true;
}

bool TakeAnswer(const std::string& url, const WebAnswer& answer) {
  Json values = Json::Parse(answer.body).value_or(Json());
  // A bad answer returns before anything is assigned, which leaves the earlier document and the
  // cache file as they were.
  if (!values.IsMap()) {
    Log::Warning("no remote configuration: {}", answer.Succeeded() ? "the answer is not a JSON object" : answer.error);
    return false;
  }
  fetched = values;
  fetchTime = Clock::Now();
  Json cache;
  cache.Edit("url") = url;
  cache.Edit("time") = fetchTime.ToString();
  cache.Edit("values") = values;
  DataFiles::Write(kCacheFile, cache.ToString());
  return true;
}

}  // namespace

void RemoteConfig::Fetch(TimeSpan cacheExpiry, Callback<FetchStatus> onDone) {
  const std::string& url = Engine::Options().remoteConfigUrl;
  FetchStatus status = FetchStatus::Success;
  if (underWay) {
    status = FetchStatus::Pending;
  } else if (url.empty()) {
    fetched = Content::Load<RemoteDocument>("data/remote_config")->values;
    fetchTime = Clock::Now();
  } else if (!TakeCached(url, cacheExpiry)) {
    underWay = true;
    Web::Get(url,
             {onDone.Owner(),
              [=](const WebAnswer& answer) {
                // Cleared before the callback runs, so that a Fetch made from inside onDone is not
                // answered with Pending.
                underWay = false;
                onDone(TakeAnswer(url, answer) ? FetchStatus::Success : FetchStatus::Failure);
              }},
             {.bytes = 256 << 10});
    return;
  }
  After(NextFrame(), {onDone.Owner(), [=] { onDone(status); }});
}

DateTime RemoteConfig::LastFetchTime() { return fetchTime; }

void RemoteConfig::Activate() { active = fetched; }

std::vector<std::string> RemoteConfig::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : active.Members()) keys.push_back(key);
  return keys;
}

std::optional<std::string> RemoteConfig::TextOf(std::string_view key) {
  // A key whose value is null reads as absent.
  return active[key].IsNull() ? std::nullopt : std::optional(active[key].AsText());
}
