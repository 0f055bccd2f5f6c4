// The answer comes over plain HTTP from a server that we do not run, so each field is read by itself and a wrong type
// reads as its default. A package name names files that are deleted and written, and links are opened: both are
// checked before the game uses them.
#include "services/promotion/promotion_config.h"

#include "core/constants/config.h"

namespace {

std::string TextOf(const Json& app, std::string_view key) { return app[key].IsText() ? app[key].Text() : ""; }

// The bound is on the size alone, so negative numbers pass: with `most` 2, -1 comes back as -1,
// while 3 and 1.5 both read as 0. NaN fails the comparisons and reads as 0 too. The range test has
// to come before the cast, since casting a double that does not fit the integer is undefined.
int64_t WholeOf(const Json& app, std::string_view key, int64_t most) {
  double number = app[key].Number();
  return std::trunc(number) == number && std::abs(number) <= static_cast<double>(most) ? static_cast<int64_t>(number)
                                                                                       : 0;
}

std::optional<PromotionConfig> AppOf(const Json& entry) {
  if (!entry.IsMap()) return std::nullopt;
  PromotionConfig app{.Version = static_cast<int>(WholeOf(entry, "Version", std::numeric_limits<int>::max())),
                      .PackageName = TextOf(entry, "PackageName"),
                      .Name = TextOf(entry, "Name"),
                      .Description = TextOf(entry, "Description"),
                      .Icon = TextOf(entry, "Icon"),
                      .Bonus = TextOf(entry, "Bonus"),
                      .Platform = WholeOf(entry, "Platform", int64_t{1} << 53),
                      .Url = TextOf(entry, "Url"),
                      .Creative = TextOf(entry, "Creative")};
  // -1 and -2 get through WholeOf, so the sign needs its own test before the cast to the enum. A 3
  // has already become 0, which is Image.
  int type = static_cast<int>(WholeOf(entry, "Type", 2));
  app.Type = type >= 0 ? static_cast<CreativeType>(type) : CreativeType::Image;
  if (!Promotion::IsPackageName(app.PackageName) || !Promotion::IsWebAddress(app.Url)) return std::nullopt;
  if (!Promotion::IsWebAddress(app.Creative)) app.Creative.clear();
  return app;
}

}  // namespace

std::optional<AppPromotion> AppPromotion::Parse(std::string_view text) {
  std::optional<Json> json = Json::Parse(text);
  // An empty list of apps is still a valid answer and gives a promotion with no apps.
  if (!json || !json->IsMap() || !(*json)["App"].IsList()) return std::nullopt;
  AppPromotion promotion{TextOf(*json, "PackageName"),
                         TextOf(*json, "Name"),
                         TextOf(*json, "Description"),
                         TextOf(*json, "Icon"),
                         TextOf(*json, "Bonus"),
                         TextOf(*json, "Url"),
                         WholeOf(*json, "Platform", int64_t{1} << 53)};
  const std::vector<Json>& apps = (*json)["App"].Items();
  size_t skipped = 0;
  for (const Json& entry : apps) {
    // The cap counts accepted apps, not entries read. Once 200 are in, the rest are not looked at
    // and count as skipped.
    std::optional<PromotionConfig> app = promotion.App.size() < Promotion::kMostApps ? AppOf(entry) : std::nullopt;
    if (app) {
      promotion.App.push_back(std::move(*app));
    } else {
      ++skipped;
    }
  }
  if (skipped > 0) Log::Info("the promotion list: {} of {} apps left out", skipped, apps.size());
  return promotion;
}

bool Promotion::IsPackageName(std::string_view name) {
  // Refusing a dot at either end and two in a row keeps "." and ".." from ever being a whole name,
  // which matters because CacheFile puts the name into a path.
  if (name.empty() || name.size() > 255 || name.front() == '.' || name.back() == '.' || name.find("..") != name.npos) {
    return false;
  }
  // The parameter is unsigned because std::isalnum is undefined for negative values, which a plain
  // char above 127 may be.
  return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
}

bool Promotion::IsWebAddress(std::string_view url) {
  std::string lower = ToLower(std::string(url.substr(0, 8)));
  bool isWeb = lower.starts_with("http://") || lower.starts_with("https://");
  return isWeb && url.size() <= 2048 && std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 127; });
}

std::string Promotion::ListUrl() {
  const std::string& host = Engine::Options().promoHost;
  if (host.empty()) return "";
  return host + fmt::format("/api/cross_promotion?PackageName={0}&Platform={1}", Config::Get().IDInapp, kPlatform);
}

// The path depends on package name and kind only. Two entries that agree in both share one file,
// and the name must have passed IsPackageName, as it does in Parse.
std::string Promotion::CacheFile(const PromotionConfig& app) {
  if (app.Type == CreativeType::Video) return "AppPromotion/Video/" + app.PackageName + ".mp4";
  return "AppPromotion/Image/" + app.PackageName;
}
