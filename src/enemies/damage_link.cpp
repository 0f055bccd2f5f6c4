/*
 * Hands a hit and its directDam flag to baseE, and drops it when none is set.
 */
#include "enemies/damage_link.h"

#include "enemies/base_enemy.h"

COMPONENT(DamageLink, Component, baseE);

void DamageLink::TakeDamage(float dame, bool directDam) {
  if (baseE) baseE->TakeDamage(dame, directDam);
}
