#pragma once

#include "engine/Core.h"

class PositionRecorder;

/// Trails a recorded path by `Delay` frames, half a unit further back for each frame of delay.
class PositionRecordFollower : public engine::Component {
public:
    engine::Ref<PositionRecorder> Target;
    int Delay = 0;  ///< In frames; 0 follows the recorder as it stands.
    // Kept for the scenes; nothing reads them.
    bool _followPositionX = true, _followPositionY = true, _followPositionZ = true;

private:
    void OnLateFrame() override;
};
