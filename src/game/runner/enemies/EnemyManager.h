#pragma once

#include "engine/Core.h"

class Human;

/// The enemies alive in a city battle. Wherever there is one, the death of the last human wins the game.
class EnemyManager : public engine::Component {
public:
    static inline engine::Ref<EnemyManager> Instance;

    engine::List<engine::Ref<Human>> CurrentEnemies;
    bool MoreToCome = false;  ///< While waves are still to be sent in, a clear field wins nothing.

private:
    void OnCreate() override { Instance = this; }
};
