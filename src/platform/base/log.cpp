#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <utility>

namespace {

constexpr size_t kMostErrorsKept = 1000;  // nobody takes them in the shipped game

Log::Level threshold = Log::Level::Info;
std::vector<std::string> errors;

spdlog::logger& Logger() {
  // Never freed, so that it can be used while the program ends.
  static spdlog::logger* logger = [] {
    auto* made = new spdlog::logger("drevalon", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made->set_pattern("%^%l%$: %v");
    return made;
  }();
  return *logger;
}

}  // namespace

void Log::Write(Level level, const std::string& line) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  if (level == Level::Error && errors.size() < kMostErrorsKept) errors.push_back(line);
  if (level >= threshold) Logger().log(kLevels[static_cast<int>(level)], line);
}

void Log::SetThreshold(Level level) { threshold = level; }

std::vector<std::string> Log::TakeErrors() { return std::exchange(errors, {}); }
