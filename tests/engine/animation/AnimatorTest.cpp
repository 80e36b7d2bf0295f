/*
 * Drives one small figure through a graph of five states and reads the result from its arm's local
 * pose and from the shots counted on its Gun. Time passes only through RunSeconds and RunFrames,
 * so each expected value follows from a clip's length, its speed and its fade. Triggers and bools
 * set on the animator take effect in the frames run after them. Two further tests check curves and
 * the building of a graph without a scene.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

// The target of the clips' calls. It sits on the figure, above the model that carries the
// animator, so a call has to find it further up the hierarchy.
struct Gun : Component {
    int shots = 0;
    void Fire() { ++shots; }
};

// Returns the phase as an offset along x, so in a loop of one second the arm's x reads directly as
// the time within the lap.
Vec3 Ramp(float phase) {
    return {phase, 0, 0};
}

/// A figure whose arm rests at (0, 1, 0). Each state holds the arm at an offset of its own.
class AnimatorTest : public EngineTest {
protected:
    // The members declared below are already built when this body runs, so the figure and the
    // animator can be used here. "Missing" names no child of the figure: a track without a limb
    // must do no harm.
    AnimatorTest() {
        figure.Add<Gun>();
        animator.graph = Animations({
            {"Idle", AnimationClip::Loop(1).Move("Arm", Ramp).Turn("Missing", {1, 2, 3})},
            {.name = "Attack",
             .clip = AnimationClip::Once(0.5f).Move("Arm", {0, 0, 2}).Call(0, &Gun::Fire).Call(1, &Gun::Fire),
             .next = "Idle",
             .speedFrom = "animSpeed",
             .fade = 0.2f},
            {.name = "Spray", .clip = AnimationClip::Loop(0.01f).Call(0.5f, &Gun::Fire), .whileTrue = "angry"},
            {.name = "Death", .clip = AnimationClip::Once(0.1f).Move("Arm", {0, -1, 0}), .isFinal = true},
            {.name = "Carry",
             .clip = AnimationClip::Loop(1).Turn("Arm", {0, 90, 0}).Scale("Arm", {3, 1, 1}),
             .layer = 1},
        });
    }

    int Shots() const { return figure.Get<Gun>()->shots; }

    // The order of these members matters, as each one is built from an object declared above it.
    SceneObject& figure = CreateObject("Figure");
    SceneObject& model = figure.AddChild("Model");
    SceneObject& arm = model.AddChild("Body").AddChild("Arm", Vec3(0, 1, 0));
    Animator& animator = model.Add<Animator>();
};

}  // namespace

TEST(AnimationClipTest, KeysAreMetSmoothlyWithoutOvershoot) {
    // A steep rise to 10 is followed by a slow one to 11, where a carelessly smoothed curve would
    // swing above its keys and come back down.
    const AnimationClip::Curve curve{{0.2f, {0, 0, 0}}, {0.3f, {10, 0, 0}}, {0.8f, {11, 0, 0}}};
    EXPECT_EQ(curve.At(0, false).x, 0);
    EXPECT_EQ(curve.At(0.3f, false).x, 10);
    EXPECT_EQ(curve.At(1, false).x, 11);
    for (float phase = 0.2f; phase < 0.79f; phase += 0.01f)
        EXPECT_LE(curve.At(phase, false).x, curve.At(phase + 0.01f, false).x) << phase;
    // When closed, the curve runs from the last key at 0.8 round to the first at 1.2. Phase 0,
    // which is also 1, lies halfway across, so x is halfway between 11 and 0.
    EXPECT_NEAR(curve.At(0, true).x, 5.5f, 1e-3f);
    EXPECT_NEAR(curve.At(1, true).x, 5.5f, 1e-3f);

    const AnimationClip::Curve closed{{0, {1, 0, 0}}, {0.5f, {3, 0, 0}}, {1, {1, 0, 0}}};
    for (const auto& [phase, x] : {std::pair(0.0f, 1.0f), {0.25f, 2.0f}, {0.75f, 2.0f}, {1.0f, 1.0f}})
        EXPECT_NEAR(closed.At(phase, true).x, x, 1e-3f) << phase;
}

TEST(AnimationGraphTest, AStateThatLeadsNowhereIsRefused) {
    EXPECT_THROW(Animations({{.name = "Attack", .next = "Idel"}}), std::invalid_argument);
}

TEST_F(AnimatorTest, LoopsFromTheRestPoseAtItsSpeedAndClock) {
    // Unknown names and a layer that does not exist must be ignored: Idle runs on undisturbed, and
    // 1.25 s leaves it a quarter into its second lap.
    animator.SetTrigger("Unknown");
    animator.SetFloat("unknown", 3);
    animator.Play("Unknown");
    animator.SetLayerWeight(7, 1);
    RunSeconds(1.25f);
    EXPECT_THAT(arm.LocalPosition(), IsNear({0.25f, 1, 0}));

    // A trigger for the state already playing does not restart this loop. At speed 2, 0.1 s adds
    // 0.2 to the 0.25 already reached.
    animator.SetTrigger("Idle");
    animator.speed = 2;
    RunSeconds(0.1f);
    EXPECT_THAT(arm.LocalPosition(), IsNear({0.45f, 1, 0}));

    // With the time scale at 0 the first 0.1 s adds nothing. Once unscaled, the next 0.1 s adds
    // 0.2 again, from 0.45 to 0.65.
    Time::SetScale(0);
    RunSeconds(0.1f);
    animator.unscaled = true;
    RunSeconds(0.1f);
    EXPECT_THAT(arm.LocalPosition(), IsNear({0.65f, 1, 0}));
}

TEST_F(AnimatorTest, ATriggerFadesIntoAClipThatCallsTheGameAndReturns) {
    animator.SetTrigger("Attack");
    animator.ResetTrigger("Attack");
    RunFrames();
    EXPECT_EQ(animator.State(), "Idle");

    animator.SetTrigger("Attack");
    // Half of the 0.2 s fade has passed, so the arm has half of its offset of 2. The cue at phase
    // 0 has fired and the one at phase 1 has not.
    RunSeconds(0.1f);
    EXPECT_NEAR(arm.LocalPosition().z, 1, 0.01f);
    EXPECT_EQ(Shots(), 1);
    RunSeconds(0.6f);
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_EQ(arm.LocalPosition().z, 0);
    EXPECT_EQ(Shots(), 2);

    animator.SetFloat("animSpeed", 2);
    // At double speed, 0.2 s covers 0.4 s of a 0.5 s clip, which is phase 0.8. The second round
    // begins inside a running Attack and reaches the same phase only if the trigger starts the
    // clip over.
    for (int i = 0; i < 2; ++i) {
        animator.SetTrigger("Attack");
        RunSeconds(0.2f);
        EXPECT_NEAR(animator.Phase(), 0.8f, 1e-3f);
    }
}

TEST_F(AnimatorTest, ABoolHoldsAStateWhoseCallsComeOnEveryLap) {
    animator.SetBool("angry", true);
    // Half a second holds 50 laps of 0.01 s. A frame is longer than a lap, so one update may have
    // to make several calls.
    RunSeconds(0.5f);
    EXPECT_EQ(Shots(), 50);
    animator.SetBool("angry", false);
    RunFrames();
    EXPECT_EQ(animator.State(), "Idle");
}

TEST_F(AnimatorTest, ALayerOverridesOnlyWhatItMovesByItsWeight) {
    RunSeconds(0.25f);
    EXPECT_THAT(arm.Forward(), IsNear(axis::Forward));
    // Half weight gives half of the 90 degree turn and a scale midway between 1 and 3. Carry has
    // no move track, so the position still comes from Idle.
    animator.SetLayerWeight(1, 0.5f);
    RunSeconds(0.25f);
    EXPECT_NEAR(arm.LocalAngles().y, 45, 0.1f);
    EXPECT_THAT(arm.LocalScale(), IsNear({2, 1, 1}));
    EXPECT_THAT(arm.LocalPosition(), IsNear({0.5f, 1, 0}));
}

TEST_F(AnimatorTest, TheDeadStayDeadUntilTheyComeOutOfThePool) {
    // Death wins although Attack is set after it in the same frame, and being final it also
    // ignores the later Idle. Its offset of -1 brings the arm from y = 1 to the origin.
    animator.SetTrigger("Death");
    animator.SetTrigger("Attack");
    RunSeconds(0.5f);
    animator.SetTrigger("Idle");
    RunSeconds(0.5f);
    EXPECT_THAT(arm.LocalPosition(), IsNear({}));

    // As a ragdoll: the animator is off, and has a trigger waiting, when the figure goes back.
    animator.SetEnabled(false);
    animator.SetTrigger("Death");
    arm.SetLocalPosition({9, 9, 9});
    RunFrames();
    EXPECT_THAT(arm.LocalPosition(), IsNear({9, 9, 9}));
    // Switching the figure off and on drops the waiting Death and starts Idle afresh. The arm also
    // returns to its first rest pose, not to the place it was moved to meanwhile.
    figure.SetActive(false).SetActive(true);
    animator.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(arm.LocalPosition(), IsNear({FrameSeconds, 1, 0}));
}

TEST_F(AnimatorTest, ACopyMovesItsOwnLimbsFromTheSameRestPose) {
    RunSeconds(0.5f);
    // The copy is made while the arm stands at x = 0.5. Had it taken that as its rest pose, x
    // would be 0.5 below instead of 0.
    SceneObject& copy = figure.Copy();
    // Play shows the state in full at once: after 0.1 s the arm is at z = 2, where a trigger would
    // still be halfway through its fade.
    copy.GetInChildren<Animator>()->Play("Attack", 0.5f);
    RunSeconds(0.1f);
    EXPECT_THAT(copy.FindDescendant("Arm")->LocalPosition(), IsNear({0, 1, 2}));
    EXPECT_THAT(arm.LocalPosition(), IsNear({0.6f, 1, 0}));
}
