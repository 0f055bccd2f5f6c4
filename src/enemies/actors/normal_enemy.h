#pragma once

#include "enemies/base_enemy.h"

/// The ordinary enemy, for templates that want nothing beyond what every enemy does.
class NormalEnemy : public BaseEnemy {};
