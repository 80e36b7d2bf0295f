/*
 * Steps the physics with trigger colliders in touch or apart, then compares the log of what their
 * listeners heard. "A>B" means that A heard B enter, and "A<B" that it heard B leave. Each test
 * sets a scene with the fixture's helpers, moves or switches objects, runs steps or frames, and
 * reads the log through Heard(). Reading it that way also empties it, so each check tells of what
 * happened since the one before.
 */
#include "engine/physics/PhysicsTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, BothSidesHearOnceOfEnteringAndLeavingAndOnlyAtTheStep) {
    Trigger("Gate");
    SceneObject& rock = Solid("Rock", {0, 0, 0.9f});
    EXPECT_THAT(Heard(), IsEmpty());
    Step(5);
    EXPECT_THAT(Heard(), ElementsAre("Gate>Rock", "Rock>Gate"));

    // Move adds to the place: the rock goes from 0.9 to 1.1 and so out of the gate.
    rock.Move({0, 0, 0.2f});
    // A frame of a millisecond is too short to bring a step, so the rock is already out but nobody
    // has been told.
    runtime->RunFrame(0.001f);
    EXPECT_THAT(Heard(), IsEmpty());
    Step(5);
    EXPECT_THAT(Heard(), ElementsAre("Gate<Rock", "Rock<Gate"));
}

