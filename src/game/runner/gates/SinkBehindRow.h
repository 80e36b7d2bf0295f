#pragma once

#include "engine/Core.h"

/// Lowers its object into the road as the row goes by, so that a gate that was not taken never stands
/// between the camera and the hands.
class SinkBehindRow : public engine::Component {
public:
    float _depth = 2;
    float _over = 1.6f;  ///< How far the row runs meanwhile.
    float _ahead = 0;    ///< How far before the row it begins, for something tall enough to cover the hands.
    /// Shrinks away as well, for a sign that would otherwise be seen sliding down through the figures below it.
    bool _shrink = false;

private:
    void OnLateFrame() override;
};
