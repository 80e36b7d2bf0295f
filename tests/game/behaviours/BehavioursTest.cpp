/*
 * Runs small scene behaviours for fixed stretches of game time and checks where their objects end
 * up. Each test builds its objects through CreateObject, whose callback adds and sets up the
 * components, then advances time and compares position, scale or activity with worked-out values.
 * Time adds up within a test, so each later check depends on the durations run before it.
 */
#include "engine/Physics.h"
#include "engine/Ui.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/behaviours/BounceAnimation.h"
#include "game/behaviours/DieTimer.h"
#include "game/behaviours/Follower.h"
#include "game/behaviours/OffsetTransform.h"
#include "game/behaviours/ParticleMover.h"
#include "game/behaviours/RotateAroundCenter.h"
#include "game/behaviours/Shine.h"
#include "game/behaviours/UiDotAnimation.h"
#include "game/core/flow/GameManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using BehavioursTest = EngineTest;

// At 180 degrees a second, one second is half a turn. The bare object turns on the spot and ends
// facing back. The other one's colliders stand at x = 1 + 1 and 1 + 3, so their centre is 3, and
// half a turn about it takes the root from 1 to 5.
TEST_F(BehavioursTest, RotateAroundCenterCirclesItsCollidersOrElseItself) {
    const auto turning = [](SceneObject& root) {
        root.SetPosition({1, 0, 0}).Add<RotateAroundCenter>().rotationSpeed = 180;
    };
    SceneObject& bare = CreateObject("Bare", turning);
    SceneObject& lopsided = CreateObject("Lopsided", turning);
    for (const float x : {1.0f, 3.0f}) lopsided.AddChild("Part", {x, 0, 0}).Add<BoxCollider>();
    RunSeconds(1);
    EXPECT_THAT(bare.Position(), IsNear({1, 0, 0}));
    EXPECT_THAT(bare.Forward(), IsNear(axis::Back));
    EXPECT_THAT(lopsided.Position(), IsNear({5, 0, 0}));
}

TEST_F(BehavioursTest, ABounceOvershootsSettlesAndPulsesAboutItsOwnScale) {
    SceneObject& object = CreateObject("Bouncer", [](SceneObject& root) {
        auto& bounce = root.SetLocalScale(2).Add<BounceAnimation>();
        bounce.duration = 1;
        bounce.permament = true;
    });
    // The steps add up to 0.8, 1, 1.5 and 2 seconds. The object starts at scale 2, so the values
    // are factors of 1.25, 1, 1.1 and 1: the overshoot, the rest at the end of the duration, then
    // one pulse and back.
    for (const auto& [seconds, scale] : {std::pair(0.8f, 2.5f), {0.2f, 2.0f}, {0.5f, 2.2f}, {0.5f, 2.0f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(object.LocalScale().x, scale, 0.04f);
    }
}

TEST_F(BehavioursTest, AShineSweepsRestsAndStartsOver) {
    SceneObject& streak = CreateObject("Button", [](SceneObject& root) {
                              SceneObject& child = root.AddChild("Streak");
                              child.Add<UiRect>().size = {20, 20};
                              child.Add<Shine>().mainRectTransform = root.Add<UiRect>();
                          }).Child(0);
    // The checks fall at 0.5, 1.5 and 2.03 seconds: midway, at rest on the far side, and just
    // after the jump back to the start.
    for (const auto& [seconds, x] : {std::pair(0.5f, 0.0f), {1.0f, 70.0f}, {0.53f, -70.0f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(streak.LocalPosition().x, x, 5);
    }
}

TEST_F(BehavioursTest, WhatIsSwitchedOffMidwayStartsAgainFromWhereItBegan) {
    SceneObject& dot = CreateObject("Dot", [](SceneObject& root) {
        root.SetLocalPosition({3, 4, 0}).Add<UiDotAnimation>();
    });
    ASSERT_TRUE(RunUntil([&] { return dot.LocalPosition().y > 15; }, 3));
    // No frame runs between the switch and the checks, so the reset has to happen within the
    // switching itself.
    dot.SetActive(false).SetActive(true);
    EXPECT_THAT(dot.LocalPosition(), IsNear({3, 4, 0}));
    EXPECT_THAT(dot.LocalScale(), IsNear({1, 1, 1}));

    SceneObject& shifted =
        CreateObject("Shifted", [](SceneObject& root) { root.Add<OffsetTransform>()._offset = axis::Up; });
    // An offset added again on top of the first would leave the object two units up instead of
    // one.
    shifted.SetActive(false).SetActive(true);
    RunSeconds(0.2f);
    EXPECT_THAT(shifted.LocalPosition(), IsNear(axis::Up));
}

TEST_F(BehavioursTest, ParticlesEndAtTheirTarget) {
    SceneObject& target = CreateObject("Target").SetPosition({10, 0, 0});
    SceneObject& burst = CreateObject("Burst", [&](SceneObject& root) {
        // With no speed of its own the particle can only be moved by the mover. The second check
        // comes at 0.9 seconds, while its lifetime of 1 still lasts and there is a particle to
        // read.
        root.Add<ParticleSystem>().settings = {.bursts = {{1}}, .lifetime = 1, .speed = 0};
        root.Add<ParticleMover>()._finalPos = target;
    });
    const auto particle = [&] { return burst.Get<ParticleSystem>()->Particles()[0]; };
    RunSeconds(0.4f);
    EXPECT_THAT(particle().position, IsNear({}));
    RunSeconds(0.5f);
    EXPECT_THAT(particle().position, IsNear(target.Position()));
    RunSeconds(2.2f);
    EXPECT_FALSE(burst.IsActive());
}

TEST_F(BehavioursTest, AFollowerSettlesBehindItsTargetAndNeverTrailsTooFar) {
    CreateObject("Game", [](SceneObject& root) { root.Add<GameManager>().SetEnabled(false); });
    SceneObject& target = CreateObject("Target").SetPosition({0, 5, 20});
    SceneObject& object = CreateObject("Follower", [&](SceneObject& root) {
        auto& follower = root.Add<Follower>();
        follower.Target = target;
        follower.FollowPositionY = false;
        follower.UseMaximumDistance = true;
    });
    RunFrames();
    // The first frame pulls the follower to 1.8 behind the target at z = 20, and a second later it
    // has closed to 0.8. Its y stays 0 although the target's is 5.
    EXPECT_THAT(object.Position(), IsNear({0, 0, 18.2f}));
    RunSeconds(1);
    EXPECT_THAT(object.Position(), IsNear({0, 0, 19.2f}));
}

TEST_F(BehavioursTest, ADieTimerShrinksItsObjectAwayOnceItsTimeIsUp) {
    // The Ref turns false once the object is destroyed, which the last check relies on.
    const Ref<SceneObject> object = CreateObject("Doomed", [](SceneObject& root) { root.Add<DieTimer>()._timer = 1; });
    RunSeconds(1.3f);
    EXPECT_LT(object->LocalScale().x, 0.9f);
    RunSeconds(0.3f);
    EXPECT_FALSE(object);
}

}  // namespace
