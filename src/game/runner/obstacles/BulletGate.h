#pragma once

#include "engine/Core.h"

class Bullet;

/// Turns each bullet that enters it into a fan of copies.
class BulletGate : public engine::Component {
public:
    engine::List<int> firePointAngles;  ///< Degrees from +x towards +z: 90 is straight ahead.
    /// One for each angle. They must lie clear of the trigger, or the copies would multiply in their turn.
    engine::List<engine::Ref<engine::SceneObject>> _shootPoints;

    static engine::Vec3 GetPointOnCircle(float radius, float angle);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    void FireCopy(Bullet& original, float angle, engine::SceneObject& shootPoint);
};

/// Stops bullets, unless they pierce.
class BulletBlocker : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};
