/*
 * Runs one of the bench's own modes when the first argument names it, and otherwise the registered
 * benchmarks. The own modes are picked out before the benchmark library sees the arguments, since
 * it would report them as unrecognized.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "VoxelBench.h"

namespace {

// The library calls this in place of its own help, which therefore has to be printed from here.
void PrintHelp() {
    fmt::print("korvel-bench --vox FILE       meshes every model of a .vox file and prints a line of JSON for each\n");
    fmt::print("korvel-bench --mesh TIMES     meshes the ball and the sculpted models that many times each\n");
    fmt::print(
        "korvel-bench --mesher TIMES   the same through the game's own mesher, from voxels to shared meshes\n\n");
    benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == std::string_view("--vox")) {
        if (argc == 3) return MeasureVoxFile(argv[2]);
        fmt::print(stderr, "Usage: korvel-bench --vox FILE\n");
        return 2;
    }
    for (const std::string_view mode : {"--mesh", "--mesher"}) {
        // The count is tested first, so that argv[1] is not read when there are no arguments.
        if (argc < 2 || argv[1] != mode) continue;
        if (argc == 3) return MeshModels(std::atoi(argv[2]), mode == "--mesher");
        fmt::print(stderr, "Usage: korvel-bench {} TIMES\n", mode);
        return 2;
    }
    benchmark::Initialize(&argc, argv, PrintHelp);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
