/*
 * Runs rigid bodies through falls, pushes, tweens, joints and piles, then checks where they end
 * and what their Ears heard. Crate gives a unit cube with a body and an Ear, and Heard() empties
 * the list, so each check covers only what happened since the one before. Steps are 0.02 seconds
 * long, and many expected numbers follow from that.
 */
#include "engine/physics/PhysicsTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, FallsLandsSleepsAndFallsAgainWhenTheGroundGoes) {
    SceneObject& ground = Ground();
    RigidBody& crate = Crate({0, 2.5f, 0});
    // Even a body without mass has to fall and land like any other.
    crate.mass = 0;
    RunSeconds(3);
    EXPECT_THAT(crate.Position(), IsNear({0, 0.5f, 0}, 0.05f));
    EXPECT_TRUE(crate.IsSleeping());
    EXPECT_THAT(Heard(), ElementsAre("Ground>Crate", "Crate>Ground"));

    const Bump bump = crate.Get<Ear>()->bumps.at(0);
    EXPECT_NEAR(bump.point.y, 0, 0.15f);
    EXPECT_THAT(bump.normal, IsNear(axis::Up));
    // The underside falls 2 metres, and the root of 2 * 9.81 * 2 is about 6.3. It points up
    // because it is the ground's velocity as seen from the crate.
    EXPECT_THAT(bump.relativeVelocity, IsNear({0, 6.3f, 0}, 0.3f));
    EXPECT_THAT(ground.Get<Ear>()->bumps.at(0).normal, IsNear(axis::Down));

    crate.AddForce({0, 3, 0}, ForceMode::VelocityChange);
    RunSeconds(3);
    EXPECT_THAT(Heard(), ElementsAre("Ground<Crate", "Crate<Ground", "Ground>Crate", "Crate>Ground"));

    ground.SetActive(false);
    RunSeconds(1);
    EXPECT_LT(crate.Position().y, -3);
    // Switching the ground off wakes the crate, but neither side hears that they parted.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(RigidBodyTest, SwitchesBetweenKinematicAndDynamic) {
    RigidBody& crate = Crate({});
    crate.isKinematic = true;
    crate.AddForce({9, 0, 0}, ForceMode::Impulse);
    RunSeconds(0.5f);
    EXPECT_EQ(crate.Position(), Vec3(0));

    crate.isKinematic = false;
    RunSeconds(1);
    // A second of free fall is about 4.9 metres. That x is still 0 shows that the impulse given
    // while kinematic was dropped and not saved up.
    EXPECT_THAT(crate.Position(), IsNear({0, -4.85f, 0}, 0.2f));

    crate.isKinematic = true;
    crate.Object().SetPosition({});
    RunSeconds(0.5f);
    EXPECT_EQ(crate.Position(), Vec3(0));
    EXPECT_EQ(crate.velocity, Vec3(0));
}

TEST_F(RigidBodyTest, APooledBodyStartsAtRestWhereItIsPlaced) {
    RigidBody& crate = Crate({});
    RunSeconds(1);
    crate.Object().SetActive(false).SetActive(true).SetPosition({5, 5, 5});
    // Had it kept the speed of its first fall, about 9.8, two steps would carry it 0.4 metres, far
    // beyond the tolerance.
    Step(2);
    EXPECT_THAT(crate.Position(), IsNear({5, 5, 5}, 0.02f));
}

