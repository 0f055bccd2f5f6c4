/*
 * Registers a component that adds no fields to those of BaseEnemy.
 */
#include "enemies/actors/normal_enemy.h"

COMPONENT(NormalEnemy, BaseEnemy);
