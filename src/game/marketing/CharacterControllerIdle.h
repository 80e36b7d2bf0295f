#pragma once

#include "engine/Core.h"

namespace engine {
class BoxCollider;
}

namespace KorvelEngine::Scripts::Characters {

class HumanoidController;

/// Carries the idle prototype's row down its road while that prototype is in play: forward on its own, sideways
/// within the road with the drag, and into a gap to lose. Its object also has a box collider and a kinematic body.
class CharacterControllerIdle : public engine::Component {
public:
    float RoadWidth = 4, RoadHeight = 4;  ///< What the collider stays within.
    float MovementDelay = 1;              ///< Seconds from its first frame to its first move.
    bool MoveLeftAndRight = true;         ///< Not read: the row always steers.
    float MovementInertia = 1;            ///< Seconds in which the steering catches up with the drag.
    float LeftRightSpeed = 12;            ///< Units a second at full steering.
    bool AutoMoveForward = true;
    float ForwardSpeed = 12;  ///< Units a second.
    bool MoveUpAndDown = true;
    float UpDownSpeed = 12;  ///< Not read.
    bool RotateByMovement = true;
    engine::Ref<engine::SceneObject> RotationObject;  ///< Tilted instead of its own object.
    float RotationSmooth = 5;
    bool SlerpRotation = true;
    float RotationAngleX = 60, RotationAngleY = 0, RotationAngleZ = 120;  ///< Degrees at full steering.

    float DefaultSpeed() const { return _defaultSpeed; }
    float GetSpeed() const { return ForwardSpeed; }
    void SetSpeed(float speed) { ForwardSpeed = speed; }
    void ResetSpeed() { ForwardSpeed = _defaultSpeed; }
    /// Cleared at a finish or a fall, the row stands still until it is set again.
    void SetMovement(bool status) { _canMove = status; }
    bool CanMove() const { return _canMove; }
    void SetBounds();
    void ResetPosition();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void DelayMove() { _shouldMove = true; }
    void Move();
    void Tilt();
    engine::Sequence Fall();

    float _currentMovement = 0;
    bool _shouldMove = false;
    float _maxBoundsX = 0, _maxBoundsY = 0;
    float _startPosX = 0, _startPosY = 0;
    engine::Ref<HumanoidController> _humanoidController;
    engine::Ref<engine::BoxCollider> _boxCollider;
    float _defaultSpeed = 0;
    bool _canMove = false;
    bool _falling = false;
};

}  // namespace KorvelEngine::Scripts::Characters

using KorvelEngine::Scripts::Characters::CharacterControllerIdle;
