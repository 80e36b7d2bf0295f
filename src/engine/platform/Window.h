#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine {

/// A GL context for one other thread at a time.
class WorkerContext {
public:
    struct Native;

    explicit WorkerContext(std::unique_ptr<Native> native);
    ~WorkerContext();

    /// On the thread that is to draw with it. Answers whether it can.
    bool MakeCurrent();
    /// On the same thread, when it is done.
    void Release();

private:
    std::unique_ptr<Native> _native;
};

/// The window and its GL context. A program that shows the game runs:
///
///     Use<Window>().Open("Title", {540, 960});
///     while (!App::IsQuitRequested()) {
///         Use<Window>().PumpEvents();
///         runtime.RunFrame(seconds);
///     }
class Window : public System {
public:
    /// The part of a window that the game's picture takes, in pixels.
    struct Picture {
        Int2 corner;
        Int2 size;
    };

    Window();
    ~Window() override;

    /// Shows a resizable window, smaller than asked if the display is, and has every frame drawn into it.
    /// Throws a `StartupError` when there is no display or no OpenGL ES 3.0.
    void Open(const std::string& title, Int2 size);
    bool IsOpen() const { return _isOpen; }
    bool IsMinimized() const;
    /// Hands what has happened to `Input` and `Screen`, sends the pause call, and requests the quit: also when the
    /// display has gone, after which `Loss` says so.
    void PumpEvents();
    /// What happened to the display, when the window can no longer be shown. Nothing more is drawn into it.
    std::optional<std::string> Loss() const;

    /// Makes a GL context that needs no display, unless there is a context already.
    void RequireContext();
    /// A further context, for a worker to draw off the screen with; none if the driver will not make one. It shares no
    /// objects with the window's, since contexts that share them wait on each other. It must go before the window.
    std::unique_ptr<WorkerContext> MakeWorkerContext();
    /// Shows what has been drawn, and waits for the display.
    void Present();

    Picture CurrentPicture() const { return _picture; }
    /// All of a portrait window; the middle of one that is wider than 3:4.
    static Picture PictureIn(Int2 windowSize);

private:
    struct Native;

    void FitPicture();
    void OnWindowEvent(int kind);

    std::unique_ptr<Native> _native;
    Picture _picture;
    bool _isOpen = false;
};

}  // namespace engine
