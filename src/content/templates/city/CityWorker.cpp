#include "content/kit/Model.h"
#include "content/models/city/CityModels.h"
#include "content/models/targets/Bandit.h"
#include "content/templates/city/CityTemplates.h"
#include "content/templates/targets/Humans.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/city/Worker.h"
#include "game/core/pooling/PoolableObject.h"

using namespace engine;

// A hanging limb swings backwards with a positive x angle, and to its owner's right with a positive z angle.

namespace templates {
namespace {

/// The builder beside a hut of one by one: his hard hat comes up to its roof, so that he reads from afar.
constexpr float WorkerScale = 0.5f;
/// Metres a second, an amble for a figure a third of a metre high.
constexpr float WalkSpeed = 0.55f;

AnimationClip WorkerIdle() {
    return AnimationClip::Loop(1.6f)
        .Bob("Hips", {0, 0.01f, 0}, 0, 2)
        .Swing("Head", {0, 18, 0}, 0.25f)
        .Turn("ArmL", {6, 0, -12})
        .Turn("ArmR", {6, 0, 12})
        .Turn("ForearmL", {-30, 0, 0})
        .Turn("ForearmR", {-30, 0, 0});
}

/// A hand up high, waving from the elbow, and a little hop of the hips.
AnimationClip WorkerWave() {
    return AnimationClip::Loop(0.7f)
        .Bob("Hips", {0, 0.02f, 0}, 0, 2)
        .Turn("Head", {-8, 0, 6})
        .Turn("ArmR", {0, 0, 150})
        .Swing("ArmR", {0, 0, 10})
        .Turn("ForearmR", {0, 0, 15})
        .Swing("ForearmR", {0, 0, 35}, 0.15f)
        .Turn("ArmL", {10, 0, -14})
        .Turn("ForearmL", {-40, 0, 0});
}

AnimationClip WorkerWalk() {
    const auto knee = [](float lag) { return [lag](float phase) { return Vec3(25 + 25 * Sine(phase - lag), 0, 0); }; };
    return AnimationClip::Loop(0.6f)
        .Bob("Hips", {0, 0.025f, 0}, 0, 2)
        .Swing("Hips", {0, 7, 3})
        .Swing("ThighL", {32, 0, 0})
        .Swing("ThighR", {-32, 0, 0})
        .Turn("ShinL", knee(0.25f))
        .Turn("ShinR", knee(0.75f))
        .Swing("ArmL", {-34, 0, 0})
        .Swing("ArmR", {34, 0, 0})
        .Turn("ForearmL", {-35, 0, 0})
        .Turn("ForearmR", {-35, 0, 0});
}

}  // namespace

SceneObject& CityWorker() {
    return Template("Worker", [](SceneObject& root) {
        Worker& worker = root.Add<Worker>();
        NavAgent& agent = root.Add<NavAgent>();
        agent.speed = WalkSpeed;
        worker.agent = agent;
        worker.PoolableObject = root.Add<PoolableObject>();

        SceneObject& figure = root.AddChild("Figure").SetLocalScale(WorkerScale);
        const List<Ref<SceneObject>> bones = templates::AddBanditBones(figure);
        Animator& animator = figure.Add<Animator>();
        animator.graph = Animations({{"Wave", WorkerWave()}, {"Walk", WorkerWalk()}, {"Idle", WorkerIdle()}});
        worker.animator = animator;
        kit::Skinned(figure, models::city::Builder(), bones, {}, {.name = "Body"});
    });
}

}  // namespace templates
