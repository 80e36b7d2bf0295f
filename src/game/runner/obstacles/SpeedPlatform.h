#pragma once

#include "engine/Core.h"

namespace KorvelEngine::Scripts::Characters {
class CharacterController;
}

/// A strip of road on which the row runs at another speed.
class SpeedPlatform : public engine::Component {
public:
    float _speed = 0;  ///< Units a second.

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// A run that ends on the strip never leaves it.
    void OnDisable() override { Release(); }

    void Release();

    engine::Ref<KorvelEngine::Scripts::Characters::CharacterController> _rider;
};
