#pragma once

#include <gmock/gmock.h>

#include "engine/Core.h"
#include "engine/Runtime.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"

/// A test on the real engine, with a scratch data folder and a fixed clock. It fails on any fault it did not expect.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest() { StartRuntime(); }
    ~EngineTest() override { StopRuntime(); }

    /// As if the game were killed and launched again on the same data folder. Call `runtime->Quit()` first to close it.
    void Relaunch() {
        StopRuntime();
        StartRuntime();
    }

    /// As if the game were installed afresh: launched again on an emptied data folder.
    void RelaunchOnAFreshFolder() {
        StopRuntime();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            std::filesystem::remove_all(entry);
        StartRuntime();
    }

    void RunFrames(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->RunFrame(FrameSeconds);
    }
    void RunSeconds(float seconds) { RunFrames(engine::RoundToInt(seconds / FrameSeconds)); }
    /// False when `seconds` went by first.
    template <class Test>
    [[nodiscard]] bool RunUntil(Test test, float seconds = 60) {
        for (; seconds > 0 && !test(); seconds -= FrameSeconds) RunFrames();
        return bool(test());
    }

    /// Presses and releases at a screen point.
    void TapAt(engine::Vec2 point) {
        engine::Input::FeedPointerButton(point, true);
        engine::Input::FeedPointerButton(point, false);
        RunFrames(3);
    }

    /// A file of tests/fixtures.
    static std::filesystem::path Fixture(std::string_view name) {
        return engine::App::AssetFolder().parent_path() / "fixtures" / name;
    }

    engine::ScratchFolder dataFolder;
    engine::RuntimeOptions options{.dataFolder = dataFolder.Path(),
                                   .clock = engine::DateTime::Parse("2027-01-01T09:00:00")};
    std::optional<engine::Runtime> runtime;
    int expectedFaults = 0;

private:
    void StartRuntime() { runtime.emplace(options); }
    void StopRuntime() {
        runtime.reset();
        EXPECT_EQ(engine::FaultCount(), std::exchange(expectedFaults, 0)) << "faults were logged above";
    }
};

/// For `EXPECT_THAT(object.Position(), IsNear({1, 2, 3}))`.
inline auto IsNear(engine::Vec3 expected, float tolerance = 1e-3f) {
    using engine::Vec3;
    return testing::AllOf(testing::ResultOf(
                              "x", [](Vec3 v) { return v.x; }, testing::FloatNear(expected.x, tolerance)),
                          testing::ResultOf(
                              "y", [](Vec3 v) { return v.y; }, testing::FloatNear(expected.y, tolerance)),
                          testing::ResultOf(
                              "z", [](Vec3 v) { return v.z; }, testing::FloatNear(expected.z, tolerance)));
}