TEST_F(RigidBodyTest, ForcesConstraintsAndDrag) {
    struct Case {
        std::function<void(RigidBody&)> push;
        Vec3 velocity, spin;
    };
    const Case cases[] = {
        {[](RigidBody& b) {
             // A force acts for one step: 100 / 2 * 0.02 = 1. As an acceleration it leaves out the
             // mass and gives 2, and an impulse leaves out the time and gives 6 / 2 = 3.
             b.AddForce({100, 0, 0});
         },
         {1, 0, 0}},
        {[](RigidBody& b) {
             b.AddForce({100, 0, 0}, ForceMode::Acceleration);
         },
         {2, 0, 0}},
        {[](RigidBody& b) {
             b.AddForce({6, 0, 0}, ForceMode::Impulse);
         },
         {3, 0, 0}},
        {[](RigidBody& b) {
             b.AddForce({6, 0, 0}, ForceMode::VelocityChange);
         },
         {6, 0, 0}},
        {[](RigidBody& b) {
             // A unit cube of mass 2 has an inertia of 2 * (1 + 1) / 12 = 1/3, so the spin is 50 *
             // 0.02 * 3 = 3.
             b.AddTorque({0, 50, 0});
         },
         {},
         {0, 3, 0}},
        {[](RigidBody& b) {
             // The cube's surface is 2.5 away, half the radius of 5, so half of 20 / 2 is left, a
             // speed of 5. The lift of 4 sets the direction as if the blast came from 4 lower, (3,
             // 4) / 5, which gives (3, 4).
             b.AddExplosionForce(20, {-3, 0, 0}, 5, 4, ForceMode::Impulse);
         },
         {3, 4, 0}},
        {[](RigidBody& b) {
            // The radius of 2 ends before the cube's surface at 2.5, so nothing is pushed.
            b.AddExplosionForce(20, {-3, 0, 0}, 2, 4, ForceMode::Impulse);
        }},
        {[](RigidBody& b) {
             // Drag divides the speed by 1 + 1 * 0.02 in each of the five steps.
             b.velocity = {5, 0, 0}, b.drag = 1;
         },
         {5 / std::pow(1.02f, 5.0f), 0, 0}},
        {[](RigidBody& b) {
             b.useGravity = true;
             b.velocity = b.angularVelocity = Vec3(1);
             b.constraints = Constraints::FreezePositionY | Constraints::FreezeRotationX | Constraints::FreezeRotationY;
         },
         {1, 0, 1},
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        RigidBody& crate = Crate({});
        crate.mass = 2;
        crate.useGravity = false;
        crate.angularDrag = 0;
        c.push(crate);
        Step(5);
        EXPECT_THAT(crate.velocity, IsNear(c.velocity));
        EXPECT_THAT(crate.angularVelocity, IsNear(c.spin));
        // The crates are all made at the origin, so one left active would collide with the next.
        crate.Object().SetActive(false);
    }
}

TEST_F(RigidBodyTest, MovesEvenlyBetweenSteps) {
    RigidBody& crate = Crate({});
    crate.useGravity = false;
    crate.velocity = {6, 0, 0};
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.Position().x;
        RunFrames();
        // At 60 frames a second, 12 frames hold only 10 physics steps. Without smoothing some
        // frames would show no movement and others 0.12.
        EXPECT_NEAR(crate.Position().x - before, 0.1f, 1e-3f);
    }
}

TEST_F(RigidBodyTest, EveryShapeComesToRestOnAThinMirroredMeshHoweverFastItFalls) {
    // The short pillar becomes a slab 50 metres wide and 0.01 thick, with its top at 0 and, after
    // the move, its middle at x = 0. At 80 metres a second a body covers 1.6 metres a step, so it
    // could easily skip the slab between two steps.
    Pillars({0, -0.005f, 0}).Object().SetLocalScale({-50, 0.01f, 50}).Move({-100, 0, 0});
    const std::function<void(SceneObject&)> shapes[] = {
        [](SceneObject& o) { o.Add<BoxCollider>(); },
        [](SceneObject& o) { o.Add<SphereCollider>(); },
        [](SceneObject& o) { o.Add<CapsuleCollider>().direction = axis::Right; },
        [](SceneObject& o) {
            o.Add<MeshCollider>().SetBaked(BakeCollision(Cubes({{0, 0, 0}, {1, 0, 0}}), true));
            o.SetLocalScale({-0.4f, 0.4f, 0.4f});
        },
        [](SceneObject& o) {
            for (float x : {-1.0f, 1.0f}) o.AddChild("Half", Vec3(x, 0, 0)).Add<BoxCollider>();
        },
    };
    for (const auto& shape : shapes) {
        SceneObject& object = CreateObject().SetPosition({3, 5, 7}).SetLocalScale(0.4f);
        shape(object);
        object.Add<RigidBody>().velocity = {0, -80, 0};
        RunSeconds(4);
        EXPECT_NEAR(object.Position().y, 0.2f, 0.05f) << &shape - shapes;
        object.SetActive(false);
    }
}

TEST_F(RigidBodyTest, EachColliderOfABodyKeepsItsOwnLayer) {
    Physics::SetLayersMeet(0, 1, false);
    Ground();
    SceneObject& cart = Listener("Cart", {0, 3, 0});
    cart.Add<RigidBody>();
    Solid("Skirt", {0, 2, 0}).SetLayer(1).SetParent(cart);
    Solid("Frame", {0, 3, 0}, {3, 1, 3}).SetParent(cart);
    RunSeconds(2);
    // The skirt hangs below the frame but passes through the ground. If it took the frame's layer,
    // the cart would stop at 1.5. The contact is heard by the collider that touches and by the
    // body's own object.
    EXPECT_NEAR(cart.Position().y, 0.5f, 0.05f);
    EXPECT_THAT(Heard(), ElementsAre("Ground>Frame", "Frame>Ground", "Cart>Ground"));
}

