#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <mutex>

#include "engine/Runtime.h"
#include "engine/core/App.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/LostDisplay.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float WidestAspect = 3.0f / 4;
constexpr Int2 SmallestWindow{180, 320};
constexpr int MinimizedFrameMilliseconds = 100;

std::optional<Key> KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_SPACE, Key::Space},         {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},       {SDLK_RCTRL, Key::Control}, {SDLK_TAB, Key::Tab},
        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},           {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    };
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + code - SDLK_0);
    const auto* known = std::ranges::find(Keys, code, &std::pair<SDL_Keycode, Key>::first);
    return known == std::end(Keys) ? std::nullopt : std::optional(known->second);
}

/// Asked first, since SDL's search for a desktop that is not there prints complaints of its own.
bool HasDisplay() {
    return SDL_GetPlatform() != std::string_view("Linux") || SDL_GetHint(SDL_HINT_VIDEODRIVER) ||
           SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

/// When no display answers SDL draws unseen, which nobody wants who did not ask for it.
bool FellBackOnOffscreen() {
    return SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The size, shrunk in proportion until it fits on the display with its frame.
Int2 FittedToDisplay(Int2 size) {
    constexpr int FrameHeight = 48;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (size.x <= room.w && size.y <= room.h)) return size;
    return Vec2(size) * std::min(float(room.w) / float(size.x), float(room.h - FrameHeight) / float(size.y));
}

/// SDL swaps Xlib's error handler, which is one for the whole program, around each change of a GL context; two threads
/// that change theirs at once can leave SDL's own in place of the one that hears of a lost display.
std::mutex contextSwitch;

/// Shows the game as it stands, at the screen's present size, and moves nothing on.
void DrawStill() {
    LayOutInterface();
    System& graphics = Use<Graphics>();
    graphics.Run(Stage::Drawing);
}

}  // namespace

/// SDL's video, a window and its context, let go in the right order however far they got.
struct Window::Native {
    ~Native() {
        if (LostDisplay::What()) return;  // What is left of them went with the display, and the program ends.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// None lets SDL choose the driver.
    bool StartVideo(const char* driver) {
        LostDisplay::Arm();
        if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        return hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }

    void MakeContext(const char* title, Int2 size, Uint32 flags) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only ever receives a finished picture.
        for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        constexpr int Centered = SDL_WINDOWPOS_CENTERED;
        LostDisplay::Making([&] {
            if (hasVideo)
                window = SDL_CreateWindow(title, Centered, Centered, size.x, size.y, flags | SDL_WINDOW_OPENGL);
            if (window) context = SDL_GL_CreateContext(window);
        });
        if (!context) {
            throw StartupError(fmt::format(
                "Cannot start OpenGL ES 3.0 ({}); install a graphics driver, such as libgl1-mesa-dri with libegl1.",
                SDL_GetError()));
        }
    }

    Int2 PixelSize() const {
        Int2 size;
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        return size;
    }

    /// From SDL's points, counted from the top left, to the window's pixels from the bottom left.
    Vec2 PixelAt(int x, int y) const {
        Int2 points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        return Vec2(x, points.y - y) * Vec2(PixelSize()) / Vec2(glm::max(points, 1));
    }
    /// From shares of the window, counted from the top left, as SDL gives fingers.
    Vec2 PixelAtShare(float x, float y) const { return Vec2(x, 1 - y) * Vec2(PixelSize()); }

    bool hasVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// Once the display has gone, GL waits for it in every call that would reach it.
struct WorkerContext::Native {
    ~Native() {
        if (LostDisplay::What()) return;  // A worker that the loss caught may still hold the switch.
        const std::scoped_lock lock(contextSwitch);
        SDL_GL_DeleteContext(context);
    }

