/*
 * Reads the build's links and product prefix from an asset, and works out the offer address, the
 * fanpage to open and the first version run from them, the engine options and the store.
 */
#include "core/constants/config.h"

#include "core/constants/string_helper.h"
#include "platform/online/web.h"

ASSET(Config, Asset, IDInapp, OPEN_LINK_RATE, FanpageLinkWeb, FanpageLinkApp);

std::string Config::OFFER_URL() {
  const std::string& host = Engine::Options().contentHost;
  return host.empty() ? "" : host + "/games/korva_strand.txt";
}

int Config::VersionFirstInstall() {
  // Zero is taken to mean nothing stored, so only the first call writes; a later build with a
  // higher versionCode leaves the number alone.
  if (Store::GetInt(StringHelper::VERSION_FIRST_INSTALL) == 0)
    Store::SetInt(StringHelper::VERSION_FIRST_INSTALL, versionCode);
  return Store::GetInt(StringHelper::VERSION_FIRST_INSTALL);
}

void Config::OpenFanpage() const {
  if (!Web::OpenUrl(FanpageLinkApp)) Web::OpenUrl(FanpageLinkWeb);
}

void Config::Validate(Validator& validator) const {
  // Else every full product identifier would begin with its point.
  validator.Require(!IDInapp.empty() && !IDInapp.ends_with('.'), "needs the application's identifier");
}
