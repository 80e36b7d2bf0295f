#pragma once

#include "engine/Core.h"

class Boss;
class BulletCollider;

/// Receives the boss clips' events that are not the boss's own.
class AnimEvent : public engine::Component {
public:
    engine::Ref<Boss> boss;
    engine::List<engine::Ref<BulletCollider>> bulletColliders;  ///< Kept for the scenes; nothing reads them.

    void HitEffect();
    void EnableRandomCritArea() {}
    void DisableCritAreas() {}
};
