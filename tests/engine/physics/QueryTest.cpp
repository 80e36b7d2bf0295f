/*
 * Asks casts, overlaps, nearest points and bounds of colliders built with the PhysicsTest helpers.
 * No test here runs a frame, so each answer has to follow from the scene as it stands at the call,
 * including changes made on the line before.
 */
#include "engine/jobs/Job.h"
#include "engine/physics/PhysicsTest.h"

using namespace engine;
using testing::ElementsAre;

using QueryTest = PhysicsTest;

// Each shape is placed so that its near side is at z = 8. The ball's y scale of 4 widens it along
// z too, to a radius of 4 * 0.5 = 2, and the last pillars are 2 deep and mirrored, with the tall
// one at x = 48.
TEST_F(QueryTest, CastsFindTheSurfaceOfEveryShape) {
    Solid("Box", {0, 0, 10}, {2, 2, 4});
    Listener("Ball", {10, 0, 10}).SetLocalScale({1, 4, 1}).Add<SphereCollider>();
    auto& capsule = Listener("Capsule", {20, 0, 10}).Add<CapsuleCollider>();
    capsule.direction = axis::Forward;
    capsule.height = 4;
    Pillars({30, 0, 8.5f});
    Pillars({40, 0, 8.5f}).convex = true;
    Pillars({50, 0, 9}).Object().SetLocalScale({-1, 1, 2});

    for (Vec3 from : {Vec3(0.9f, 0, 0), {10, 0, 0}, {20, 0, 0}, {32, 1, 0}, {40, 0, 0}, {48, 1, 0}}) {
        for (float radius : {0.0f, 0.3f}) {
            SCOPED_TRACE(fmt::format("x {}, radius {}", from.x, radius));
            const auto hit = Physics::SphereCast({from}, radius);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 8 - radius, 1e-3f);
            EXPECT_THAT(hit->point, IsNear(from + Vec3(0, 0, 8), 0.01f));
            EXPECT_THAT(hit->normal, IsNear(axis::Back, 0.01f));
            // The way to the surface is 8 for the ray and 7.7 for the sphere, both beyond 7.6.
            EXPECT_FALSE(Physics::SphereCast({from}, radius, 7.6f));
        }
    }
    // Past the box's side, between the pillars, over the short pillar, over the mirrored short
    // one, and from inside the box, which does not count as a hit.
    for (Vec3 from : {Vec3(1.1f, 0, 0), {30, 0, 0}, {28, 1, 0}, {52, 1, 0}, {0, 0, 10}})
        EXPECT_FALSE(Physics::Raycast({from})) << from.x;
}

TEST_F(QueryTest, TheyHonourMasksHitTriggersAndSeeChangesAtOnce) {
    SceneObject& near = Trigger("Near", {0, 0, 5}).SetLayer(1);
    SceneObject& far = Solid("Far", {0, 0, 9}).SetLayer(2);
    const auto nameHit = [](LayerMask mask = AllLayers) {
        const auto hit = Physics::Raycast({}, 100, mask);
        return hit ? hit->collider->Object().Name() : "";
    };
    const auto within = [](float radius, LayerMask mask = AllLayers) {
        return Physics::OverlapSphere({}, radius, mask).Count();
    };
    EXPECT_EQ(nameHit(), "Near");
    EXPECT_EQ(nameHit(MaskOf(2)), "Far");
    // Near begins at z = 4.5 and Far at 8.5, so 4.4 reaches neither, 4.6 the first and 9 both.
    EXPECT_THAT((std::array{within(4.4f), within(4.6f), within(9), within(9, MaskOf(2))}), ElementsAre(0, 1, 2, 1));
    EXPECT_EQ(Physics::OverlapBox({}, {20, 1, 1}, Euler(0, 90, 0)).Count(), 2);

    far.SetPosition({0, 0, 2});
    EXPECT_EQ(nameHit(), "Far");
    far.Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(nameHit(), "Near");
    near.Get<BoxCollider>()->center.x = 3;
    EXPECT_EQ(nameHit(), "");
}

TEST_F(QueryTest, BoundsAreValidInTheEnableStep) {
    struct Measurer : Component {
        Bounds bounds;
        void OnEnable() override { bounds = Get<Collider>()->WorldBounds(); }
    };
    SceneObject& prototype = Template("Beam", [](SceneObject& root) {
        root.SetLocalScale({-2, 1, 1}).Add<Measurer>();
        root.Add<BoxCollider>().FitTo({{0, 0, 0}, {2, 1, 1}});
    });
    // The scale of -2 puts the box at x from -4 to 0, and the quarter turn lays that onto z from 0
    // to 4.
    const Bounds bounds = prototype.Copy({10, 0, 0}, Euler(0, 90, 0)).Get<Measurer>()->bounds;
    EXPECT_THAT(bounds.min, IsNear({10, 0, 0}));
    EXPECT_THAT(bounds.max, IsNear({11, 1, 4}));
}

TEST_F(QueryTest, NearestPoints) {
    const Ref<Collider> diamond = Solid("Diamond").SetAngles({0, 45, 0}).Get<Collider>();
    EXPECT_THAT(diamond->NearestPoint({5, 3, 0}), IsNear({0.7071f, 0.5f, 0}));
    // The bounds' corner is meant here. The nearest point of the shape itself would be about
    // (0.35, 0, 0.35).
    EXPECT_THAT(diamond->NearestPointOfBounds({5, 0, 5}), IsNear({0.7071f, 0, 0.7071f}));
    EXPECT_THAT(diamond->NearestPoint({0.1f, 0.2f, 0}), IsNear({0.1f, 0.2f, 0}));
    EXPECT_THAT(Pillars().NearestPoint({0.5f, 1, 0}), IsNear({1.5f, 1, 0}));

    diamond->Object().SetLocalScale(0);
    EXPECT_THAT(diamond->NearestPoint({5, 3, 0}), IsNear({}));
    diamond->SetEnabled(false);
    EXPECT_THAT(diamond->NearestPoint({5, 3, 0}), IsNear({5, 3, 0}));
}

TEST_F(QueryTest, AMeshBakedOnAWorkerReplacesTheOldOne) {
    MeshCollider& collider = Pillars({0, 0, 5});
    EXPECT_FALSE(Physics::Raycast({}));

    CollisionMeshPtr baked;
    // The job writes to a local by reference, so it must be complete before the result is handed
    // over.
    Job::Start([&] { baked = BakeCollision(Cubes({{0, 0, 0}}), false); }).Complete();
    collider.SetBaked(baked);
    EXPECT_TRUE(Physics::Raycast({}));
    EXPECT_EQ(collider.WorldVolume()->mesh, baked.get());

    collider.mesh = Share(Mesh{});
    EXPECT_FALSE(Physics::Raycast({}));
}
