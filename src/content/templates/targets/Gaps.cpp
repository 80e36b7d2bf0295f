/*
 * Builds the two holes of the road with one shared builder, which differs only by name, width and
 * length. Each is a poolable root with a trigger smaller than the pit that is drawn.
 */
#include "content/templates/targets/Gaps.h"

#include "content/kit/Bodies.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/targets/GateParts.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/Layers.h"

using namespace engine;

namespace templates {
namespace {

SceneObject& Hole(std::string_view name, float width, float length) {
    return Template(name, [&](SceneObject& root) {
        root.Add<PoolableObject>();
        // The row falls only once its middle is over the hole; grazing the rim is forgiven.
        const Vec3 size{width - measures::RowColliderWidth - 0.1f, 1.2f, length * 0.5f};
        // The row touches this once its centre is 0.05 inside the rim, as half its collider width
        // adds to half the trigger's. At length 2.4 the trigger runs from z -0.4 to 0.8. The width
        // must stay above RowColliderWidth + 0.1.
        kit::Trigger(root, {.size = size, .center = {0, size.y / 2, 0.2f}, .layer = Layers::Gap});
        kit::Mesh(root, models::Pit(width, length),
                  {.name = "Pit", .position = {0, 0.03f, 0}, .material = kit::Unlit(), .castShadows = false});
        kit::Mesh(root, models::PitFence(width, length), {.name = "Fence"});
        SceneObject& warning =
            kit::WorldLabel(root, "⚠", {.position = {0, 1.25f, length / 2 + 0.25f}, .size = 0.75f}).Object();
        kit::Animate(warning, AnimationClip::Loop(0.7f).Bob("", {0, 0.06f, 0}));
    });
}

}  // namespace

SceneObject& Gap() {
    return Hole("Gap", measures::LaneWidth, 2.4f);
}

SceneObject& WideGap() {
    return Hole("Wide Gap", measures::PairWidth - 0.15f, 3);
}

}  // namespace templates
