/*
 * Appends analytics entries and other logs as lines of JSON in the data folder, and keeps the
 * install id there. Append shapes an entry for AppendLine, which stamps the time, moves a full log
 * aside and writes.
 */
#include "platform/online/reports.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/base/files.h"
#include "platform/core.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"

namespace {

void Append(const char* kind, const std::string& name, const char* field, const Json& value) {
  Json line;
  line.Edit(kind) = name;
  line.Edit(field) = value;
  Reports::AppendLine("analytics", line);
}

}  // namespace

void Reports::AppendLine(const std::string& log, const Json& entry) {
  if (Store::OpenTrouble().kind != Store::Trouble::Kind::None) return;  // the folder is left as it was found
  Json line;
  line.Edit("time") = Clock::Now().Format("yyyy-MM-ddTHH:mm:ss");
  for (const auto& [key, value] : entry.Members()) line.Edit(key) = value;
  std::string file = DataFiles::PathOf(log + ".jsonl");
  std::error_code error;
  // For a missing file file_size returns the largest value, so the error must be tested as well.
  // The size is checked before writing: a log of 1,048,575 bytes still takes one more line, and
  // the next call moves it aside.
  if (std::filesystem::file_size(file, error) >= kMostBytes && !error) {
    std::filesystem::rename(file, DataFiles::PathOf(log + ".old.jsonl"), error);
  }
  int out = OpenPlainFile(file, O_WRONLY | O_APPEND | O_CREAT);
  if (out < 0) return;
  std::string text = line.ToString() + '\n';
  if (write(out, text.data(), text.size()) < 0) Log::Info("cannot add to {}: {}", file, std::strerror(errno));
  close(out);
}

void Reports::Event(const std::string& name, const Json& parameters) {
  Append("event", name, "parameters", parameters);
}

void Reports::UserProperty(const std::string& name, const std::string& value) {
  Append("property", name, "value", value);
}

void Attribution::Start(const std::string& storeId) { Append("install", InstallId(), "store", storeId); }

std::string Attribution::InstallId() {
  std::string id = DataFiles::Read("install_id", 64).value_or("");
  if (id.empty()) {
    std::random_device entropy;
    // Two draws, each padded to eight hex digits, give sixteen characters; a draw of 42 becomes
    // 0000002a.
    id = fmt::format("{:08x}{:08x}", entropy(), entropy());
    DataFiles::Write("install_id", id);
  }
  return id;
}
