#include "engine/render/Graphics.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/gl/FrameDrawer.h"
#include "engine/render/gl/ShaderWarmer.h"

namespace engine {
namespace {

constexpr Vec3 DefaultSunDirection{0.45f, -0.75f, 0.485f};
constexpr std::string_view CurveStrength = "_CurveStrength";
/// Each compiles on a core of its own; the frames and the workers need the rest. Now that the main thread no longer
/// paints the pictures of a first launch, the first frames' programs are what it waits for, and six compile them
/// before the menu is built.
constexpr unsigned MostWarmingThreads = 6;

}  // namespace

Graphics::Graphics() {
    Use<Window>();  // Made first, so that its context outlives what is kept in it.
    Join(Stage::Drawing);
}

Graphics::~Graphics() {
    _warmer.reset();  // Before the window's context, and the painters, go.
}

void Graphics::WarmUp(std::span<const ShaderUse> uses, size_t awaited, size_t needed) {
    if (mode != DrawMode::Full || !Use<Window>().IsOpen() || _warmer) return;
    StartDrawing();
    if (!gl::IsSoftwareDriver() || !gl::KeepsCompiledShaders()) return;

    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, MostWarmingThreads);
    std::vector<std::unique_ptr<WorkerContext>> contexts;
    while (contexts.size() < threads) {
        std::unique_ptr<WorkerContext> context = Use<Window>().MakeWorkerContext();
        if (!context) break;
        contexts.push_back(std::move(context));
    }
    if (contexts.empty()) return;
    _warmer = std::make_unique<ShaderWarmer>(std::move(contexts), std::vector(uses.begin(), uses.end()), awaited,
                                             needed, std::vector<const Painter*>(_painters.begin(), _painters.end()),
                                             glm::max(Int2(Screen::Size()), 1), quickEdges);
    // The interface has nothing to wait for, and its atlas takes a while to send meanwhile.
    _drawer->BeforeWorld([this] {
        if (_warmer) _warmer->AwaitFirst();
    });
}

std::span<const DrawList> Graphics::Lists() const {
    return std::span(_lists).first(_drawOrder.size());
}

bool Graphics::IsWarmingUp() const {
    return _warmer && !_warmer->IsDone();
}

void Graphics::RemovePainter(Painter& painter) {
    _warmer.reset();  // It may be drawing with the painter.
    std::erase(_painters, &painter);
}

void Graphics::SetGlobalFloat(std::string_view name, float value) {
    if (name == CurveStrength) {
        atmosphere.curveStrength = value;
    } else {
        _globalValues.SetFloat(name, value);
    }
}

float Graphics::GetGlobalFloat(std::string_view name) const {
    return name == CurveStrength ? atmosphere.curveStrength : _globalValues.GetFloat(name);
}

void Graphics::Add(Renderer& renderer) {
    renderer._slot = _renderers.size();
    _renderers.push_back(&renderer);
}

void Graphics::Remove(Renderer& renderer) {
    _renderers.back()->_slot = renderer._slot;
    _renderers[renderer._slot] = _renderers.back();
    _renderers.pop_back();
}

void Graphics::Run(Stage) {
    Window& window = Use<Window>();
    if (mode == DrawMode::Off || window.IsMinimized()) return;
    Plan();
    if (mode == DrawMode::PlanOnly) return;

    const Stopwatch watch;
    Draw();
    if (window.IsOpen()) _drawer->CopyToWindow(window.CurrentPicture().corner);
    window.Present();
    _stats.glMilliseconds = watch.ThreadMilliseconds();
    if (window.IsOpen()) WatchPace(watch.Milliseconds());
}

void Graphics::WatchPace(double drawingMilliseconds) {
    // Longer than any display makes a frame wait, and for longer than loading or compiling shaders lasts.
    constexpr double SlowMilliseconds = 24;
    constexpr int Patience = 20;
    _slowFrames = std::max(0, _slowFrames + (drawingMilliseconds > SlowMilliseconds ? 1 : -1));
    if (_slowFrames < Patience || quickEdges) return;
    quickEdges = true;
    Log::Info("Drawing is slow here, so edges are now smoothed with a filter");
}

Texture Graphics::Screenshot() {
    Plan();
    Draw();
    return _drawer->ReadPicture();
}

Staging Graphics::StagingOf(const Camera& camera) const {
    const Light* sun = _lights.empty() ? nullptr : _lights.back();
    return {.view = camera.CurrentView(),
            .atmosphere = atmosphere,
            .sunDirection = sun ? sun->Object().Forward() : DefaultSunDirection,
            .sunColor = sun ? sun->color.Darker(1 - sun->intensity) : Light::DefaultColor,
            .fog = camera.fog,
            .shadows = camera.shadows && atmosphere.shadowStrength > 0,
            .clear = camera.clear,
            .background = camera.background,
            .skyHeight = camera.skyHeight,
            .time = Time::Now()};
}

void Graphics::Plan() {
    // Targets come first, since the screen may show them. Inserting keeps the order of equals and allocates nothing.
    const auto turn = [](const Camera* camera) { return std::pair(camera->target == nullptr, camera->depth); };
    _drawOrder.clear();
    for (Camera* camera : _cameras)
        _drawOrder.insert(std::ranges::upper_bound(_drawOrder, turn(camera), {}, turn), camera);
    if (_lists.size() < _drawOrder.size()) {
        _lists.resize(_drawOrder.size());
        for (DrawList& list : _lists) list.ReserveJoins(_joinedDraws, _joinedVertices);
    }

    _stats = {};
    const auto count = [&](DrawCost cost) {
        _stats.drawCalls += cost.drawCalls;
        _stats.triangles += cost.triangles;
    };
    for (Painter* painter : _painters) count(painter->PlanFrame(Screen::Size()));
    for (size_t i = 0; i < _drawOrder.size(); ++i) {
        DrawList& list = _lists[i];
        list.Begin(StagingOf(*_drawOrder[i]));
        for (const Renderer* renderer : _renderers) list.Add(*renderer);
        for (Painter* painter : _painters) list.Add(*painter);
        list.Finish();
        count(list.cost);
    }
}

void Graphics::ReserveJoins(size_t draws, size_t vertices) {
    _joinedDraws = std::max(_joinedDraws, draws);
    _joinedVertices = std::max(_joinedVertices, vertices);
    for (DrawList& list : _lists) list.ReserveJoins(_joinedDraws, _joinedVertices);
}

void Graphics::StartDrawing() {
    if (_drawer) return;
    Use<Window>().RequireContext();
    _drawer = std::make_unique<FrameDrawer>();
    // It would soon find itself too slow, and changing over then means compiling every shader again.
    if (Use<Window>().IsOpen() && gl::IsSoftwareDriver()) quickEdges = true;
}

void Graphics::Draw() {
    StartDrawing();
    if (_warmer && _warmer->IsDone()) _warmer.reset();
    _drawer->Draw(std::span(_lists).first(_drawOrder.size()), _painters, glm::max(Int2(Screen::Size()), 1), quickEdges);
}

}  // namespace engine
