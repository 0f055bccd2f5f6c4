/*
 * Starts a desktop program as a child process and leaves a coroutine to collect it, or notes the
 * command when the options keep the desktop out of use.
 */
#include "platform/online/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core.h"
#include "platform/run/engine.h"

namespace {

std::vector<Desktop::Command> withheld;

// Polls with WNOHANG so that the wait does not block; uncollected, an ended child would stay a
// zombie.
Routine Reap(pid_t child) {
  while (waitpid(child, nullptr, WNOHANG) == 0) co_await RealSeconds(1);
}

}  // namespace

void Desktop::Launch(const Command& command) {
  if (!Engine::Options().usesDesktop) return withheld.push_back(command);
  std::vector<char*> words;
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, words[0], nullptr, nullptr, words.data(), environ) != 0) {
    return Log::Warning("cannot start {}", command[0]);
  }
  RunFor(WholeRun(), Reap(child));
}

const std::vector<Desktop::Command>& Desktop::Withheld() { return withheld; }
