/*
 * Answers sign-in, queries, requests and sharing with one fixed error, and hands app events to the
 * report writer. The refused calls ignore their arguments and run the callback through
 * `NotAvailable`, so a caller must be ready for its answer before it makes the call.
 */
#include "platform/online/social.h"

#include "platform/core.h"
#include "platform/online/reports.h"

namespace {

// Set by `Init` and never cleared. No other call here depends on it, so events are logged before
// `Init` too.
bool initialized = false;

void NotAvailable(const Callback<const SocialAnswer&>& onAnswer) { onAnswer({.error = Social::kNotAvailable}); }

}  // namespace

void Social::Init() { initialized = true; }
bool Social::IsInitialized() { return initialized; }
bool Social::IsLoggedIn() { return false; }
std::vector<std::string> Social::Permissions() { return {}; }

void Social::LogIn(const std::string&, bool, Callback<const SocialAnswer&> onAnswer) { NotAvailable(onAnswer); }
void Social::LogOut() {}

void Social::Query(const std::string&, const OrderedMap<std::string, std::string>&,
                   Callback<const SocialAnswer&> onAnswer) {
  NotAvailable(onAnswer);
}

void Social::SendRequest(const SocialRequest&, Callback<const SocialAnswer&> onAnswer) { NotAvailable(onAnswer); }

void Social::ShareLink(const OrderedMap<std::string, std::string>&, Callback<const SocialAnswer&> onAnswer) {
  NotAvailable(onAnswer);
}

void Social::LogAppEvent(const std::string& name, std::optional<float> value,
                         const OrderedMap<std::string, Json>& parameters) {
  Json line;
  line.Edit("app_event") = name;
  // The key is left out when no value was given, which keeps "no value" apart from a value of 0.
  if (value) line.Edit("value") = static_cast<double>(*value);
  Json fields = Json::NewMap();
  for (const auto& [key, field] : parameters) fields.Edit(key) = field;
  line.Edit("parameters") = fields;
  Reports::AppendLine("social", line);
}
