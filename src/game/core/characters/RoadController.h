#pragma once

#include "engine/Core.h"

namespace engine {
class BoxCollider;
}

namespace KorvelEngine::Scripts::Characters {

class HumanoidController;

/// What carries a runner down its road: its bounds, its tilt with the steering, and its fall into a gap. Each
/// controller says when the runner may move and how it moves. Its object also has a box collider and a kinematic body.
class RoadController : public engine::Component {
public:
    float RoadWidth = 4;           ///< What the runner's collider stays within.
    float RoadHeight = 4;          ///< The same, up and down.
    float MovementDelay = 1;       ///< Seconds from its first frame to its first move.
    bool MoveLeftAndRight = true;  ///< Not read: the runner always steers.
    float MovementInertia = 1;     ///< Seconds in which the steering catches up with the drag.
    float LeftRightSpeed = 12;     ///< Units a second at full steering.
    bool AutoMoveForward = true;
    float ForwardSpeed = 12;  ///< Units a second.
    bool MoveUpAndDown = true;
    float UpDownSpeed = 12;  ///< Not read.
    bool RotateByMovement = true;
    engine::Ref<engine::SceneObject> RotationObject;  ///< Tilted instead of the runner itself.
    float RotationSmooth = 5;
    bool SlerpRotation = true;  ///< Leans towards the tilt; otherwise the tilt is added every frame.
    float RotationAngleX = 60, RotationAngleY = 0, RotationAngleZ = 120;  ///< Degrees at full steering.

    float DefaultSpeed() const { return _defaultSpeed; }
    float GetSpeed() const { return ForwardSpeed; }
    void SetSpeed(float newSpeed) { ForwardSpeed = newSpeed; }
    void ResetSpeed() { ForwardSpeed = _defaultSpeed; }
    /// Cleared at a finish or a fall, the runner stands still until it is set again.
    void SetMovement(bool status) { _canMove = status; }
    bool CanMove() const { return _canMove; }
    /// Works out anew how far it may go, after its collider has changed.
    void SetBounds();
    void ResetPosition();
    /// The end of a fall, and of the run.
    engine::Sequence Die();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Leans the runner, or its `RotationObject`, with the steering.
    void Tilt();
    /// Forward by `ForwardSpeed`, or by the fever's speed while the fever lasts.
    void MoveForward(engine::Vec3& position) const;

    float _currentMovement = 0;  ///< The smoothed steering.
    bool _shouldMove = false;    ///< Set once `MovementDelay` has passed.
    float _maxBoundsX = 0, _maxBoundsY = 0;
    float _startPosX = 0, _startPosY = 0;
    bool _canMove = false;

private:
    void DelayMove() { _shouldMove = true; }
    void Fall();

    engine::Ref<HumanoidController> _humanoidController;
    engine::Ref<engine::BoxCollider> _boxCollider;
    float _defaultSpeed = 0;
    bool _falling = false;
};

}  // namespace KorvelEngine::Scripts::Characters
