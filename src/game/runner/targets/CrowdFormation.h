#pragma once

#include "engine/Core.h"

namespace engine {
class BoxCollider;
class Text;
}  // namespace engine

class HumanGroup;

/// Makes a road crowd readable: spreads the heap in which its members appear into an oval, and shows over their heads
/// how many are still standing.
class CrowdFormation : public engine::Component {
public:
    engine::Ref<HumanGroup> _crowd;
    engine::Ref<engine::BoxCollider> _collider;  ///< Its centre is the oval's; it is sized to hold the members.
    engine::Ref<engine::SceneObject> _shadow;    ///< Of radius 1.
    engine::Ref<engine::SceneObject> _badge;
    engine::Ref<engine::Text> _countText;
    float _roomPerMember = 0.24f;  ///< Square units of road.
    float _maxHalfWidth = 0.85f;   ///< A larger crowd grows along the road instead.

private:
    void OnEnable() override { Show(0); }
    void OnLateFrame() override;

    void Arrange();
    void Show(int standing);

    int _shown = 0;
};
