#pragma once

#include "engine/Core.h"

/// Shows an impact wherever a shot of the marketing area ends.
class SimulationBulletParticle : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Particle;  ///< A template.

    void SpawnParticle(engine::Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;
};
