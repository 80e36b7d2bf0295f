#pragma once

#include "engine/Core.h"
#include "game/core/motion/Space.h"

namespace KorvelEngine::Scripts::Helpers {

/// Spins its object, carries it round a centre, or both. Speeds are degrees a second.
class AutoRotater : public engine::Component {
public:
    enum class UpdateModes : int { Frame = 0, LateFrame = 1, PhysicsStep = 2 };

    UpdateModes UpdateMode = UpdateModes::Frame;

    bool Rotating = true;
    Space RotationSpace = Space::Self;
    bool RandomRotation = false;
    engine::Vec3 MinRotationSpeed{50, 0, 0}, MaxRotationSpeed{100, 0, 0};
    engine::Vec3 RotationSpeed{100, 0, 0};

    bool Orbiting = false;
    bool AdditiveOrbitRotation = false;  ///< The orbit's axis turns with the centre.
    engine::Ref<engine::SceneObject> OrbitCenterTransform;
    engine::Vec3 MinOrbitCenterOffset{}, MaxOrbitCenterOffset{};
    engine::Vec3 OrbitRotationAxis = engine::axis::Up;
    float OrbitRotationSpeed = 10;
    float OrbitCorrectionSpeed = 10;  ///< The share of the way to its place on the orbit covered in a second.
    bool RandomOrbitRadius = true;
    float MinOrbitRadius = 0.1f, MaxOrbitRadius = 1;
    float OrbitRadius = 3;

    bool ResetRandom = false;       ///< Draws its speed and orbit anew from time to time.
    float ResetRandomInterval = 5;  ///< Seconds.

    // The orbit as it was last worked out.
    engine::Vec3 OrbitCenter{}, WorldRotationAxis{};
    engine::Plane RotationPlane;
    engine::Vec3 SnappedPosition{}, Radius{};

    virtual void Rotate();
    void ResetRandomOrbit();
    void ResetRandomRotation();

protected:
    void OnFirstFrame() override;
    void OnFrame() override { RotateIn(UpdateModes::Frame); }
    void OnPhysicsStep() override { RotateIn(UpdateModes::PhysicsStep); }
    void OnLateFrame() override { RotateIn(UpdateModes::LateFrame); }

private:
    void RotateIn(UpdateModes step);
    void Spin();
    void Orbit();
    engine::Sequence KeepResetting();

    engine::Vec3 _randomOrbitCenterOffset{};
};

}  // namespace KorvelEngine::Scripts::Helpers

using KorvelEngine::Scripts::Helpers::AutoRotater;
