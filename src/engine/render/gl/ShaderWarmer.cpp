#include "engine/render/gl/ShaderWarmer.h"

#include <GLES3/gl3.h>

#include <chrono>

#include "engine/platform/LostDisplay.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/FrameDrawer.h"

namespace engine {

ShaderWarmer::ShaderWarmer(std::vector<std::unique_ptr<WorkerContext>> contexts, std::vector<ShaderUse> uses,
                           size_t awaited, size_t needed, std::vector<const Painter*> painters, Int2 screenSize,
                           bool quickEdges)
    : _uses(std::move(uses)),
      _awaited(std::min(awaited, _uses.size())),
      _needed(std::min(needed, _uses.size())),
      _painters(std::move(painters)),
      _screenSize(screenSize),
      _quickEdges(quickEdges),
      _awaitedLeft(_awaited),
      _neededLeft(_needed),
      _working(int(contexts.size())),
      _contexts(std::move(contexts)) {
    for (const auto& context : _contexts) _threads.emplace_back([this, &context] { Work(*context); });
}

ShaderWarmer::~ShaderWarmer() {
    {
        const std::scoped_lock lock(_mutex);
        _next = _uses.size();  // What is under way is finished, and nothing more is begun.
    }
    _changed.notify_all();
    if (LostDisplay::What()) {
        // A worker that the loss caught in a call to the display never comes back, and the program is ending.
        constexpr std::chrono::seconds Patience{2};
        std::unique_lock lock(_mutex);
        if (!_changed.wait_for(lock, Patience, [this] { return _working == 0; })) {
            for (std::thread& thread : _threads) thread.detach();
            return;
        }
    }
    for (std::thread& thread : _threads) thread.join();
}

void ShaderWarmer::AwaitFirst() {
    // A driver that has stalled on a worker must not stall the game too.
    constexpr std::chrono::seconds Patience{3};
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, Patience, [this] { return _awaitedLeft == 0 || _working == 0; });
}

bool ShaderWarmer::IsDone() const {
    const std::scoped_lock lock(_mutex);
    return _neededLeft == 0 || _working == 0;
}

void ShaderWarmer::Work(WorkerContext& context) {
    std::optional<size_t> use;
    if (context.MakeCurrent()) {
        try {
            FrameDrawer drawer(true);
            while ((use = Take(use))) drawer.WarmUp(_uses[*use], _painters, _screenSize, _quickEdges);
        } catch (const std::exception&) {
            // Whatever failed here fails again when it is really drawn, where it is reported. The others no longer
            // wait for what this one was drawing.
            const std::scoped_lock lock(_mutex);
            _failed = true;
        }
        glFinish();
        context.Release();
    }
    const std::scoped_lock lock(_mutex);
    --_working;
    _changed.notify_all();
}

std::optional<size_t> ShaderWarmer::Take(std::optional<size_t> drawn) {
    std::unique_lock lock(_mutex);
    if (drawn) {
        if (*drawn < _awaited) --_awaitedLeft;
        if (*drawn < _needed) --_neededLeft;
        _changed.notify_all();
    }
    // What the game waits for has the processor to itself, and the rest is drawn by one thread only, beside the game.
    _changed.wait(lock, [this] { return _next < _needed || _neededLeft == 0 || _failed || _next == _uses.size(); });
    if (_next == _uses.size()) return std::nullopt;
    if (_next >= _needed && _lateWorker.value_or(std::this_thread::get_id()) != std::this_thread::get_id())
        return std::nullopt;
    if (_next >= _needed) _lateWorker = std::this_thread::get_id();
    return _next++;
}

}  // namespace engine
