#include <array>
#include <chrono>
#include <random>
#include <thread>

#include "app/launch/Launch.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Haptics.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/platform/LostDisplay.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/paint/PictureStore.h"

using namespace engine;

namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr Duration PausedPoll{0.05f};
/// The display's own wait paces the frames where there is one, so sleeping must stop a little short of it.
constexpr float FrameCapShare = 0.9f;

std::filesystem::path DefaultDataFolder() {
    const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    if (data && *data) return std::filesystem::path(data) / "korvel-run";
    if (home && *home) return std::filesystem::path(home) / ".local/share/korvel-run";
    throw StartupError("HOME is not set, so there is nowhere to keep progress; name a folder with --data-dir.");
}

/// Beside the driver's shader cache, which it goes with: both only spare a launch some work, and either may go.
std::filesystem::path CacheFolder() {
    const char *cache = std::getenv("XDG_CACHE_HOME"), *home = std::getenv("HOME");
    if (cache && *cache) return std::filesystem::path(cache) / "korvel-run";
    if (home && *home) return std::filesystem::path(home) / ".cache/korvel-run";
    return {};
}

/// Tells the log how long the game took to start and how fast it ran: the first things to ask when it feels slow.
class PaceLog {
public:
    void AddFrame(double milliseconds) {
        if (_isPlayable) {
            ++_framesOfLength[std::min(size_t(milliseconds), _framesOfLength.size() - 1)];
            ++_frames;
        } else if (Scenes::ActiveIndex() != 0) {
            _isPlayable = true;
            Log::Info("Playable after {:.0f} ms", _sinceLaunch.Milliseconds());
        }
    }

    void Finish() const {
        if (_frames == 0) return;
        Log::Info("Of {} frames, half took under {} ms and 99% under {} ms", _frames, LimitOf(0.5), LimitOf(0.99));
    }

private:
    size_t LimitOf(double share) const {
        size_t limit = 0;
        for (int counted = 0; counted < share * _frames;) counted += _framesOfLength[limit++];
        return limit;
    }

    Stopwatch _sinceLaunch;
    std::array<int, 1000> _framesOfLength{};  ///< By whole milliseconds.
    int _frames = 0;
    bool _isPlayable = false;
};

void RunFrames(Runtime& runtime, PaceLog& pace) {
    auto last = SteadyClock::now();
    while (!App::IsQuitRequested()) {
        Use<Window>().PumpEvents();
        const auto now = SteadyClock::now();
        const Duration elapsed = now - std::exchange(last, now);
        if (runtime.IsPaused()) {
            std::this_thread::sleep_for(PausedPoll);
            continue;
        }
        const Stopwatch frame;
        runtime.RunFrame(elapsed.count());
        pace.AddFrame(frame.Milliseconds());
        if (const int rate = App::TargetFrameRate(); rate > 0) {
            std::this_thread::sleep_for(Duration(FrameCapShare / float(rate)) - (SteadyClock::now() - now));
        }
    }
}

int Play(launch::Options options) {
    if (options.scene.empty() && options.runtime.dataFolder.empty()) options.runtime.dataFolder = DefaultDataFolder();
    options.runtime.seed = std::random_device()();
    options.runtime.lockstep = false;

    PaceLog pace;
    PictureStore::Open(CacheFolder());
    Runtime runtime(options.runtime);
    Use<Window>().Open("Korvel Run", options.runtime.screenSize);
    Use<Audio>().OpenDevice();
    Haptics::SetMotor(OpenRumbleMotor());
    launch::OpenFirstScene(options);
    RunFrames(runtime, pace);
    pace.Finish();
    runtime.Quit();
    PictureStore::Open({});
    if (const auto loss = Use<Window>().Loss())
        throw StartupError(fmt::format("Stopped, since {}; the progress is saved.", *loss));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Korvel Run. Drag, or use the arrow keys, to steer.", "korvel");
    launch::Options options;
    launch::AddOptions(commandLine, options);
    const int status = launch::Main(commandLine, argc, argv, [&] { return Play(options); });
    // The GL library's own clean-up at exit waits for a display that has gone, for ever.
    if (LostDisplay::What()) std::_Exit(status);
    return status;
}
