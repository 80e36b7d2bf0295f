#pragma once

#include "engine/Core.h"

/// The flight of a shot in the marketing area: a straight tween towards the aim. What it passes answers for itself;
/// a contact changes nothing of its flight.
class SimulationBullet : public engine::Component {
public:
    bool cantFlight = false;  ///< Skims the ground.
    float Speed = 15;         ///< Units a second.
    engine::Vec3 TargetPos;   ///< The aim of the last shot.

    /// Flies `range` towards the target, and at its end says where, when asked to.
    void Fire(float range, engine::Vec3 targetPos, bool invokeParticle);
    /// Two turns of its first child about its own z, over the flight.
    void SpinFirstChild(float range, float delay);
    void Destroy();
};
