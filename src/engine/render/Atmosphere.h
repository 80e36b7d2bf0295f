#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The air and the light that the whole world shares, apart from the sun. See `Graphics::atmosphere`.
struct Atmosphere {
    Color fogColor = Color::Hex(0xCDEFFF);  ///< Also the sky at the horizon.
    float fogStart = 45;                    ///< Metres before the camera.
    float fogEnd = 140;
    Color skyFill = Color::Hex(0xAEB7D8);     ///< What is left of white in the shade, facing up.
    Color groundFill = Color::Hex(0x988CA6);  ///< And facing down.
    Color rimColor = Color::Hex(0xE6F6FF);
    float shadowStrength = 0.9f;
    float shadowDistance = 30;  ///< Metres before the camera. The shorter, the crisper.
    /// "_CurveStrength": the world falls away before a perspective camera, by a tenth of this times the square of
    /// the distance along z. Screen points and rays know nothing of it.
    float curveStrength = 0;

    float Curvature() const { return curveStrength / 10; }
};

}  // namespace engine
