#include "support/hook_probe.h"

COMPONENT(HookProbe, Component, notes);
OPERATIONS(HookProbe, Ping);

namespace {
std::vector<std::string> lines;
}

void Journal::Note(std::string line) { lines.push_back(std::move(line)); }

Action Journal::Noting(std::string line) {
  return {WholeRun(), [line] { Note(line); }};
}

std::string Journal::Take() { return fmt::format("{}", fmt::join(std::exchange(lines, {}), " ")); }

void HookProbe::Hear(const std::string& hook, const std::string& detail) {
  ++calls[hook];
  if (std::ranges::count(notes, hook)) Journal::Note(Name() + "." + hook + (detail.empty() ? "" : ":" + detail));
  if (on.contains(hook)) on[hook]();
}
