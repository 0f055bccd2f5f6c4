// For developers. Nothing in the game's own flow leads here.
#pragma once

/// Set by drevalon-dev, which then lets a few keys act as cheats. The game itself has no cheats.
inline bool isDeveloperTool = false;
