#pragma once

#include "engine/Core.h"

/// Keeps its object on a target.
class Follower : public engine::Component {
public:
    enum class FollowType { World = 1, Local };
    enum class Modes { Frame, PhysicsStep, LateFrame };

    bool dontSetOffset = false;  ///< Keep Offset as it is set. Otherwise it starts 0.8 further back.
    bool FollowPosition = true;
    bool FollowRotation = true;
    engine::Ref<engine::SceneObject> Target;
    FollowType Type = FollowType::World;
    engine::Vec3 Offset{};
    bool AddInitialDistanceXToXOffset = false;
    bool AddInitialDistanceYToYOffset = false;
    bool AddInitialDistanceZToZOffset = false;
    bool InterpolatePosition = true;
    bool InterpolateRotation = true;
    float FollowPositionSpeed = 10;  ///< The share of the way left that is covered in a second.
    float FollowRotationSpeed = 10;
    Modes UpdateMode = Modes::Frame;
    bool FollowPositionX = true;
    bool FollowPositionY = true;
    bool FollowPositionZ = true;
    bool UseMinimumDistanceBeforeFollow = false;
    float MinimumDistanceBeforeFollow = 1;
    bool UseMaximumDistance = false;
    float MaximumDistance = 1;

    void StartFollowing();
    void StopFollowing() { FollowPosition = false; }

private:
    void OnFirstFrame() override { Initialization(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void Initialization();
    void SetInitialPosition();
    void SetOffset();
    void Follow();
    void FollowTargetRotation();
    void FollowTargetPosition();
    float StepFor(float distance) const;

    engine::Vec3 _initialPosition{};
};
