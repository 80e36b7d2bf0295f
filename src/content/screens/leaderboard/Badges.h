#pragma once

#include "engine/render/surfaces/Sprite.h"

namespace screens {

/// The shield of a league. The higher the league, counted from 0, the more it is decked out.
engine::Sprite LeagueBadge(int league, engine::Color color);
/// A medal on a ribbon, with room for a number in its middle.
engine::Sprite Medal(engine::Color metal);

}  // namespace screens
