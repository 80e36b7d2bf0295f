#pragma once

#include "engine/Core.h"
#include "game/core/motion/Space.h"

namespace KorvelEngine::Scripts::Helpers {

/// Moves its object steadily in one direction, or back and forth along x.
class AutoMover : public engine::Component {
public:
    float Speed = 0;    ///< In tenths of a unit a second.
    bool Loop = false;  ///< Patrols between the local `MinX` and `MaxX`, at a speed drawn at every enable.
    float MinX = 0, MaxX = 0;
    engine::Vec3 Direction = engine::axis::Left;
    Space MovementSpace = Space::World;

    virtual void Move();
    virtual void SetDirection(engine::Vec3 direction) { Direction = direction; }
    /// The last frame's step.
    engine::Vec3 Movement() const { return _movement; }

protected:
    void OnCreate() override { _initialSpeed = Speed; }
    void OnEnable() override;
    void OnFrame() override { Move(); }

private:
    engine::Vec3 _movement{};
    float _initialSpeed = 0;
};

}  // namespace KorvelEngine::Scripts::Helpers

using KorvelEngine::Scripts::Helpers::AutoMover;
