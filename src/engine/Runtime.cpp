/*
 * Keeps the state of the one running engine and steps it. The constructor creates that state,
 * resets time, clock and random numbers, and brings in the world and the scheduler; a system is
 * adopted into the list of owners and joins the stages it wants to run in. A frame sets the time,
 * runs the stages up to the physics, then as many fixed steps as are owed, then the rest. The
 * `App` and `Screen` functions work on the same state and throw when there is none, except
 * `IsLockstep` and `AssetFolder`.
 */
#include "engine/Runtime.h"

#include <array>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// After a hitch the game slows down for a moment instead of leaping ahead.
constexpr float LongestFrame = 0.1f;

// `slot` is the address of the pointer through which the system is found, kept so that shutdown
// can clear it.
struct OwnedSystem {
    System** slot;
    std::unique_ptr<System> system;
};

struct State {
    State(Runtime& runtime, const RuntimeOptions& given)
        : runtime(runtime),
          options(given),
          scratch(given.dataFolder.empty() ? std::make_unique<ScratchFolder>() : nullptr),
          dataFolder(scratch ? scratch->Path() : given.dataFolder),
          lock(dataFolder) {}

    Runtime& runtime;
    RuntimeOptions options;
    // The order of these three matters. The folder's path comes from `scratch` and the lock needs
    // the path; on destruction the lock goes first and the scratch folder last.
    std::unique_ptr<ScratchFolder> scratch;
    std::filesystem::path dataFolder;
    FolderLock lock;

    std::vector<OwnedSystem> systems;
    std::array<std::vector<System*>, size_t(Stage::Count)> stages;
    float dpi = 220;
    int targetFrameRate = 60;
    bool quitRequested = false;
};

std::unique_ptr<State> current;

State& Running() {
    if (!current) throw Fault("the engine is not running");
    return *current;
}

// By index in both, since a system may bring in another.
void RunStage(Stage stage) {
    // This refers to the list itself, and its size is read anew each round, so a system that joins
    // the stage while it runs still gets its turn in this pass.
    const auto& systems = current->stages[size_t(stage)];
    for (size_t i = 0; i < systems.size(); ++i) Contain(nullptr, [&] { systems[i]->Run(stage); });
}

template <class Visit>
void ForEachSystem(Visit visit) {
    for (size_t i = 0; i < current->systems.size(); ++i) Contain(nullptr, [&] { visit(*current->systems[i].system); });
}

void RunStages(Stage first, Stage last) {
    for (int stage = int(first); stage <= int(last); ++stage) RunStage(Stage(stage));
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    if (current) throw StartupError("The engine is already running.");
    // Must come before the first `Use`, because adopting a system and joining a stage both go
    // through `Running()`.
    current = std::make_unique<State>(*this, options);

    Time::_delta = Time::_unscaledDelta = 0;
    Time::_now = Time::_unscaledNow = Time::_physicsOwed = 0;
    Time::_frame = 0;
    Time::_scale = 1;
    Clock::Set(options.clock);
    Random::Seed(options.seed);
    Log::SetFile(current->dataFolder / "logs" / "game.log");
    ResetFaultCount();
    Use<World>();
    Use<Scheduler>();
}

Runtime::~Runtime() {
    // The world goes down while the other systems still stand, so that scene objects can reach
    // them as they go.
    Use<World>().TearDown();
    // Newest first, since a system may lean on those adopted before it. It leaves the list before
    // it is destroyed, and its slot is cleared only afterwards.
    while (!current->systems.empty()) {
        OwnedSystem last = std::move(current->systems.back());
        current->systems.pop_back();
        last.system.reset();
        *last.slot = nullptr;
    }
    // The log lets go of its file before the state, and with it a scratch folder, goes away.
    Log::SetFile({});
    current.reset();
}

Runtime& Runtime::Current() {
    return Running().runtime;
}

// Only the scaled time is capped. After a hitch of 0.5 s at scale 1, `_unscaledNow` moves on by
// 0.5 and `_now` by 0.1; at scale 0.5, `_now` moves by 0.05.
void Runtime::RunFrame(float unscaledSeconds) {
    ++Time::_frame;
    Time::_unscaledDelta = unscaledSeconds;
    Time::_unscaledNow += unscaledSeconds;
    Time::_delta = std::min(unscaledSeconds, LongestFrame) * Time::_scale;
    Time::_now += Time::_delta;

    RunStages(Stage::Input, Stage::FirstFrames);
    RunPhysicsSteps();
    RunStages(Stage::Interpolation, Stage::Destruction);
}

void Runtime::RunPhysicsSteps() {
    Time::_physicsOwed += Time::_delta;
    const float frameDelta = std::exchange(Time::_delta, Time::PhysicsStep);
    while (Time::_physicsOwed >= Time::PhysicsStep) {
        Time::_physicsOwed -= Time::PhysicsStep;
        RunStages(Stage::PhysicsSteps, Stage::Physics);
    }
    Time::_delta = frameDelta;
}

void Runtime::SetPaused(bool paused) {
    // The new value is stored before the calls go out, so a system that asks `IsPaused` in its
    // handler gets the new answer.
    if (std::exchange(_paused, paused) != paused) ForEachSystem([=](System& system) { system.OnPause(paused); });
}

void Runtime::Quit() {
    if (!std::exchange(_hasQuit, true)) ForEachSystem([](System& system) { system.OnQuit(); });
}

void System::Join(Stage stage) {
    Running().stages[size_t(stage)].push_back(this);
}

// The vector may move its entries as it grows, but the system stays where it is on the heap, so
// the pointers in the slot and the stages hold.
void detail::AdoptSystem(System*& slot, std::unique_ptr<System> system) {
    slot = Running().systems.emplace_back(OwnedSystem{&slot, std::move(system)}).system.get();
}

const std::filesystem::path& App::DataFolder() {
    return Running().dataFolder;
}

const std::filesystem::path& App::AssetFolder() {
    // Found beside the executable, whatever the working directory, and looked up once.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

bool App::IsOnline() {
    return Running().options.online;
}
void App::SetOnline(bool online) {
    Running().options.online = online;
}
bool App::IsLockstep() {
    // Answers false when no engine runs, instead of throwing.
    return current && current->options.lockstep;
}
int App::TargetFrameRate() {
    return Running().targetFrameRate;
}
void App::SetTargetFrameRate(int framesPerSecond) {
    Running().targetFrameRate = framesPerSecond;
}
void App::RequestQuit() {
    Running().quitRequested = true;
}
bool App::IsQuitRequested() {
    return Running().quitRequested;
}

Vec2 Screen::Size() {
    return Running().options.screenSize;
}
float Screen::Dpi() {
    return Running().dpi;
}
void Screen::SetSize(Int2 pixels) {
    // At least one pixel each way: 0 by 960 becomes 1 by 960.
    Running().options.screenSize = glm::max(pixels, 1);
}
void Screen::SetDpi(float dotsPerInch) {
    Running().dpi = dotsPerInch;
}

}  // namespace engine
