#pragma once

#include "game/runner/SuperHeroType.h"

class Bullet;

namespace templates {

/// The pooled shot of a roster entry; those who have none of their own borrow one.
Bullet& HeroBullet(SuperHeroType hero);

}  // namespace templates
