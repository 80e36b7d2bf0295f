#pragma once

#include "engine/Core.h"

/// A companion that fires beside the row.
class Pet : public engine::Component {
public:
    void StartFire() {}
    void StopFire() {}
};
