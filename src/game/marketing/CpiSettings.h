#pragma once

#include "engine/Core.h"

/// The settings of a marketing boss scene. Other scenes have none.
class CpiSettings : public engine::Component {
public:
    static inline engine::Ref<CpiSettings> instance;

    engine::Ref<engine::SceneObject> taptoShootObj;  ///< Shown at the prize hand.
    engine::Ref<engine::SceneObject> inputCont;      ///< When set, the row's seventh child aims at the boss.
    bool spawnParticleOnBulletDestroy = false;

private:
    void OnCreate() override { instance = this; }
};
