/*
 * While rotate is on, finds the pivot anew each frame, so moving colliders shift it.
 */
#include "game/behaviours/RotateAroundCenter.h"

#include "engine/physics/Collider.h"

using namespace engine;

void RotateAroundCenter::OnFrame() {
    if (rotate) Object().TurnAround(Center(), axis::Up, rotationSpeed * Time::Delta());
}

Vec3 RotateAroundCenter::Center() const {
    Vec3 sum{};
    int count = 0;
    const auto addColliders = [&](SceneObject& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            const auto* collider = dynamic_cast<const Collider*>(&object.ComponentAt(i));
            if (!collider) continue;
            sum += collider->WorldBounds().Center();
            ++count;
        }
    };
    Object().ForTree(addColliders, Inactive::Skip);
    // Two boxes centred at x 0 and 4 give a pivot at x 2; with none counted, nothing is divided by
    // zero.
    return count > 0 ? sum / float(count) : Position();
}
