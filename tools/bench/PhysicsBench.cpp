/*
 * Times physics frames under three loads: animated figures crossed by bullets, ragdolls, and loose
 * cubes. Each benchmark sets up its own Yard, fills it on the grid that Place gives and then steps
 * the runtime. The two tumbling ones share KeepTossing, which keeps their bodies moving for as
 * long as the timing lasts.
 */
#include <benchmark/benchmark.h>

#include "bench/Frame.h"
#include "content/kit/Bodies.h"
#include "engine/Core.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"

using namespace engine;

namespace {

enum Layer { Ground, Target, Shot, Debris };

// The ragdoll and the clip refer to the children by name, so renaming one here means renaming it
// in all three places. The root's trigger is what bullets meet, while the bones are on the Debris
// layer and meet just the floor.
void BuildFigure(SceneObject& root) {
    SceneObject& hips = root.AddChild("Hips", Vec3(0, 0.8f, 0));
    hips.AddChild("Head", Vec3(0, 0.55f, 0));
    hips.AddChild("ArmL", Vec3(-0.25f, 0.45f, 0));
    hips.AddChild("ArmR", Vec3(0.25f, 0.45f, 0));
    hips.AddChild("LegL", Vec3(-0.1f, 0, 0));
    hips.AddChild("LegR", Vec3(0.1f, 0, 0));

    // Spans heights 0 to 1.6, standing on the floor.
    kit::Trigger(root, {.size = {0.5f, 1.6f, 0.5f}, .center = {0, 0.8f, 0}, .layer = Target});
    kit::Ragdoll(root,
                 {{"Hips", {0, 0.55f, 0}, 0.16f},
                  {"Head", {0, 0.3f, 0}, 0.15f, kit::reach::Neck},
                  {"ArmL", {0, -0.5f, 0}, 0.06f, kit::reach::Shoulder},
                  {"ArmR", {0, -0.5f, 0}, 0.06f, kit::reach::Shoulder},
                  {"LegL", {0, -0.8f, 0}, 0.08f, kit::reach::Hip},
                  {"LegR", {0, -0.8f, 0}, 0.08f, kit::reach::Hip}},
                 {.layer = Debris});
    root.Add<Animator>().graph = Animations({{"Run", AnimationClip::Loop(0.6f)
                                                         .Bob("Hips", {0, 0.04f, 0}, 0, 2)
                                                         .Swing("Head", {0, 8, 0})
                                                         .Swing("ArmL", {-40, 0, 0})
                                                         .Swing("ArmR", {40, 0, 0})
                                                         .Swing("LegL", {40, 0, 0})
                                                         .Swing("LegR", {-40, 0, 0})}});
}

/// A runtime with a floor, on which debris lies without meeting itself.
struct Yard {
    Yard() {
        Physics::SetAllLayersMeet(false);
        Physics::SetLayersMeet(Target, Shot);
        Physics::SetLayersMeet(Debris, Ground);
        // One metre thick and centred half a metre down, which puts its top at height 0, where
        // Place sets things.
        kit::Solid(CreateObject(), {.size = {500, 1, 500}, .center = {0, -0.5f, 0}});
    }

    // Rows of six: index 8 stands at (1.4, 0, 1).
    static Vec3 Place(int index) { return {float(index % 6) * 0.7f, 0, float(index / 6)}; }
    static SceneObject& AddFigure(int index) { return Template("Figure", BuildFigure).Copy(Place(index)); }

    // Members are built before the constructor's body runs, so the runtime is there when the
    // layers and the floor are set up.
    Runtime runtime;
};

/// Running figures under fire from 40 bullets.
void CrowdUnderFire(benchmark::State& state) {
    Yard yard;
    for (int i = 0; i < state.range(0); ++i)
        tween::MoveZ(Yard::AddFigure(i), -10, 20).Relative().Looped(-1, Loop::Yoyo);
    for (int i = 0; i < 40; ++i) {
        // In the same columns as the figures and at height 1, within their boxes.
        SceneObject& bullet = CreateObject().SetPosition(Yard::Place(i) + Vec3(0, 1, -15));
        kit::Trigger(bullet, {.size = Vec3(0.3f), .layer = Shot});
        tween::MoveZ(bullet, 30, 1.5f).Eased(Ease::Linear).Looped(-1);
    }
    for (auto _ : state) yard.runtime.RunFrame(FrameSeconds);
}

/// Throws the bodies up again before they can fall asleep.
void KeepTossing(benchmark::State& state, Yard& yard, const List<Ref<RigidBody>>& bodies, float speed) {
    int frame = 0;
    for (auto _ : state) {
        // Each frame throws the bodies whose index matches it modulo 120, so that each is thrown
        // once in two seconds and the work is spread out. With 300 bodies, frame 5 throws 5, 125
        // and 245.
        for (int i = frame++ % 120; i < bodies.Count(); i += 120) {
            bodies[i]->AddForce({0, speed, 0}, ForceMode::VelocityChange);
            bodies[i]->AddTorque({3, 1, 2}, ForceMode::VelocityChange);
        }
        yard.runtime.RunFrame(FrameSeconds);
    }
}

void TumblingRagdolls(benchmark::State& state) {
    Yard yard;
    List<Ref<RigidBody>> hips;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& figure = Yard::AddFigure(i);
        // Off before the bones are freed, so that the clip does not go on posing what physics
        // should move.
        figure.Get<Animator>()->SetEnabled(false);
        // A kinematic body ignores forces, so KeepTossing could not throw it.
        for (const auto& bone : figure.GetAllInChildren<RigidBody>()) bone->isKinematic = false;
        // Just one body of each figure is thrown, the first one found.
        hips.push_back(figure.GetInChildren<RigidBody>());
    }
    KeepTossing(state, yard, hips, 15);
}

void TumblingCubes(benchmark::State& state) {
    Yard yard;
    List<Ref<RigidBody>> cubes;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& cube = CreateObject().SetPosition(Yard::Place(i) + axis::Up);
        // Debris does not meet debris, so the cubes fall through one another and the floor is
        // their one contact.
        kit::Solid(cube, {.size = Vec3(0.3f), .layer = Debris});
        cubes.push_back(kit::Body(cube));
    }
    KeepTossing(state, yard, cubes, 6);
}

BENCHMARK(CrowdUnderFire)->Arg(120)->Arg(1200)->Unit(benchmark::kMicrosecond);
// Fifty figures of six bones come to 300, the larger number of cubes below, which lets the two be
// compared.
BENCHMARK(TumblingRagdolls)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(TumblingCubes)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
