#pragma once

#include "game/core/level/LevelData.h"

namespace templates {

/// What a row of assets/tables/levels.json means by its "item"; null for a name that is not listed.
LevelItemPtr RoadItem(std::string_view name);

}  // namespace templates
