#pragma once

#include "engine/Core.h"
#include "game/core/flow/Singleton.h"

namespace engine {
class ParticleSystem;
}

/// The element that colours the rest of a run once an element gate has been passed.
class ElementModeManager : public PersistentSingleton<ElementModeManager> {
public:
    static constexpr int FireLevel = 1, IceLevel = 2, LightningLevel = 3;

    engine::List<engine::Ref<engine::ParticleSystem>> _elementModeParticles;  ///< Templates: fire, ice, lightning.
    engine::Color _fireColor, _iceColor, _lightningColor;
    engine::Ref<engine::SceneObject> _fireParticle;

    bool IsInElementMode() const { return _isInElementMode; }
    int ElementLevel() const { return _elementLevel; }
    bool FireMode() const { return _isInElementMode && _elementLevel == FireLevel; }
    bool IceMode() const { return _isInElementMode && _elementLevel == IceLevel; }
    bool LightningMode() const { return _isInElementMode && _elementLevel == LightningLevel; }
    const engine::List<engine::Ref<engine::ParticleSystem>>& ElementModeParticles() const {
        return _elementModeParticles;
    }
    engine::Color FireColor() const { return _fireColor; }
    engine::Color IceColor() const { return _iceColor; }
    engine::Color LightningColor() const { return _lightningColor; }
    engine::Ref<engine::SceneObject> FireParticle() const { return _fireParticle; }
    /// Red without an element.
    engine::Color GetElementColor() const;

    /// For the caller to run; the mode is on from the first step.
    engine::Sequence EnableElementMode(int elementModeLevel);
    void DisableElementMode() { _isInElementMode = false; }

private:
    bool _isInElementMode = false;
    int _elementLevel = 0;
};
