/*
 * Registers the bullet as a component; its behaviour comes from `TrelBullet`.
 */
#include "player/bullets/bullet_machine_gun.h"

COMPONENT(BulletMachineGun, TrelBullet);
