/*
 * Times building a navigation mesh over a town of any length, and finding a path from one end of a
 * finished one to the other. LayOutTown only sets up the ground and the surface; each benchmark
 * calls BuildNow itself, in the timed loop or ahead of it.
 */
#include <benchmark/benchmark.h>

#include "engine/Core.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/navigation/NavAgent.h"

using namespace engine;

namespace {

/// A town's ground: `squares` squares of 10 by 10 metres in a row, with a building of 2 by 2 metres and its obstacle on
/// every fourth of their 25 plots.
NavMeshSurface& LayOutTown(int squares) {
    SceneObject& ground = CreateObject("Ground");
    for (int square = 0; square < squares; ++square) {
        // Centred 0.1 down and 0.2 thick, so that the walkable top lies at height 0.
        SceneObject& floor = ground.AddChild("Floor").SetPosition({float(square) * 10, -0.1f, 0});
        floor.Add<BoxCollider>().size = {10, 0.2f, 10};
        // Plots 0, 4, 8 and so on up to 24, seven buildings a square. Plot 8 is column 3 of row 1,
        // at x 2 and z -2 in the first square.
        for (int plot = 0; plot < 25; plot += 4) {
            SceneObject& building = ground.AddChild("Building");
            building.SetPosition({float(square) * 10 - 4 + float(plot % 5) * 2, 1, -4 + float(plot / 5) * 2});
            building.Add<BoxCollider>().size = {1.5f, 2, 1.5f};
            building.Add<NavMeshObstacle>().size = {1.5f, 2, 1.5f};
        }
    }
    NavMeshSurface& surface = ground.Add<NavMeshSurface>();
    surface.agentRadius = 0.3f;
    return surface;
}

void BuildTown(benchmark::State& state) {
    Runtime runtime;
    NavMeshSurface& surface = LayOutTown(int(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) surface.BuildNow();
    if (!surface.IsBuilt()) state.SkipWithError("nothing was built");
}
BENCHMARK(BuildTown)->ArgName("squares")->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void FindWayAcrossTown(benchmark::State& state) {
    Runtime runtime;
    NavMeshSurface& surface = LayOutTown(16);
    surface.BuildNow();
    // The 16 squares reach from x -5 to 155, so the path starts and ends half a metre inside the
    // town.
    for ([[maybe_unused]] auto iteration : state)
        state.counters["corners"] = double(surface.FindPath({-4.5f, 0, -3}, {154.5f, 0, 3}).corners.size());
}
BENCHMARK(FindWayAcrossTown)->Unit(benchmark::kMicrosecond);

}  // namespace
