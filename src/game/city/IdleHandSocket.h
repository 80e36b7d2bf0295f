#pragma once

#include "engine/Core.h"

namespace engine {
class Button;
}

/// One hero in the list from which a special mission is manned.
class IdleHandSocket : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
};
