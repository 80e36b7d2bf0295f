#include <benchmark/benchmark.h>

#include "bench/Frame.h"
#include "engine/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Stores.h"

using namespace engine;

namespace {

/// What a town of 40 buildings keeps in the preferences, a handful of keys each, beside some 60 of the game's own:
/// about 260 keys and 11 kB.
void FillPreferences() {
    for (int building = 0; building < 40; ++building) {
        const std::string name = fmt::format("GoldMine{}", building);
        Prefs::SetInt(name + "Level", building % 7);
        Prefs::SetString(name + "UpgradeStartTime", "2027-01-01T09:00:00.0000000Z");
        Prefs::SetFloat(name + "Stored", float(building) * 12.5f);
        Prefs::SetString(name + "LastCollected", "2027-01-01T09:00:00.0000000Z");
        Prefs::SetInt(name + "RewardedTime", 0);
    }
    for (int key = 0; key < 60; ++key) Prefs::SetInt(fmt::format("Setting{}", key), key);
}

/// A mine flushes every second, mostly with nothing new: that must cost next to nothing.
void FlushUnchangedPreferences(benchmark::State& state) {
    const ScratchFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    FillPreferences();
    Prefs::Flush();
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Prefs::Flush());
}
BENCHMARK(FlushUnchangedPreferences)->Unit(benchmark::kMicrosecond);

/// With a new count a flush is one synced write of the whole file. A second passes between two, since the preferences
/// are written at most once a second.
void FlushChangedPreferences(benchmark::State& state) {
    const ScratchFolder folder;
    Runtime runtime({.dataFolder = folder.Path()});
    FillPreferences();
    Prefs::Flush();
    int stored = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Prefs::SetInt("GoldMine0Stored", ++stored);
        benchmark::DoNotOptimize(Prefs::Flush());
        state.PauseTiming();
        for (int frame = 0; frame <= 60; ++frame) runtime.RunFrame(FrameSeconds);
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(std::filesystem::file_size(folder.Path() / "prefs.json"));
}
BENCHMARK(FlushChangedPreferences)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
