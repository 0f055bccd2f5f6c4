// The promotion server's list of our other apps, as the panel of other games shows it.
#pragma once

#include "core/store/stored.h"
#include "platform/online/web.h"

ENUM(CreativeType, Image, Gif, Video);
/// Where a panel stands, named in the link that a tap opens.
ENUM(TypeMoreGamePanel, SceneMainHome, SceneChoose, Pause_SceneLevel, EndGame_SceneLevel, Reborn_SceneLevel);

/// One promoted app.
struct PromotionConfig {
  int Version = 0;  // of the creative: a new one is downloaded again
  std::string PackageName, Name, Description, Icon, Bonus;
  int64_t Platform = 0;
  std::string Url;       // opened on a tap
  std::string Creative;  // the address of the picture or video shown in the tile
  CreativeType Type = CreativeType::Image;

  const std::string& OpenURL() const { return Url; }
};

struct AppPromotion {
  std::string PackageName, Name, Description, Icon, Bonus, Url;
  int64_t Platform = 0;
  std::vector<PromotionConfig> App;

  /// Nothing for a text that is not a JSON object with a list of apps. An app is skipped when its package name could
  /// be a path, or its link is not a web page; a creative at any other kind of address is left out.
  static std::optional<AppPromotion> Parse(std::string_view text);
};

namespace Promotion {

inline constexpr int kPlatform = 0;
inline constexpr size_t kMostApps = 200;
inline constexpr StoredText kJsonCache{"TarvelPromoJsonCache"};

/// Letters, digits and "_", in parts joined by single dots.
bool IsPackageName(std::string_view name);
/// An http or https address with nothing that a link should not hold.
bool IsWebAddress(std::string_view url);

/// The request on the promotion host; empty when there is no host.
std::string ListUrl();
/// The version of the creative that is cached for that app.
inline std::string VersionKey(const std::string& packageName) { return "TarvelPromoVersion_" + packageName; }
/// In the data folder.
std::string CacheFile(const PromotionConfig& app);

}  // namespace Promotion
