#pragma once

#include "core/kinds.h"
#include "core/store/stored.h"

/// The typed-message bus, and what the menus hand to a level.
namespace GameUtils {

namespace SceneName {
inline constexpr char HOME_SCENE[] = "MainHome", CHOOSE_SCENE[] = "Choose", PLAY_SCENE[] = "Level",
                      SHOP_SCENE[] = "Shop";
}

inline GameMode gameMode = GameMode::MISSION;
inline int currentLevel = 0;
inline int currentZone = 0;  // -1 outside the campaign's numbering
inline int DifficultyEndless = 0;
inline std::string currentLevelName;

inline constexpr int LEVEL_PER_ZONE = 5;
// Where the ship may fly, in fractions of the screen; and a smaller area for decorations.
inline constexpr Vec2 VIEW_PORT_LEFT_BOTTOM{0.01f, 0.02f}, VIEW_PORT_RIGHT_TOP{0.99f, 1};
inline constexpr Vec2 VIEW_PORT_LEFT_BOTTOM_SHIP_AREA{0.01f, 0.12f}, VIEW_PORT_RIGHT_TOP_SHIP_AREA{0.89f, 1};

inline constexpr StoredInt Difficult{"Current_Difficult"};
inline constexpr StoredInt PLAY_ENDLESS{"PLAY_ENDLESS"};
inline constexpr int PlayEndless_Limit = 3;
inline constexpr char CAPING_PLAY_WITH_ITEM[] = "CAPING_PLAY_WITH_ITEM_NEW";
inline constexpr char PACING_PLAY_WITH_ITEM[] = "PACING_PLAY_WITH_ITEM_NEW";
inline constexpr char TODAY_PLAY_WITH_ITEM[] = "TODAY_PLAY_WITH_ITEM_NEW";
inline constexpr char CAPING_BONUS_COIN_END_GAME[] = "CAPING_BONUS_COIN_END_GAME";
inline constexpr char PACING_BONUS_COIN_END_GAME[] = "PACING_BONUS_COIN_END_GAME";
inline constexpr char TODAY_BONUS_COIN_END_GAME[] = "TODAY_BONUS_COIN_END_GAME";

/// Drops every handler. Each scene's controller calls it as it starts.
void EventHandlerIni();

/// Has a signal cleared by `EventHandlerIni`.
void ClearWithScene(std::function<void()> clear);

template <class Message>
Signal<const Message&>& HandlersOf() {
  static Signal<const Message&> handlers;
  [[maybe_unused]] static bool known = (ClearWithScene([] { handlers.Clear(); }), true);
  return handlers;
}

/// A handler that is there already is not added again.
template <class Message>
void AddHandler(Callback<const Message&> handler) {
  if (!HandlersOf<Message>().Contains(handler)) HandlersOf<Message>().Add(std::move(handler));
}

template <class Message>
void RemoveHandler(const Callback<const Message&>& handler) {
  HandlersOf<Message>().Remove(handler);
}

/// Calls the handlers of exactly this type, at once, in the order added.
template <class Message>
void RaiseMessage(const Message& message) {
  HandlersOf<Message>()(message);
}

// The ways to report to quests and missions are in menus/quests/quest.h and data/quests/progress.h.

}  // namespace GameUtils
