#pragma once

#include "engine/Core.h"

namespace KorvelEngine::Scripts::Helpers {

/// Bends the drawn world away with distance, like a small planet.
class WorldCurver : public engine::Component {
public:
    float CurveStrength = 0.01f;

private:
    void OnFrame() override;
};

}  // namespace KorvelEngine::Scripts::Helpers

using KorvelEngine::Scripts::Helpers::WorldCurver;
