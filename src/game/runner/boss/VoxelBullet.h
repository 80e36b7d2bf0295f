#pragma once

#include "engine/Core.h"

class SpiderBullet;

namespace engine {
class RigidBody;
}

/// Makes a bullet a solid body at the boss, and an ordinary bullet again everywhere else.
class VoxelBullet : public engine::Component {
public:
    engine::Ref<SpiderBullet> spiderBulllet;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::Collider> collider;

private:
    void OnEnable() override;
};