TEST_F(RigidBodyTest, ATweenedBodyHitsAConcaveMesh) {
    // Doubled and turned round, the tall pillar stands at x = -4 with its front at z = 19, and x =
    // 0 leads through the gap. The fastest bullet moves 5 metres a step, more than the pillar's
    // depth of 2.
    Pillars({0, 0, 20}).Object().SetLocalScale(2).SetAngles({0, 180, 0});
    for (float speed : {10.0f, 60.0f, 250.0f}) {
        for (float x : {0.0f, -4.1f}) {
            SCOPED_TRACE(fmt::format("speed {}, x {}", speed, x));
            RigidBody& bullet = Crate({x, 2, 0}, Vec3(0.3f));
            Vec3 foundAt;
            // Switches the bullet off from inside its own callback and notes where it was, which
            // should be at the touch: 19 less half its size is 18.85.
            bullet.Get<Ear>()->onEnter = [&](Collider&) { foundAt = bullet.Object().SetActive(false).Position(); };
            tween::Move(bullet.Object(), {x, 2, 40}, 40 / speed).Eased(Ease::Linear);
            RunSeconds(40 / speed);
            // A bullet that went through the gap is still active here. Its callback refers to
            // locals of this round, so it must not hit anything later.
            bullet.Object().SetActive(false);

            const std::vector<Bump>& bumps = bullet.Get<Ear>()->bumps;
            ASSERT_EQ(bumps.size(), x == 0 ? 0u : 1u);
            if (x == 0) continue;
            EXPECT_THAT(bumps[0].point, IsNear({x, 2, 19}, 0.17f));
            EXPECT_THAT(bumps[0].normal, IsNear(axis::Back));
            EXPECT_THAT(bumps[0].relativeVelocity, IsNear({0, 0, -speed}, 0.5f));
            EXPECT_NEAR(foundAt.z, 18.85f, 0.03f);
        }
    }
}

TEST_F(RigidBodyTest, KeepsFallingWhileTweensTurnAndSlideItAndItsParentMoves) {
    SceneObject& holder = CreateObject();
    SceneObject& runner = Trigger("Runner").SetParent(holder);
    runner.Add<RigidBody>();
    tween::Rotate(runner, {90, 0, 0}, 0.2f);
    tween::MoveX(runner, 2, 0.5f);
    RunSeconds(0.6f);
    tween::MoveZ(holder, 5, 0.2f);
    RunSeconds(0.4f);
    // The tweens drive only x and the turn, so gravity keeps y. The holder's move along z does not
    // carry the runner with it.
    EXPECT_THAT(runner.Position(), IsNear({2, -4.85f, 0}, 0.2f));
    EXPECT_THAT(runner.Forward(), IsNear(axis::Down, 0.01f));
}

TEST_F(RigidBodyTest, AMovingKinematicBodyShovesASleepingOne) {
    Ground();
    RigidBody& crate = Crate({0, 0.5f, 0});
    SceneObject& blade = Solid("Blade", {0, 0.5f, -4});
    RunSeconds(2);
    tween::MoveZ(blade, 2, 2).Eased(Ease::Linear);
    RunSeconds(2);
    // The blade has no body, only a collider that a tween moves. It ends at z = 2, and half of
    // each cube puts the crate at 3.
    EXPECT_GT(crate.Position().z, 2.9f);
}

TEST_F(RigidBodyTest, AJointHoldsItsLimbAndStopsItAtItsLimit) {
    RigidBody& post = Crate({0, 5, 0});
    post.isKinematic = true;
    SceneObject& arm = post.Object().AddChild("Arm", Vec3(2, 0, 0));
    // The box's weight lies ahead of the joint, so gravity swings the arm down about x until
    // maxAngles stops it.
    arm.Add<BoxCollider>().center = {0, 0, 1};
    arm.Add<RigidBody>();
    auto& joint = arm.Add<Joint>();
    joint.minAngles = {-10, 0, 0};
    joint.maxAngles = {40, 0, 0};
    RunSeconds(3);
    EXPECT_THAT(arm.Position(), IsNear({2, 5, 0}, 0.02f));
    EXPECT_NEAR(arm.Angles().x, 40, 1);

    tween::MoveX(post.Object(), 3, 1);
    RunSeconds(2);
    EXPECT_THAT(arm.Position(), IsNear({5, 5, 0}, 0.05f));

    joint.RemoveComponent();
    RunSeconds(1);
    EXPECT_LT(arm.Position().y, 1);
}

TEST_F(RigidBodyTest, APileFallsTheSameWayEveryTime) {
    const auto run = [&] {
        Relaunch();
        Ground();
        std::array<RigidBody*, 40> crates{};
        for (int i = 0; i < 40; ++i) crates[i] = &Crate({std::sin(float(i)), 1 + float(i) * 0.6f, 0}, Vec3(0.5f));
        RunSeconds(3);
        std::vector<Vec3> positions;
        positions.reserve(crates.size());
        for (RigidBody* crate : crates) positions.push_back(crate->Position());
        return std::pair(positions, Heard());
    };
    // Compared without tolerance, positions as well as the order of the bumps. The list of what
    // was heard belongs to the test and outlives a relaunch, so each run empties it as it returns.
    EXPECT_TRUE(run() == run());
}
