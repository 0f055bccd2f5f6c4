#pragma once

#include "platform/engine.h"

/// What the parts of a level tell each other over the typed bus. The things they name stand on the floors above, so a
/// listener takes the one it knows: `message.enemy.As<IEnemy>()`.
namespace GameEvent {

struct OnAEnemyDead {
  /// An `ID` that scores but drops nothing.
  static constexpr int kScoreOnly = -1;
  /// One that neither scores nor drops, as a gift box's, which pays its own way. Any below `kScoreOnly` does so.
  static constexpr int kUnscored = -100;

  Ref<Component> enemy = nullptr;  // a `BaseCharacter`; none for a bare score, such as a rock shower's total
  int ID = kScoreOnly;             // otherwise the kind of enemy
  int score = 0;
  Vec3 pos{0};
};

struct OnAEnemySpawn {
  Ref<Component> enemy = nullptr;  // a `BaseCharacter`
};

struct OnAMainWaveStart {
  int currentWave = 0;  // from 1
  int totalWave = 0;
};

struct OnAWaveClear {
  int waveType = 1;  // 1 a formation, 2 a group of formations
  Vec3 pos{0};       // of the last kill
  float enemyKillPercent = 0;
};

struct OnItemEat {
  Ref<Component> item = nullptr;  // an `ItemGameInterface`
};

struct SpawnItem {
  int type = 0;  // an ItemDropInGame
  Vec3 pos{0};
};

struct OnPlayerDead {
  Ref<Component> mainChar = nullptr;  // a `MainCharacterController`
};

struct BossHPChange {
  float BossHP = 1;  // from 0 to 1; 1 shows the bar and 0 hides it
};

struct InGameBigScore {
  std::string text = "";
  Vec3 pos{0};
  int showType = 0;  // 0 large in the middle of the screen, 1 small at `pos`
};

/// A timed boss fight is over.
struct OnGameEnd {
  int score = 0;
};

/// Shows a text in the middle of the level screen, or hides it.
struct GameTextMessage {
  bool Show = false;
  std::string mess;
  float hideTime = -1;  // seconds
};

struct TimeGamePlay {
  bool canCountTime = false;
};

/// A pack or currency was granted, so whatever shows the wallet refreshes.
struct OnIAPSucsses {};

struct OnIAPShipSucsses {
  int ID = 0;
};

struct OnIAPMiniShipSucsses {
  int ID = 0;
};

}  // namespace GameEvent
