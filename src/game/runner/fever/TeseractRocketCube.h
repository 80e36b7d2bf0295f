#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"
#include "game/core/pooling/PoolableObject.h"

namespace engine {
class MeshRenderer;
}

/// A loose cube: knocked out of a rocket, it hops over the road, slides on to the belt and runs up to the fever piece.
class TeseractRocketCube : public engine::Component {
public:
    engine::Ref<PoolableObject> _poolableObject;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    float _dropPointY = 1.15f;
    float _jumpPower = 0.6f, _jumpDuration = 0.75f;
    float _magnetPointX = -2.75f, _magnetDuration = 0.4f;  ///< The slide to the belt.
    engine::Ease _easing = engine::Ease::Linear;

    void SetMaterial(const engine::MaterialPtr& material);
    /// Sets out, away from `origin`.
    void Explode(engine::Vec3 origin);
    void StartMoveForward() { _autoMoveForward = true; }
    void SendToPool();

private:
    void OnCreate() override;
    void OnDisable() override { _flight.Kill(); }
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void GlideToBelt();

    engine::Tween _flight;
    bool _autoMoveForward = false;
    float _moveSpeed = 0;
};
