#pragma once

#include "engine/Core.h"

/// Lowers its object into the road as the row goes by, so that a gate that was not taken never stands
/// between the camera and the hands.
class SinkBehindRow : public engine::Component {
public:
    float _depth = 2;
    float _over = 1.6f;  ///< How far the row runs meanwhile.

private:
    void OnLateFrame() override;
};
