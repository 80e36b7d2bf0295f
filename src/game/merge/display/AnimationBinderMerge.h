#pragma once

#include "engine/Core.h"

namespace engine {
class Animator;
}

/// A small turn of one part of a model, there and back.
struct LocalAnimationStabilizier {
    engine::Ref<engine::SceneObject> _targetTransform;
    engine::Vec3 _rotateValue{};  ///< Degrees about its own axes.
    float _rotateTime = 1;        ///< Seconds, both ways together.

    void Evaluate() const;
};

/// Makes the hand on show cheer whenever an unlock popup closes in the menu.
class AnimationBinderMerge : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;
    bool _blockStabiliziers = false;
    engine::List<LocalAnimationStabilizier> _rotator;

    void SetTriggerOkay();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};
