#pragma once

#include "engine/Core.h"

/// A companion that will fire beside the row. A placeholder until the pets come: nothing makes one yet.
class Pet : public engine::Component {
public:
    void StartFire() {}
    void StopFire() {}
};
