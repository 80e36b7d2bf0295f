#pragma once

#include <limits>
#include "engine/Core.h"

namespace engine {
class MeshRenderer;
class Text;
}  // namespace engine

/// The counting gate of the marketing scenes: every bullet adds one to its count, and the runner comes out of it with
/// two hands while the count is above 0, with one otherwise. Green from 0 up, red below.
class HandGateCPI : public engine::Component {
public:
    float _gateCount = 0;
    /// Fire counts the gate up to this and no further: a scene sets it to what passing gives, so that the number
    /// shown never promises more hands than come out.
    int _mostCount = std::numeric_limits<int>::max();
    engine::Ref<engine::Text> _gateCountText;
    engine::List<engine::Ref<engine::MeshRenderer>> _borderMeshRenderer;
    engine::Ref<engine::MeshRenderer> _glassMeshRenderer;
    bool _isGateGreen = true;
    engine::Tween _scaleTween;

    void Init(int value);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void PassRunner();
};
