#pragma once

#include "engine/Core.h"

/// A marketing gate that cuts the row back to its first hand.
class HeroArmyGateCpi : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};
