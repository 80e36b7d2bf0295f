/*
 * Describes the bandits' movements as clips over named bones and joins them into one animation
 * graph. Most clips hold a pose with fixed turns and lay swings over it, while falls and blows
 * follow keyed phases from 0 to 1. The melee clip also calls back into `Human` at set phases, so
 * its timing is part of the fighting rules and not just of the look. The caller names the state
 * that is to head the list.
 */
#include "content/templates/targets/BanditMoves.h"

#include "game/runner/targets/Human.h"

using namespace engine;

// A hanging limb swings backwards with a positive x angle, and to its owner's right with a positive z angle.

namespace templates {
namespace {

AnimationClip Idle() {
    return AnimationClip::Loop(1.4f)
        .Bob("Hips", {0, 0.012f, 0}, 0, 2)
        .Swing("Hips", {0, 0, 3})
        .Swing("Head", {0, 22, -4}, 0.2f)
        .Turn("ArmL", {8, 0, -14})
        .Turn("ArmR", {8, 0, 14})
        .Turn("ForearmL", {-55, 0, 0})
        .Turn("ForearmR", {-55, 0, 0});
}

AnimationClip Running() {
    // Bends between 2 and 82 degrees. It never falls below zero, where the shin would swing
    // forwards and the knee would bend the wrong way. The lags of 0.2 and 0.7 are half a loop
    // apart, so the legs take turns.
    const auto knee = [](float lag) { return [lag](float phase) { return Vec3(42 + 40 * Sine(phase - lag), 0, 0); }; };
    // The absolute sine lifts the hips twice in each loop, once for each stride, between -0.015
    // and 0.055.
    return AnimationClip::Loop(0.52f)
        .Move("Hips", [](float phase) { return Vec3(0, 0.07f * std::abs(Sine(phase)) - 0.015f, 0); })
        .Turn("Hips", {7, 0, 0})
        .Swing("Hips", {0, 9, 3})
        .Turn("Head", {-18, 0, 0})
        .Swing("Head", {0, -7, -4}, 0.1f)
        .Turn("ThighL", {-22, 0, 0})
        .Turn("ThighR", {-22, 0, 0})
        .Swing("ThighL", {46, 0, 0})
        .Swing("ThighR", {-46, 0, 0})
        .Turn("ShinL", knee(0.2f))
        .Turn("ShinR", knee(0.7f))
        .Swing("ArmL", {-55, 0, 0})
        .Swing("ArmR", {55, 0, 0})
        .Turn("ForearmL", {-80, 0, 0})
        .Turn("ForearmR", {-80, 0, 0});
}

/// Knocked off its feet, to land spread-eagled on its back.
AnimationClip Death() {
    // The body lands at phase 0.7, rebounds from -0.24 to -0.17 at 0.85 and settles again. The
    // keys at 1 are the pose in which it ends up lying.
    return AnimationClip::Once(0.6f)
        .Move("Hips", {{0, {}},
                       {0.35f, {0, 0.22f, -0.15f}},
                       {0.7f, {0, -0.24f, -0.3f}},
                       {0.85f, {0, -0.17f, -0.33f}},
                       {1, {0, -0.24f, -0.35f}}})
        .Turn("Hips", {{0, {}}, {0.7f, {-88, 0, 0}}, {1, {-84, 0, 0}}})
        .Turn("Head", {{0, {}}, {0.4f, {-25, 0, 0}}, {1, {8, 20, 0}}})
        .Turn("ArmL", {{0, {}}, {0.4f, {-40, 0, -130}}, {1, {0, 0, -95}}})
        .Turn("ArmR", {{0, {}}, {0.4f, {-40, 0, 130}}, {1, {0, 0, 80}}})
        .Turn("ThighL", {{0, {}}, {0.7f, {-55, 0, -20}}, {1, {-5, 0, -24}}})
        .Turn("ThighR", {{0, {}}, {0.8f, {-70, 0, 15}}, {1, {-22, 0, 20}}});
}

AnimationClip Melee() {
    return AnimationClip::Loop(0.8f)
        .Turn("Hips", {{0, {}}, {0.35f, {-12, 25, 0}}, {0.5f, {24, -20, 0}}})
        .Turn("ArmR", {{0, {-30, 0, 0}}, {0.35f, {-165, 0, 15}}, {0.5f, {-40, 0, 0}}})
        .Turn("ForearmR", {{0, {-30, 0, 0}}, {0.35f, {-40, 0, 0}}, {0.5f, {10, 0, 0}}})
        .Turn("ArmL", {-20, 0, -30})
        .Turn("ThighL", {-25, 0, 0})
        .Turn("ThighR", {15, 0, 0})
        .Call(0.05f, &Human::SetTrueIsHitting)
        .Call(0.5f, &Human::IdleMeleeHitEvent)
        .Call(0.6f, &Human::CheckIfRunOrWalk)
        .Call(0.95f, &Human::SetFalseIsHitting);
}

// The base for `Drive` and `Sit`, which add arms to it. Hips move by the seat's height less 0.33:
// a seat at 0.5 lifts them by 0.17, one at 0.2 lowers them by 0.13. Thighs go 75 degrees forwards
// and shins 70 back, which leaves the lower legs almost upright.
AnimationClip Seated(float seatHeight) {
    return AnimationClip::Loop(0.5f)
        .Move("Hips", {0, seatHeight - 0.33f, 0})
        .Bob("Hips", {0, 0.012f, 0})
        .Turn("ThighL", {-75, 0, -14})
        .Turn("ThighR", {-75, 0, 14})
        .Turn("ShinL", {70, 0, 0})
        .Turn("ShinR", {70, 0, 0});
}

AnimationClip Drive() {
    return Seated(0.5f).Turn("Hips", {12, 0, 0}).Turn("ArmL", {-90, 0, 0}).Turn("ArmR", {-90, 0, 0});
}

/// Shakes a fist.
AnimationClip Sit() {
    return Seated(0.2f).Turn("ArmR", {-30, 0, 135}).Swing("ForearmR", {0, 0, 28});
}

/// A shooter stands turned by -120 degrees; it twists the rest of the way round to face the row.
AnimationClip Aim() {
    // The hips' -35 and the head's -25 make -60, which completes the -120 to a half turn.
    return AnimationClip::Loop(1.2f)
        .Turn("Hips", {0, -35, 0})
        .Turn("Head", {0, -25, 0})
        .Turn("ArmR", {-88, -45, 0})
        .Swing("ArmR", {3, 0, 0})
        .Turn("ArmL", {10, 0, -30})
        .Turn("ForearmL", {0, 0, 75})
        .Turn("ThighL", {0, 0, -14})
        .Turn("ThighR", {0, 0, 14});
}

// Each arm swings against the leg on its own side. The right one is held forwards and moves less,
// 12 degrees to the left's 30.
AnimationClip Walk() {
    return AnimationClip::Loop(0.8f)
        .Bob("Hips", {0, 0.02f, 0}, 0, 2)
        .Swing("Hips", {0, 8, 4})
        .Swing("ThighL", {30, 0, 0})
        .Swing("ThighR", {-30, 0, 0})
        .Swing("ArmL", {-30, 0, 0})
        .Turn("ArmR", {-40, 0, 10})
        .Swing("ArmR", {12, 0, 0});
}

AnimationClip Victory() {
    return AnimationClip::Loop(0.5f)
        .Move("Hips", {{0, {}}, {0.5f, {0, 0.16f, 0}}})
        .Turn("ArmL", {0, 0, -140})
        .Turn("ArmR", {0, 0, 140});
}

// Poses the right arm alone, since its state runs on layer 1 over whatever the rest of the body is
// doing.
AnimationClip Carry() {
    return AnimationClip::Loop(1).Turn("ArmR", {-120, 0, 20}).Turn("ForearmR", {-115, 0, 0});
}

}  // namespace

AnimationGraphPtr BanditMoves(std::string_view first) {
    std::vector<AnimationState> states{
        {"Idle", Idle()},
        {"Running", Running()},
        {.name = "Death", .clip = Death(), .fade = 0.05f, .isFinal = true},
        {"Melee", Melee()},
        {"Drive", Drive()},
        {"Sit", Sit()},
        {"Aim", Aim()},
        {"Walk", Walk()},
        {"Victory", Victory()},
        {.name = "Carry", .clip = Carry(), .layer = 1},
    };
    // Brings the named state to the front and keeps the others in order: "Aim" gives Aim, Idle,
    // Running and so on. A name that matches nothing leaves Idle in front.
    std::ranges::stable_partition(states, [&](const AnimationState& state) { return state.name == first; });
    return Animations(std::move(states));
}

}  // namespace templates
