#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class Text;
}

class GateSocket;

enum class GateKind { Common, Rare, Epic, Legendary };

/// A kind of gate that joins the road at some level.
struct UnlockableGates {
    std::string Name;
    std::string Description;
    int MinLevel = 0;  ///< Unlocked once this level is won.
    engine::Sprite Icon;
    engine::Ref<engine::SceneObject> lockIcon;
    engine::Ref<engine::Text> unlockText;
    engine::Ref<engine::SceneObject> videoClip;  ///< Template of a short looping animation of the gate.
    GateKind gateKind = GateKind::Common;
    engine::Ref<GateSocket> gateSocket;
};
