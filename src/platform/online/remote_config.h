#pragma once

#include "platform/base/callback.h"
#include "platform/content/asset.h"
#include "platform/content/enums.h"
#include "platform/content/json.h"
#include "platform/time/clock.h"

/// content/data/remote_config.json: what is fetched when no address was given.
class RemoteDocument : public Asset {
 public:
  Json values;
};

ENUM(FetchStatus, Success, Failure, Pending);

/// Settings that an operator can change without a new build: one JSON object, from `--remote-config`.
namespace RemoteConfig {

/// Answers in a later frame with how it went. A fetch younger than `cacheExpiry` is used again, across runs. While an
/// earlier fetch is still under way, another asks nothing and answers `Pending`.
void Fetch(TimeSpan cacheExpiry, Callback<FetchStatus> onDone);
DateTime LastFetchTime();
/// Makes the last fetched document the one that is read.
void Activate();

/// A text as it stands; anything else as JSON.
std::optional<std::string> TextOf(std::string_view key);
/// Of the document that is read.
std::vector<std::string> Keys();

}  // namespace RemoteConfig
