#pragma once

#include "level/patterns/trel_bullet.h"

/// The pattern bullet of the wingmen's machine guns.
class BulletMachineGun : public TrelBullet {};
