#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/Graphics.h"

namespace engine {

class WorkerContext;

/// Draws what a game's first frames will draw on threads of its own, each with a context of its own, so that the
/// driver has compiled their programs by the time the frames draw them, and finds them in its cache on disk. A driver
/// that draws in software compiles each program anew for each kind of target, texture and blending, and only at its
/// first draw, so the uses copy those too.
class ShaderWarmer {
public:
    ShaderWarmer(std::vector<std::unique_ptr<WorkerContext>> contexts, std::vector<ShaderUse> uses, size_t awaited,
                 size_t needed, std::vector<const Painter*> painters, Int2 screenSize, bool quickEdges);
    ~ShaderWarmer();

    /// Until the first `awaited` uses have been drawn, or every thread has given up, or a few seconds have passed.
    void AwaitFirst();
    /// Whether the first `needed` uses have been drawn, or every thread has given up.
    bool IsDone() const;

private:
    void Work(WorkerContext& context);
    /// Counts the use that was just drawn, if any, and answers with the next one that is left. One that is not needed
    /// waits until those that are have been drawn, and goes to one thread only.
    std::optional<size_t> Take(std::optional<size_t> drawn);

    const std::vector<ShaderUse> _uses;
    const size_t _awaited, _needed;
    const std::vector<const Painter*> _painters;
    const Int2 _screenSize;
    const bool _quickEdges;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    size_t _next = 0;
    std::optional<std::thread::id> _lateWorker;  ///< The one that draws what is not needed.
    bool _failed = false;
    size_t _awaitedLeft, _neededLeft;
    int _working;
    std::vector<std::unique_ptr<WorkerContext>> _contexts;
    std::vector<std::thread> _threads;
};

}  // namespace engine
