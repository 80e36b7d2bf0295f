#pragma once

#include "engine/Core.h"
#include "game/core/pooling/PoolableObject.h"

namespace engine {
class BoxCollider;
class Text;
}  // namespace engine

/// The charge block. Bullets fill it; full, or run into, it jumps on to the belt and rides up to the next gate there.
class Teseract : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _teseractGrowObject;  ///< Its local y scale is the fill, from 0 to 1.
    float _teseractGrowAmount = 10;                        ///< Percent for each bullet.
    engine::Ref<engine::Text> _percentValueText;
    engine::Ref<engine::SceneObject> _canvasObject;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<::PoolableObject> _poolableObject;

    float TeseractGrowAmount() const { return _teseractGrowAmount; }
    float PercentValue() const { return _percentValue; }
    engine::Ref<::PoolableObject> PoolableObject() const { return _poolableObject; }

    void SendTeseractProcess();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Charge(float percent);
    void ShowCharge();
    void StartRiding();
    void Arrive();

    float _percentValue = 0;
    engine::Vec3 _startPos, _startScale;
    engine::Tween _scaleTween;
    bool _autoMoveForward = false;
    float _moveSpeed = 0;
    bool _hasSend = false;
};
