/*
 * Registers the base that guns share, with no fields listed.
 */
#include "enemies/guns/boss_custom_shoot.h"

COMPONENT(BossCustomShoot, Component);
