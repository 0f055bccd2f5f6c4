#pragma once

#include "enemies/patterns/trel_bullet.h"

/// The pattern bullet of the wingmen's machine guns.
class BulletMachineGun : public TrelBullet {};
