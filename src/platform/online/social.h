// The social network. This build knows none that a player signs in to, so it keeps the app events that it is asked to
// log, as JSON lines in social.jsonl in the data folder, capped like analytics; everything else answers at once, before
// the call returns, that it is not available.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/content/json.h"
#include "platform/content/values.h"

struct SocialAnswer {
  std::string error;  // empty on success
  std::string raw;    // the answer as the network gave it
  bool cancelled = false;

  bool Succeeded() const { return error.empty() && !cancelled; }
};

struct SocialRequest {
  std::string message, title, data;
  std::vector<std::string> to;       // recipients
  std::vector<std::string> filters;  // such as "app_non_users"
  int mostRecipients = 50;
};

namespace Social {

inline constexpr char kNotAvailable[] = "not available";

void Init();
bool IsInitialized();
bool IsLoggedIn();
/// The permissions that the player has granted.
std::vector<std::string> Permissions();

void LogIn(const std::string& permissions, bool toPublish, Callback<const SocialAnswer&> onAnswer);
void LogOut();
/// A graph query: GET with no fields, else POST with them.
void Query(const std::string& path, const OrderedMap<std::string, std::string>& fields,
           Callback<const SocialAnswer&> onAnswer);
void SendRequest(const SocialRequest& request, Callback<const SocialAnswer&> onAnswer);
/// The share dialog.
void ShareLink(const OrderedMap<std::string, std::string>& link, Callback<const SocialAnswer&> onAnswer);

void LogAppEvent(const std::string& name, std::optional<float> value = std::nullopt,
                 const OrderedMap<std::string, Json>& parameters = {});

}  // namespace Social
