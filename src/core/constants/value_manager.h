/*
 * Names the engine's tags and layers, in a nested namespace for each, so that code needn't repeat
 * the literals.
 */
#pragma once

#include "platform/engine.h"

namespace ValueManager {

namespace TagManager {
inline constexpr char TAG_UNTAGGED[] = "Untagged", TAG_PLAYER[] = "Player", TAG_ENEMY[] = "Enemy", TAG_DEAD[] = "Dead";
// The text can say more than the name: TAG_GOLD is EnemyGold.
inline constexpr char TAG_ENEMYBOSS[] = "EnemyBoss", TAG_GOLD[] = "EnemyGold", TAG_ITEM[] = "Item";
inline constexpr char TAG_SHIELD[] = "Shield", TAG_ENEMY_BONUS[] = "EnemyBonus";
}  // namespace TagManager

namespace LayerManger {
inline const Layer LAYER_PLAYER{"Player"}, LAYER_ENEMY{"Enemy"}, LAYER_ENEMY_BULLET{"EnemyBullet"};
}

}  // namespace ValueManager
