#pragma once

#include "engine/Core.h"

/// Gives a hand of the marketing boss scenes a pair of rocket launchers.
class SpiderBossHand : public engine::Component {
public:
    bool shootRocket = false;
    engine::Ref<engine::SceneObject> rocketShootPoint1;
    engine::Ref<engine::SceneObject> rocketShootPoint2;
    engine::Ref<engine::SceneObject> rocketBullet;  ///< Template of a pooled bullet.
};
