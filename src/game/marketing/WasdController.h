#pragma once

#include "engine/Core.h"

/// Flies its object about with the keys, to frame a shot by hand: A and D (or the side arrows) across, W and S (or
/// the other two) along.
class WasdController : public engine::Component {
public:
    float moveSpeed = 5;  ///< Units a second at full input.

    /// -1 to 1 on each axis, as the keys stand now.
    static engine::Vec2 InputAxes();

private:
    void OnFrame() override;
};
