#pragma once

#include "engine/Core.h"

/// When enabled, scatters small pictures from under the finger and then flies them to a balance.
class UiParticleMover : public engine::Component {
public:
    engine::List<engine::Ref<engine::SceneObject>> _particles;
    engine::Ref<engine::SceneObject> _lastPosition;  ///< Where they end.
    float _blastDuration = 1.5f;
    float _blastRadius = 1;
    float _moveDuration = 0.5f;
    float _scaleDuration = 0.2f;

    void HideParticle() { Object().SetActive(false); }

private:
    void OnEnable() override;
    void Fly(engine::SceneObject& particle) const;
};
