#pragma once

#include "engine/Core.h"

/// Spins its object about its own axes.
class Rotate : public engine::Component {
public:
    float speed = 1;
    engine::Vec3 eulerAngles{};  ///< Degrees a second at speed 1.

private:
    void OnFrame() override { Object().TurnLocal(engine::Euler(eulerAngles * speed * engine::Time::Delta())); }
};
