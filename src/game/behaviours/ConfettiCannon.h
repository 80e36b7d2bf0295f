#pragma once

#include "engine/Core.h"

/// When enabled, shoots its children across the interface and lets them flutter down.
class ConfettiCannon : public engine::Component {
public:
    engine::Vec2 _velocity{420, 1500};  ///< Of the fastest piece, in canvas units a second.

private:
    struct Piece {
        engine::Vec3 velocity;
        float spin = 0;  ///< Radians a second.
    };

    void OnEnable() override;
    void OnFrame() override;

    std::vector<Piece> _pieces;  ///< One for each child.
    float _age = 0;
};
