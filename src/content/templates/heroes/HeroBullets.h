#pragma once

#include "game/runner/SuperHeroType.h"

class Bullet;

namespace templates {

/// The pooled shot of a roster entry; those who have none of their own borrow one.
Bullet& HeroBullet(SuperHeroType hero);

/// A fever rocket that a hand can fire as it would a shot: 0 fire, 1 ice, 2 lightning.
Bullet& FeverBullet(int element);

}  // namespace templates
