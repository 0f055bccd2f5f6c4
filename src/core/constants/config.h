#pragma once

#include "platform/engine.h"

/// What differs from one publisher's build to another's: content/data/settings.json. An empty link hides its button.
class Config : public Asset {
 public:
  static constexpr int versionCode = 2023102800;
  static constexpr int settingVersionCode = versionCode;
  static constexpr char versionName[] = "Version:2.0.6";
  static constexpr char settingVersionName[] = "2.0.6";
  static constexpr char settingProductName[] = "Drevalon";

  std::string IDInapp;  // the application's identifier, which product identifiers begin with
  std::string OPEN_LINK_RATE;
  std::string FanpageLinkWeb, FanpageLinkApp;

  static Config& Get() { return *Content::Load<Config>("data/settings"); }
  /// Empty with no content host.
  static std::string OFFER_URL();
  /// The version code of the first build that ran here; the first read stores it.
  static int VersionFirstInstall();

  bool HasFanpage() const { return !FanpageLinkWeb.empty() || !FanpageLinkApp.empty(); }
  /// Through the community's own application if that link opens, and else on the web.
  void OpenFanpage() const;

 private:
  void Validate(Validator& validator) const override;
};
