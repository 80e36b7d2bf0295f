#pragma once

#include "engine/Core.h"

namespace KorvelEngine::Scripts::Helpers {

/// Sways its object to and fro.
class AutoRotate : public engine::Component {
public:
    bool _local = false;
    engine::Vec3 rotateAngle{};  ///< The furthest it goes, in degrees.
    float interval = 2;          ///< Seconds for a full sway.
    float time = 0;

    void OnMoveButton() { SetEnabled(!IsEnabled()); }

private:
    void OnFrame() override;
};

}  // namespace KorvelEngine::Scripts::Helpers

using KorvelEngine::Scripts::Helpers::AutoRotate;