    SDL_Window* window;
    SDL_GLContext context;
};

WorkerContext::WorkerContext(std::unique_ptr<Native> native) : _native(std::move(native)) {}
WorkerContext::~WorkerContext() = default;

bool WorkerContext::MakeCurrent() {
    const std::scoped_lock lock(contextSwitch);
    return !LostDisplay::What() && SDL_GL_MakeCurrent(_native->window, _native->context) == 0;
}

void WorkerContext::Release() {
    const std::scoped_lock lock(contextSwitch);
    if (!LostDisplay::What()) SDL_GL_MakeCurrent(_native->window, nullptr);
}

Window::Window() = default;
Window::~Window() = default;

void Window::Open(const std::string& title, Int2 size) {
    auto native = std::make_unique<Native>();
    const auto noDisplay = [] {
        return StartupError(
            "Cannot open a window: there is no display. Start the game from a desktop, or under xvfb-run.");
    };
    if (!HasDisplay()) throw noDisplay();
    if (!native->StartVideo(nullptr)) {
        const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        throw StartupError(fmt::format("Cannot open a window: {} ({}).",
                                       driver ? fmt::format("the video driver \"{}\" did not start", driver)
                                              : std::string("no video driver started"),
                                       SDL_GetError()));
    }
    if (FellBackOnOffscreen()) throw noDisplay();
    native->MakeContext(title.c_str(), FittedToDisplay(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(native->window, SmallestWindow.x, SmallestWindow.y);
    // A late frame is shown at once where the driver can do that, instead of waiting out a whole refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);

    // SDL takes letters from the start, before there is a window for an input method to follow.
    SDL_StopTextInput();
    LostDisplay::Watch(native->window);
    _native = std::move(native);
    _isOpen = true;
    FitPicture();
    Use<Graphics>().mode = DrawMode::Full;
}

void Window::RequireContext() {
    if (_native) return;
    auto native = std::make_unique<Native>();
    // SDL turns SIGINT and SIGTERM into its quit event, which is only right while events are pumped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    native->StartVideo("offscreen");
    native->MakeContext("", {1, 1}, SDL_WINDOW_HIDDEN);
    _native = std::move(native);
}

std::unique_ptr<WorkerContext> Window::MakeWorkerContext() {
    if (!_native || LostDisplay::What()) return nullptr;
    // It is made with the window's pixel format, and draws only into its own framebuffers. Nothing has been loaded
    // yet that a loss meanwhile would need to save.
    SDL_GLContext context = nullptr;
    const std::scoped_lock lock(contextSwitch);
    LostDisplay::Making([&] { context = SDL_GL_CreateContext(_native->window); });
    SDL_GL_MakeCurrent(_native->window, _native->context);  // Making one makes it current.
    if (!context) {
        Log::Info("No second GL context ({}), so shaders compile when first drawn", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<WorkerContext>(std::make_unique<WorkerContext::Native>(_native->window, context));
}

bool Window::IsMinimized() const {
    return _isOpen && SDL_GetWindowFlags(_native->window) & SDL_WINDOW_MINIMIZED;
}

void Window::Present() {
    if (!_isOpen) return glFinish();
    if (!LostDisplay::What()) SDL_GL_SwapWindow(_native->window);
}

std::optional<std::string> Window::Loss() const {
    return _isOpen ? LostDisplay::What() : std::nullopt;
}

Window::Picture Window::PictureIn(Int2 windowSize) {
    const int width = std::min(windowSize.x, RoundToInt(float(windowSize.y) * WidestAspect));
    return {{(windowSize.x - width) / 2, 0}, glm::max(Int2(width, windowSize.y), 1)};
}

void Window::FitPicture() {
    _picture = PictureIn(_native->PixelSize());
    Screen::SetSize(_picture.size);
}

void Window::PumpEvents() {
    if (!_isOpen) return;
    if (Loss()) return App::RequestQuit();
    if (IsMinimized()) SDL_WaitEventTimeout(nullptr, MinimizedFrameMilliseconds);  // No display paces the frames then.
    if (Input::IsTextEntryOn() != bool(SDL_IsTextInputActive()))
        Input::IsTextEntryOn() ? SDL_StartTextInput() : SDL_StopTextInput();
    const auto pointerAt = [&](int x, int y) { return _native->PixelAt(x, y) - Vec2(_picture.corner); };

    bool pictureLost = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: App::RequestQuit(); break;
            // SDL reports the first finger as a mouse.
            case SDL_MOUSEMOTION: Input::FeedPointerMove(pointerAt(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                Input::FeedPointerButton(pointerAt(event.button.x, event.button.y), event.button.state == SDL_PRESSED);
                break;
            case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                Input::FeedTouch(event.tfinger.fingerId,
                                 _native->PixelAtShare(event.tfinger.x, event.tfinger.y) - Vec2(_picture.corner),
                                 event.type != SDL_FINGERUP);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) {
                    Input::FeedKey(*key, event.key.state == SDL_PRESSED);
                }
                break;
            case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(event.window.event);
                pictureLost |=
                    event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
                break;
        }
    }
    if (Loss()) return App::RequestQuit();
    if (pictureLost && Runtime::Current().IsPaused()) Contain(nullptr, DrawStill);  // No frame is coming to do it.
}

void Window::OnWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FitPicture();
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return Runtime::Current().SetPaused(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Runtime::Current().SetPaused(false);
        case SDL_WINDOWEVENT_RESTORED:
            // A window may come back behind another, where nobody is steering.
            if (SDL_GetWindowFlags(_native->window) & SDL_WINDOW_INPUT_FOCUS) Runtime::Current().SetPaused(false);
    }
}

}  // namespace engine
