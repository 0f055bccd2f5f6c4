#pragma once

#include <string>
#include <vector>

namespace Desktop {

using Command = std::vector<std::string>;

/// Starts a program of the player's desktop, with no shell and without waiting for it.
/// Unless the engine was opened with `usesDesktop`, the command is only noted in `Withheld`.
void Launch(const Command& command);
const std::vector<Command>& Withheld();

}  // namespace Desktop
