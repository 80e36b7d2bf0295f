#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

namespace engine {
class BoxCollider;
}

class ElementGate;

/// A set piece of element gates side by side, of which only the first that the row passes counts.
class ElementGateParent : public engine::Component {
public:
    engine::List<engine::Ref<ElementGate>> elementGates;
    engine::List<engine::Sprite> _gateIcons;
    engine::List<engine::Ref<engine::BoxCollider>> _ElementGateColliders;

    /// Closes every gate and starts the element that is one below `elementLevel`.
    void DisableElementGateColliders(int elementLevel);

private:
    void OnEnable() override { SetColliders(true); }
    void SetColliders(bool enabled);

    int _elementLevelforPlayer = 0;
};

/// One gate of that set piece.
class ElementGate : public engine::Component {
public:
    engine::Ref<ElementGateParent> _ElementGateParent;
    int _elementLevel = 0;  ///< 2 for fire, 3 for ice, 4 for lightning.

private:
    void OnTriggerEnter(engine::Collider& other) override;
};
