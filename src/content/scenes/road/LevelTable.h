#pragma once

class LevelManager;

namespace scenes {

/// Gives the generator its templates, from assets/tables/levels.json, and its finish.
void LoadLevelTable(LevelManager& levels);

}  // namespace scenes
