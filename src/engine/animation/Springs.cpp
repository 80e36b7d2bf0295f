#include "engine/animation/Springs.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Short enough that the stiffest spring a model would want stays stable.
constexpr float LongestStep = 1.0f / 240;
/// Below this a channel counts as still.
constexpr float Stillness = 1e-4f;

bool IsStill(Vec3 offset, Vec3 velocity) {
    return glm::length(offset) < Stillness && glm::length(velocity) < Stillness;
}

}  // namespace

void Spring::Step(Vec3& offset, Vec3& velocity, float seconds) const {
    const int steps = std::max(1, int(std::ceil(seconds / LongestStep)));
    const float step = seconds / float(steps);
    for (int i = 0; i < steps; ++i) {
        // Semi-implicit: the velocity first, then the position with it, which keeps the energy from growing.
        velocity += (-stiffness * offset - damping * velocity) * step;
        offset += velocity * step;
    }
}

void TransformSpring::Settle() {
    _offset = _velocity = {};
    if (IsEnabled()) Apply();
}

bool TransformSpring::IsSettled() const {
    return IsStill(_offset.position, _velocity.position) && IsStill(_offset.rotation, _velocity.rotation) &&
           IsStill(_offset.scale, _velocity.scale);
}

void TransformSpring::OnEnable() {
    _restPosition = Object().LocalPosition();
    _restRotation = Object().LocalRotation();
    _restScale = Object().LocalScale();
    _offset = _velocity = {};
}

void TransformSpring::OnLateFrame() {
    if (IsSettled()) return;
    const float seconds = Time::Delta();
    position.Step(_offset.position, _velocity.position, seconds);
    rotation.Step(_offset.rotation, _velocity.rotation, seconds);
    scale.Step(_offset.scale, _velocity.scale, seconds);
    Apply();
}

void TransformSpring::Apply() {
    Object()
        .SetLocalPosition(_restPosition + _offset.position)
        .SetLocalRotation(_restRotation * Euler(_offset.rotation.x, _offset.rotation.y, _offset.rotation.z))
        .SetLocalScale(_restScale + _offset.scale);
}

}  // namespace engine
