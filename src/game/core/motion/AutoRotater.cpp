/*
 * Turns an object, pulls it along a circle round another one, or both, in whichever of the three
 * update steps is chosen. The first frame draws the orbit's offset and, if asked, its radius and
 * the turning speed, and may start a sequence that draws them again. Orbiting keeps no angle: it
 * starts afresh from the current position.
 */
#include "game/core/motion/AutoRotater.h"

#include "game/core/random/RandomExtension.h"

using namespace engine;

void AutoRotater::OnFirstFrame() {
    RotationPlane = {};
    ResetRandomOrbit();
    if (RandomRotation) ResetRandomRotation();
    if (ResetRandom) Run(KeepResetting());
}

void AutoRotater::ResetRandomOrbit() {
    _randomOrbitCenterOffset = RandomExtension::Between(MinOrbitCenterOffset, MaxOrbitCenterOffset);
    if (RandomOrbitRadius) OrbitRadius = Random::Range(MinOrbitRadius, MaxOrbitRadius);
}

void AutoRotater::ResetRandomRotation() {
    RotationSpeed = RandomExtension::Between(MinRotationSpeed, MaxRotationSpeed);
}

// Draws a turning speed even when `RandomRotation` is off. Once the flag is cleared the sequence
// ends, and setting it again does not restart it.
Sequence AutoRotater::KeepResetting() {
    while (ResetRandom) {
        ResetRandomOrbit();
        ResetRandomRotation();
        co_await Seconds(ResetRandomInterval);
    }
}

void AutoRotater::RotateIn(UpdateModes step) {
    if (UpdateMode == step) Rotate();
}

void AutoRotater::Rotate() {
    if (Rotating) Spin();
    if (Orbiting && OrbitCenterTransform) Orbit();
}

void AutoRotater::Spin() {
    const Quat turn = Euler(RotationSpeed * Time::Delta());
    if (RotationSpace == Space::Self) {
        Object().TurnLocal(turn);
    } else {
        Object().Turn(turn);
    }
}

void AutoRotater::Orbit() {
    OrbitCenter = OrbitCenterTransform->Position() + _randomOrbitCenterOffset;
    WorldRotationAxis =
        AdditiveOrbitRotation ? OrbitCenterTransform->Rotation() * OrbitRotationAxis : OrbitRotationAxis;
    RotationPlane = Plane::Through(OrbitCenter, Normalized(WorldRotationAxis));
    // Dropped onto the orbit's plane, the position gives only a direction from the centre;
    // `OrbitRadius` sets the length.
    SnappedPosition = Position() - RotationPlane.normal * RotationPlane.SignedDistance(Position());
    Radius = Normalized(SnappedPosition - OrbitCenter) * OrbitRadius;
    const Vec3 desired = OrbitCenter + AngleAxis(OrbitRotationSpeed * Time::Delta(), WorldRotationAxis) * Radius;
    // At a correction speed of 10, a frame of 0.02 seconds covers a fifth of the way.
    Object().SetPosition(Lerp(Position(), desired, OrbitCorrectionSpeed * Time::Delta()));
}
