#pragma once

#include "engine/Core.h"

/// A gate of the marketing scenes that cuts the row back to its first hand.
class HeroArmyGateCpi : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};
