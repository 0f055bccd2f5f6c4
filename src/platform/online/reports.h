// What the game reports goes, one JSON object a line, to analytics.jsonl in the data folder, and nowhere else.
#pragma once

#include <string>

#include "platform/content/json.h"

namespace Reports {

/// When the file outgrows this it becomes analytics.old.jsonl, in place of the one before.
inline constexpr size_t kMostBytes = 1 << 20;

void Event(const std::string& name, const Json& parameters = Json::NewMap());
/// To `<log>.jsonl`, with the time, capped in the same way.
void AppendLine(const std::string& log, const Json& entry);
void UserProperty(const std::string& name, const std::string& value);

}  // namespace Reports

namespace Attribution {

/// Reports that this install has been started.
void Start(const std::string& storeId);
/// Made on first use and kept in the data folder.
std::string InstallId();

}  // namespace Attribution
