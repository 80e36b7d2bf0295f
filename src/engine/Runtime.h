#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

namespace engine {

struct RuntimeOptions {
    std::filesystem::path dataFolder;  ///< Empty for a scratch folder that goes with the runtime.
    uint64_t seed = 1;
    std::optional<DateTime> clock;  ///< Where the wall clock starts; the device's own when not given.
    Int2 screenSize{540, 960};
    bool online = true;
    bool lockstep = true;  ///< See `App::IsLockstep`.
};

/// The running engine: it owns every system and scene object, and steps them frame by frame. One exists at a time.
class Runtime {
public:
    /// Throws a `StartupError` when the data folder cannot be written or another copy of the game is using it.
    explicit Runtime(const RuntimeOptions& options = {});
    Runtime(const Runtime&) = delete;
    /// Does not send the quit call: without `Quit` first, it is as if the game had been killed.
    ~Runtime();

    void RunFrame(float unscaledSeconds);
    /// Sends the pause call, when it changes anything.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Sends the quit call, once.
    void Quit();

    /// The one that exists.
    static Runtime& Current();

private:
    void RunPhysicsSteps();

    bool _paused = false;
    bool _hasQuit = false;
};

}  // namespace engine
