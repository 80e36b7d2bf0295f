/*
 * Runs one bullet test on both striker types through their common base, switching the object off
 * and on to stand for each new shot. The player's reachedBoss flag decides whether the collider is
 * solid.
 */
#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/player/Player.h"
#include "game/voxel/cubrix/VoxCollider.h"
#include "game/voxel/rubblex/VoxelCollider.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

template <class Striker>
class VoxelStrikerTest : public EngineTest {};

using Strikers = testing::Types<Cubrix::Tools::VoxCollider, Rubblex::VoxelCollider>;
TYPED_TEST_SUITE(VoxelStrikerTest, Strikers);

TYPED_TEST(VoxelStrikerTest, ABulletIsSolidOnlyAtTheBossWithOrWithoutABody) {
    Player& player = CreateObject().SetActive(false).Add<Player>();
    GameManager::Instance().Player = player;
    GameManager::Instance().SetEnabled(false);
    SceneObject& object = CreateObject().SetActive(false);
    // The base reference lets the same steps drive either type. bulletRb stays unset for the first
    // loop, which covers a bullet without a body.
    voxel::VoxelStriker& bullet = object.Add<TypeParam>();
    bullet.bulletCollider = object.Add<BoxCollider>();
    // The flag is set before the object wakes, so whatever the striker does on waking sees the new
    // value.
    const auto fire = [&](bool atBoss) {
        player.reachedBoss = atBoss;
        object.SetActive(false).SetActive(true);
    };
    for (const bool atBoss : {true, false}) {
        fire(atBoss);
        this->RunSeconds(0.6f);
        EXPECT_EQ(bullet.bulletCollider->isTrigger, !atBoss);
    }

    // With no boss manager the body is let go half a second late.
    bullet.bulletRb = object.Add<RigidBody>();
    fire(true);
    EXPECT_TRUE(!bullet.bulletCollider->isTrigger && bullet.bulletRb->isKinematic);
    this->RunSeconds(0.6f);
    EXPECT_FALSE(bullet.bulletRb->isKinematic);

    // The second shot comes before the first one's delayed release is due. The body must still be
    // kinematic after 0.6 seconds, so the earlier release may not carry over.
    fire(true);
    fire(false);
    this->RunSeconds(0.6f);
    EXPECT_TRUE(bullet.bulletCollider->isTrigger && bullet.bulletRb->isKinematic);
}

}  // namespace
