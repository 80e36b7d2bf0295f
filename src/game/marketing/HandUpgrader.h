#pragma once

#include "engine/Core.h"

class Hand;

/// Swaps the model of a hand of the marketing scenes by its upgrade level. Each model has an animator of its own,
/// which the hand then plays.
class HandUpgrader : public engine::Component {
public:
    engine::Ref<::Hand> hand;
    engine::List<engine::Ref<engine::SceneObject>> hands;  ///< One model for each level, from 0.
    int level = 0;

    /// Shows the model of that level, or of the nearest end of the list.
    void SetLevel(int i);

private:
    void OnCreate() override { SetLevel(level); }
};
