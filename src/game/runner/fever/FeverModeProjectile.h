#pragma once

#include "engine/Core.h"

/// A pooled rocket of the fever mode. Targets know it by the layer and tag of `_rocketObject`, which has the collider.
class FeverModeProjectile : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _rocketObject;
    engine::Ref<engine::SceneObject> _explosionParticle;  ///< A template.
    engine::Ref<engine::SceneObject> _muzzleParticle;
    /// A blast less than this far ahead of the row (units) is drawn smaller, down to `_nearestBlastScale` where the
    /// hands are and behind them, so that it never hides them. Zero for always whole.
    float _wholeBlastAhead = 0;
    float _nearestBlastScale = 1;

    engine::Ref<engine::SceneObject> RocketObject() const { return _rocketObject; }
    engine::Ref<engine::SceneObject> ExplosionParticle() const { return _explosionParticle; }
    engine::Ref<engine::SceneObject> MuzzleParticle() const { return _muzzleParticle; }

    /// In a curve over `crest`, nose first, to explode at `target`.
    void Fly(engine::Vec3 crest, engine::Vec3 target, float seconds);

private:
    void OnDisable() override { _flight.Kill(); }
    void Explode();
    float BlastScale() const;

    engine::Tween _flight;
};
