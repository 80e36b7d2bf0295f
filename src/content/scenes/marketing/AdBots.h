#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The bot army for advertising footage: a snake of spider bots that eleven gates grow, cut back and finally bring
/// down, steered by a drag anywhere on the screen. Dodge the last gate to reach the prize, where the bots count down
/// and fire.
void BuildAdBots(engine::Scene& scene);
/// The same road led by five rows of heroes in front of the spider bots.
void BuildAdBotMix(engine::Scene& scene);

}  // namespace scenes
