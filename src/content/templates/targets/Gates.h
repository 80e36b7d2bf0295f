#pragma once

#include "engine/render/surfaces/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/runner/GateEnumType.h"

// A gate's enable step runs before the level gives it a kind, so each family has a template that is saved with its own.

namespace templates {

engine::SceneObject& StatGate();
/// A stat gate of +999 that costs a video or a ticket.
engine::SceneObject& RewardedGate();
engine::SceneObject& CoinGate();
engine::SceneObject& GiftGate();
engine::SceneObject& AddHandGate();
/// Always to be placed as a pair.
engine::SceneObject& HeroGate();
engine::SceneObject& ElementGate();
engine::SceneObject& PierceGate();
engine::SceneObject& SplitGate();

/// The two walls that may stand before a gate, the weaker first.
engine::List<engine::Ref<engine::SceneObject>> GateBarriers();
/// A stat gate's materials: while it helps, and while it harms.
engine::List<engine::MaterialPtr> GatePaneMaterials();
engine::List<engine::MaterialPtr> GateFrameMaterials();
/// The same in any colour.
engine::MaterialPtr GatePaneMaterial(engine::Color color);
engine::MaterialPtr GateFrameMaterial(engine::Color color);

/// Starts switched off; once on, it leaps at the row.
engine::SceneObject& HandBall();

/// How a kind of gate is presented, on the road and in the menus.
struct GateLook {
    GateEnumType kind;
    const char* header;
    const char* icon;
    engine::Color color;
};

const GateLook& LookOf(GateEnumType kind);
/// An interface object, about 200 by 270, in which a hand shoots that gate and runs through it, over and over.
engine::SceneObject& GateClip(GateEnumType kind);

}  // namespace templates
