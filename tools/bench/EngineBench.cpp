/*
 * Times whole engine frames over a road of movers and posts, with a second crowd of inactive
 * copies beside the active one. Populate lays out both crowds from the same two templates, and
 * Frame lets them settle before it times anything and counts allocations.
 */
#include <benchmark/benchmark.h>

#include "bench/Frame.h"
#include "engine/Core.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "instruments/Allocations.h"

using namespace engine;

namespace {

constexpr int MoverLayer = 1, PostLayer = 2;

/// Uses a bit of everything that a road item does: a step, a tween, a sequence and contacts.
class Mover : public Component {
    void OnEnable() override {
        // Goes 2 out and back without end, 1.4 seconds a round. OnDisable kills it, so that
        // enabling the mover again does not leave two tweens on one object.
        _swing = tween::MoveX(Object(), 2, 0.7f).Relative().Looped(Tween::Forever, Loop::Yoyo);
        Run(Count());
    }
    void OnDisable() override { _swing.Kill(); }
    void OnFrame() override { _age += Time::Delta(); }
    void OnTriggerEnter(Collider&) override { ++_events; }

    Sequence Count() {
        for (;; ++_events) co_await Seconds(0.25f);
    }

    Tween _swing;
    float _age = 0;
    int _events = 0;
};

void BuildPost(SceneObject& root) {
    root.SetLayer(PostLayer).Add<BoxCollider>().isTrigger = true;
}

void BuildMover(SceneObject& root) {
    root.SetLayer(MoverLayer).Add<BoxCollider>().isTrigger = true;
    root.Add<Mover>();
}

/// Pairs down a road: each mover swings in and out of its post.
void Populate(int objects, bool active) {
    for (int i = 0; i < objects / 2; ++i) {
        // Four lanes, 5 apart, with rows every 2: pair 5 stands at (5, 0, 2).
        const Vec3 place(float(i % 4) * 5, 0, float(i / 4) * 2);
        Template("Post", BuildPost).Copy(place).SetActive(active);
        Template("Mover", BuildMover).Copy(place).SetActive(active);
    }
}

void Frame(benchmark::State& state) {
    Runtime runtime;
    // Comes first, as it would undo the one pair allowed below.
    Physics::SetAllLayersMeet(false);
    Physics::SetLayersMeet(MoverLayer, PostLayer);
    Populate(int(state.range(0)), true);
    Populate(int(state.range(1)), false);
    // Three seconds untimed, so that first-time work stays out of the figures.
    for (int frame = 0; frame < 180; ++frame) runtime.RunFrame(FrameSeconds);

    size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const size_t before = instruments::AllocationCount();
        runtime.RunFrame(FrameSeconds);
        allocations += instruments::AllocationCount() - before;
    }
    // A sum over all timed frames, not an average.
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(Frame)
    ->ArgNames({"active", "pooled"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 100000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
