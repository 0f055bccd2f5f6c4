#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);
/// Lines below this level are not printed.
void SetThreshold(Level level);
/// The errors logged since the last call. Tests and the developer tool fail on any.
std::vector<std::string> TakeErrors();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
/// For trouble from outside: a damaged file, a server's bad answer.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
/// For a fault in the game's own code or content.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
