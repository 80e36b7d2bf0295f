#pragma once

#include "engine/animation/AnimationGraph.h"

namespace templates {

/// "Idle", "Running", "Death", "Melee", "Drive", "Sit", "Aim", "Walk" and "Victory", starting in the one named. Layer 1
/// holds a sack.
engine::AnimationGraphPtr BanditMoves(std::string_view first);

}  // namespace templates
