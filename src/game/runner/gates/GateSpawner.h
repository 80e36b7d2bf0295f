#pragma once

#include "engine/Core.h"

class Gate;

/// Keeps the gates of a hand-placed set together.
class GateSpawner : public engine::Component {
public:
    engine::List<engine::Ref<Gate>> GateList;
};
