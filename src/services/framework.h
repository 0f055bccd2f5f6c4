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

namespace Mirel2XUtils {

/// "999", "1.5K", "1.23M".
inline std::string FormatChip(float chip) {
  if (chip >= 1e6f) return fmt::format("{}M", std::trunc(chip / 1e4) / 100);
  return chip >= 1e3f ? fmt::format("{}K", chip / 1e3f) : fmt::format("{}", chip);
}

}  // namespace Mirel2XUtils
