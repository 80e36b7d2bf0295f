#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

class Selector;

/// Lets a model in the menu be turned by dragging over it, and eases it back to its rest pose afterwards.
class HandRotationInMerge : public engine::Component {
public:
    bool isScenePet = false;
    bool isPetRotator = false;  ///< Such a one acts only for the pet on show.
    engine::Ref<Selector> selector;
    engine::LayerMask _handLayer = engine::MaskOf(0, 3);

    bool _useTranform = false;  ///< Turn about `_rotateCenter` and not about the middle of `_renderers`.
    engine::Ref<engine::SceneObject> _rotateCenter;
    engine::List<engine::Ref<engine::Renderer>> _renderers;

    float _rotationSpeed = 360;  ///< Degrees a second.
    float _rotationRecoverySpeed = 3;
    float _positionRecoverySpeed = 5;

    bool canRotate = false;
    bool paused = false;  ///< It neither turns nor returns.

    engine::Ref<engine::Camera> MergeCamera() const;
    bool HasClickedGrid() const;
    /// Brings `canRotate` up to date.
    void CanRotate();
    void PausePlay(bool focused) { paused = focused; }
    /// Back to the rest rotation at once.
    void ResetToInitialPos() { Object().SetLocalRotation(_initialRotate); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Vec3 Center() const;
    void Recover();

    // In the parent's space, since the stage shifts with the shape of the screen.
    engine::Quat _initialRotate;
    engine::Vec3 _initialPosition{};
    bool _rotating = false;
};
