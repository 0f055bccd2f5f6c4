#pragma once

#include "platform/engine.h"
#include "platform/online/web.h"

namespace TarvelIO {
inline bool IntenetAvaiable() { return Web::IsInternetReachable(); }
}  // namespace TarvelIO

namespace PackageUtils {
/// Packages are a phone's applications, and this is no phone.
inline bool CheckInstalled(const std::string& package) { return false; }
}  // namespace PackageUtils

/// Where our framework keeps its own settings in the store.
namespace StoreKey {
inline constexpr char KEY_VOLUME[] = "setting-volume";
inline constexpr char KEY_AUTO_SIT[] = "setting-autoSit";
inline constexpr char KEY_NOTIFICATIONS[] = "setting-notifications";
inline constexpr char KEY_LANGUAGE_ID[] = "setting-language";
inline constexpr char KEY_VIBRATE[] = "setting-vibrate";
inline constexpr char KEY_LAST_ACCOUNT_TYPE[] = "lastAccountType";
inline constexpr char KEY_USERNAME[] = "username";
inline constexpr char KEY_PASSWORD[] = "password";
inline constexpr char KEY_DEVICE_TOKEN[] = "deviceToken";
inline constexpr char KEY_USER_ITEM[] = "useritems";
}  // namespace StoreKey

namespace DeviceOS {
inline constexpr int ANDROID = 0, IOS = 1, WEB_PLAYER = 2, EXE = 3, WINDOW_PHONE = 4, EDITOR = 5, HTML5 = 6;
}  // namespace DeviceOS

namespace AccountType {
inline constexpr int GUEST_USER = 0;
inline constexpr int SOCIAL_USER = 2;  // signed in through the social network
}  // namespace AccountType

namespace MirelEnum {
ENUM(LanguageId, EN = 0, VN = 1, CN = 2, IN = 3);
}  // namespace MirelEnum

namespace MirelConstants {
inline constexpr char SFS_PROPERTIES_USER[] = "user";
}  // namespace MirelConstants

/// Kept for the screens that carry it; it does nothing.
class ExceptionHandler : public Component {
 public:
  bool logBug = false;
  std::string writer;  // where a log of errors would go
  int _exceptionCount = 0;
};

/// Kept for the framework's callers; it has nothing.
class DebugManager {};

namespace Mirel2XUtils {

/// "999", "1.5K", "1.23M".
inline std::string FormatChip(float chip) {
  if (chip >= 1e6f) return fmt::format("{}M", std::trunc(chip / 1e4) / 100);
  return chip >= 1e3f ? fmt::format("{}K", chip / 1e3f) : fmt::format("{}", chip);
}

}  // namespace Mirel2XUtils
