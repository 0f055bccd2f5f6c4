/*
 * Registers the fields of a light base for hittable things.
 */
#include "level/characters/base_actor.h"

COMPONENT(BaseActor, Component, Sound_OnDead, DeadEffect, canTakeDamage, shootPoint);