TEST_F(TriggerTest, OnlyLayersThatMeetTouchAndOnlyIfOneIsATrigger) {
    Physics::SetAllLayersMeet(false);
    // The pair is given as 31 and 2 while the gate has 2 and the other 31, so the order of the two
    // must not matter.
    Physics::SetLayersMeet(31, 2);
    SceneObject& gate = Trigger("Gate").SetLayer(2);
    // Both are on layer 2 at first, which meets 31 but not itself.
    SceneObject& other = Solid("Other").SetLayer(2);
    other.Add<RigidBody>().isKinematic = true;
    Step();
    EXPECT_THAT(Heard(), IsEmpty());

    other.SetLayer(31);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Gate>Other", "Other>Gate"));

    // Off and on again makes the gate forget whom it touches, so a new entering would be due. None
    // comes, since neither side is a trigger any more.
    gate.SetActive(false).SetActive(true).Get<Collider>()->isTrigger = false;
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(TriggerTest, ShapesCountNotTheirBounds) {
    SceneObject& probe = Listener("Probe");
    auto& ball = probe.Add<SphereCollider>();
    ball.isTrigger = true;
    ball.radius = 0.1f;
    // With sides of 1, the turned cube reaches 0.707 along x and z. A ball at 0.6, 0.6 is within
    // those bounds, but 0.35 from the nearest face with a radius of 0.1. One at 0.7 on the x axis
    // sits in the corner.
    Solid("Diamond", {10, 0, 0}).SetAngles({0, 45, 0});
    Pillars({30, 0, 0});

    const std::pair<Vec3, bool> cases[] = {
        {{10.6f, 0, 0.6f}, false}, {{10.7f, 0, 0}, true}, {{30, 0, 0}, false}, {{31.45f, 1, 0}, true}};
    for (const auto& [position, touches] : cases) {
        // Switching off and on drops the touch of the case before. Otherwise its leaving would be
        // counted in this one.
        probe.SetActive(false).SetActive(true).SetPosition(position);
        Step();
        // A touch is two messages, one for each side.
        EXPECT_EQ(Heard().size(), touches ? 2u : 0u) << position.x;
    }
}

TEST_F(TriggerTest, ManyPairsAreEachFoundOnce) {
    // Neither 7 nor 11 shares a factor with 30, so each row takes every z from 0 to 29 once, but
    // in a scattered order of creation.
    for (int i = 0; i < 30; ++i) {
        Trigger("A", {0, 0, float(i * 7 % 30)}, Vec3(1.2f)).SetLayer(1);
        Trigger("B", {1, 0, float(i * 11 % 30)}, Vec3(0.9f)).SetLayer(2);
    }
    Step();
    // The A boxes are 1.2 wide and 1 apart, so each touches its direct neighbours: 29 pairs, heard
    // from both sides.
    EXPECT_EQ(std::ranges::count(heard, "A>A"), 2 * 29);
    // At 0.9 wide and 1 apart, the B boxes leave gaps.
    EXPECT_EQ(std::ranges::count(heard, "B>B"), 0);
    // The rows are 1 apart and the half sizes add up to 1.05, so an A touches the B at its own z
    // and those one before and after: 30 + 29 + 29.
    EXPECT_EQ(std::ranges::count(heard, "A>B"), 30 + 2 * 29);
}

TEST_F(TriggerTest, AZoneHoldsWhatLiesInItsTurnedBoxUntilItIsOut) {
    // Like the zone that trails the row: long, turned, and holding many things at once.
    Trigger("Zone", {}, {4, 2, 40}).SetAngles({0, 30, 0});
    // The zone's own axes, so that places can be given in its frame, where it reaches 20 along and
    // 2 across.
    const Vec3 along = Euler({0, 30, 0}) * axis::Forward, across = Euler({0, 30, 0}) * axis::Right;
    SceneObject& deep = Solid("Deep", along * 15.0f, Vec3(0.5f));
    // The cube is not turned with the zone, so it reaches 0.3 * (cos 30 + sin 30) = 0.41 across:
    // from 2.2 down to 1.79, less than the zone's 2.
    Solid("Edge", across * 2.2f, Vec3(0.6f));                   // Its centre is out, a corner in.
    Solid("Aside", across * 5.0f - along * 10.0f, Vec3(0.2f));  // Within the zone's bounds, but off its box.
    Step();
    EXPECT_THAT(Heard(), UnorderedElementsAre("Deep>Zone", "Edge>Zone", "Zone>Deep", "Zone>Edge"));

    // Still inside, as 19 is less than 20: moving within the zone is no news.
    deep.SetPosition(along * 19.0f);
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
    deep.SetPosition(along * 21.0f);
    Step(2);
    EXPECT_THAT(Heard(), UnorderedElementsAre("Deep<Zone", "Zone<Deep"));
}

TEST_F(TriggerTest, TheBodysObjectAndDisabledComponentsHearToo) {
    SceneObject& truck = Listener("Truck");
    truck.Add<RigidBody>().isKinematic = true;
    truck.Get<Ear>()->SetEnabled(false);
    Trigger("Bumper").SetLayer(7).SetTag("Front").SetParent(truck);
    // The wheel overlaps the bumper, yet neither hears of it, for both belong to the truck's body.
    // It is too far from the gate to touch that.
    Trigger("Wheel", {0, 0, -0.9f}).SetParent(truck);
    bool sawBumper = false;
    // The gate is handed the collider that touched it, with the bumper's own layer and tag, and
    // not the truck that carries the body.
    Trigger("Gate", {0, 0, 0.5f}).Get<Ear>()->onEnter = [&](Collider& other) {
        sawBumper = other.Layer() == 7 && other.HasTag("Front");
    };
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Bumper>Gate", "Truck>Gate", "Gate>Bumper"));
    EXPECT_TRUE(sawBumper);
}

TEST_F(TriggerTest, SwitchingOffSendsNoExitAndRearms) {
    Trigger("Gate");
    SceneObject& bullet = Trigger("Bullet");
    Step();
    Heard();

    // A collider switched off is forgotten without a leaving, so switching it on in the same place
    // counts as entering anew.
    bullet.Get<Collider>()->SetEnabled(false);
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
    bullet.Get<Collider>()->SetEnabled(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Gate>Bullet", "Bullet>Gate"));
    bullet.SetActive(false).SetActive(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Gate>Bullet", "Bullet>Gate"));
    bullet.Destroy();
    Step(3);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(TriggerTest, ABulletSpentOnTheNearerTargetNeverReachesTheNext) {
    // Far is made first, so the order of creation would tell the wrong target first. At 200 metres
    // a second the bullet crosses the metre between them in 5 milliseconds, so the order along its
    // path has to decide.
    for (const auto& [name, z] : {std::pair("Far", 6.0f), {"Near", 5.0f}})
        Trigger(name, {0, 0, z}, {1, 1, 0.05f}).Get<Ear>()->onEnter = [](Collider& bullet) {
            bullet.SetEnabled(false);
        };
    tween::MoveZ(Trigger("Bullet", {}, Vec3(0.05f)), 40, 0.2f).Eased(Ease::Linear);
    Step(12);
    // The bullet still hears of the target that switched it off.
    EXPECT_THAT(Heard(), ElementsAre("Near>Bullet", "Bullet>Near"));
}

TEST_F(TriggerTest, ABulletNeverSkipsAGate) {
    for (float gateZ : {0.0f, 0.3f, 7.77f}) {
        // The bullet flies 150 metres a second: 2.5 metres in a frame of 1/60 and 15 in one of
        // 0.1, past a gate of 0.02. With the gate at 0 it starts inside.
        for (float frameSeconds : {1 / 144.0f, 1 / 60.0f, 0.1f}) {
            SceneObject& gate = Trigger("Gate", {0, 0, gateZ}, {2, 2, 0.02f});
            SceneObject& bullet = Trigger("Bullet", {}, Vec3(0.02f));
            tween::MoveZ(bullet, 60, 0.4f).Eased(Ease::Linear);
            for (float time = 0; time < 0.7f; time += frameSeconds) runtime->RunFrame(frameSeconds);
            EXPECT_THAT(Heard(), ElementsAre("Gate>Bullet", "Bullet>Gate", "Gate<Bullet", "Bullet<Gate"))
                << gateZ << " " << frameSeconds;
            // Switched off without a message, this pair cannot disturb the next round, which makes
            // its own.
            gate.SetActive(false);
            bullet.SetActive(false);
        }
    }
}

TEST_F(TriggerTest, PlacingAndTeleportingSweepNothing) {
    Trigger("Gate", {}, {2, 2, 0.1f});
    SceneObject& bullet = Trigger("Bullet", {0, 0, 0.4f}, Vec3(0.1f));
    Step(2);

    // The straight way from 0.4 to -0.4 leads through the gate, but something switched on afresh
    // has no earlier place to be swept from.
    bullet.SetActive(false).SetActive(true).SetPosition({0, 0, -0.4f});
    Step(2);
    bullet.SetPosition({0, 0, 3});
    Step(2);
    // A tween runs on the bullet while it jumps from 3 to -100, but it changes the scale, so the
    // jump is still no flight.
    tween::Scale(bullet, 2, 1);
    bullet.SetPosition({0, 0, -100});
    Step(2);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(TriggerTest, SomethingPlacedByASequenceInItsFirstFrameSweepsNothing) {
    struct Placer : Component {
        Sequence Place() {
            co_await Seconds(0);
            Object().Get<Collider>()->SetEnabled(true);
            co_await Seconds(0);
            // The collider is already on at 0.4 when this jump over the gate comes, one wait
            // later.
            Object().SetPosition({0, 0, -0.4f});
        }
    };
    Trigger("Gate", {}, {2, 2, 0.1f});
    SceneObject& bullet = Trigger("Bullet", {0, 0, 0.4f}, Vec3(0.1f));
    bullet.Get<Collider>()->SetEnabled(false);
    auto& placer = bullet.Add<Placer>();
    placer.Run(placer.Place());
    for (int i = 0; i < 20; ++i) runtime->RunFrame(0.004f);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(TriggerTest, BonesAtRestAndLonelyCollidersAreNeverPlaced) {
    Physics::SetLayersMeet(0, 1, false);
    Trigger("Gate");
    SceneObject& lonely = Solid("Lonely").SetLayer(1);
    SceneObject& bone = Solid("Bone");
    auto& body = bone.Add<RigidBody>();
    // While it is kinematic, such a body is left out of the triggers, though the bone lies in the
    // gate.
    body.isKinematic = body.ghostWhileKinematic = true;
    Step();

    // A placement's version goes up once each time it is worked out.
    for (SceneObject* object : {&lonely, &bone}) {
        const uint32_t version = object->PlacementVersion();
        for (int i = 0; i < 5; ++i) {
            object->SetLocalPosition({0.01f * float(i + 1), 0, 0});
            Step();
        }
        // Five moves and five steps add one and not five: no step asked where the object is.
        EXPECT_EQ(object->PlacementVersion(), version + 1) << object->Name();
    }
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Physics::OverlapSphere({}, 1).Count(), 2);

    // No longer kinematic, the bone counts again, and the gate it was lying in hears it enter.
    body.isKinematic = false;
    Step();
    EXPECT_THAT(Heard(), testing::Contains("Gate>Bone"));
}
