/*
 * Turns the surveyed interface elements and world texts into runs of quads, then draws them.
 * PlanFrame must come first in a frame: it takes the survey, empties the writer and paints the
 * overlay canvases, whose runs so lie at the front. PlanView then appends the runs of one view and
 * hands out an item for each, with the run's index as its id. DrawItems and DrawOverlay read those
 * same runs, so the ids hold only until the next PlanFrame.
 */
#include "engine/ui/paint/UiPainter.h"

#include "engine/Ui.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/gl/Device.h"
#include "engine/ui/system/Interface.h"

namespace engine {
namespace {

constexpr size_t IndexesPerQuad = 6;

// Both programs share one stream, whose attributes must match the order and types of UiVertex; a
// colour is four packed bytes.
struct Resources {
    gl::Program onScreen{"interface"}, inWorld{"interface", "#define IN_WORLD"};
    gl::Stream stream{sizeof(UiVertex),
                      {{3, gl::Attribute::Float, offsetof(UiVertex, position)},
                       {2, gl::Attribute::Float, offsetof(UiVertex, uv)},
                       {4, gl::Attribute::UnitByte, offsetof(UiVertex, color)},
                       {4, gl::Attribute::Float, offsetof(UiVertex, clip)},
                       {3, gl::Attribute::Float, offsetof(UiVertex, style)}}};
};

// Overlays are left to DrawOverlay. A canvas in Camera mode shows in its own camera alone, and the
// others wherever the view sees their layer.
bool IsSeenIn(const Canvas& canvas, const View& view) {
    if (canvas.IsOverlay()) return false;
    return canvas.mode == CanvasMode::Camera ? canvas.camera.Pointer() == view.camera : view.SeesLayer(canvas.Layer());
}

}  // namespace

DrawCost UiPainter::PlanFrame(Int2) {
    _survey = &_interface.TakeSurvey();
    _quads.Clear();
    for (const UiElement& element : _survey->Elements()) {
        if (element.canvas->IsOverlay()) Paint(element);
    }
    // Keeps the first quads of a view from joining the last overlay run, which would then be drawn
    // on the screen with them.
    _quads.EndRun();
    _overlayRuns = _quads.Runs().size();
    // One flag for each run. Filling in the overlay's makes AddItems begin after them, so that
    // they never become items.
    _isDepthTested.assign(_overlayRuns, false);
    // Four vertices make two triangles, hence the half.
    return {int(_overlayRuns), int(_quads.Vertices().size() / 2)};
}

void UiPainter::Paint(const UiElement& element) {
    if (!element.graphic || element.graphic->color.a <= 0 || !element.MayShow()) return;
    _quads.Begin(element.object->Matrix(), element.look);
    element.graphic->Paint(_quads, element.rect ? std::optional(element.rect->LocalRect()) : std::nullopt);
}

void UiPainter::PlanView(const View& view, std::vector<PaintedItem>& items) {
    if (!view.camera) return;
    PlanCanvases(view, items);
    for (Text* text : _interface.worldTexts) PlanText(*text, view, items);
}

void UiPainter::PlanCanvases(const View& view, std::vector<PaintedItem>& items) {
    const std::span<const UiElement> elements = _survey->Elements();
    for (size_t i = 0; i < elements.size(); ++i) {
        const UiElement& element = elements[i];
        if (!IsSeenIn(*element.canvas, view)) continue;
        Paint(element);
        // Items are cut where the canvas or the sort order changes: orders 0, 0, 1 in one canvas
        // give items after the second element and after the third. Elements of a kind must
        // therefore stand next to each other in the survey.
        const bool isLastOfItsKind = i + 1 == elements.size() || elements[i + 1].canvas != element.canvas ||
                                     elements[i + 1].sortOrder != element.sortOrder;
        if (isLastOfItsKind)
            AddItems({.position = element.canvas->Position(), .sortingOrder = element.sortOrder}, true, items);
    }
}

void UiPainter::PlanText(Text& text, const View& view, std::vector<PaintedItem>& items) {
    const std::optional<Mat4> matrix = text.PlacementIn(view);
    if (!matrix) return;
    const Ref<UiRect> rect = text.Get<UiRect>();
    _quads.Begin(*matrix, {});
    text.Paint(_quads, rect ? std::optional(rect->LocalRect()) : std::nullopt);
    AddItems({.position = text.Position(), .sortingOrder = text.sortingOrder}, text.depthTest, items);
}

void UiPainter::AddItems(PaintedItem item, bool depthTest, std::vector<PaintedItem>& items) {
    _quads.EndRun();
    // The flags also count the runs already handed out: with 3 flags and 5 runs, items 3 and 4 are
    // added. If nothing was painted, none are.
    while (_isDepthTested.size() < _quads.Runs().size()) {
        item.id = uint32_t(_isDepthTested.size());
        const QuadWriter::Run& run = _quads.Runs()[item.id];
        item.batch = uint32_t(std::hash<TexturePtr>()(run.texture)) | depthTest;
        item.triangles = int(run.quadCount * 2);
        items.push_back(item);
        _isDepthTested.push_back(depthTest);
    }
}

// The first id decides the texture and depth setting for the whole call, so there must be at least
// one id, and all must agree on both.
void UiPainter::DrawItems(gl::Device& device, const View&, std::span<const uint32_t> ids) {
    _gathered.clear();
    for (const uint32_t id : ids) {
        const QuadWriter::Run& run = _quads.Runs()[id];
        const auto vertices = std::span(_quads.Vertices()).subspan(run.firstQuad * 4, run.quadCount * 4);
        // Runs may lie apart in the frame's list; copied together, they can be drawn in one call,
        // with indexes that start from zero.
        _gathered.insert(_gathered.end(), vertices.begin(), vertices.end());
    }
    const std::span<const uint32_t> indexes = Indexes(_gathered.size() / 4);
    device.Apply({.depth = _isDepthTested[ids[0]] ? gl::Depth::Test : gl::Depth::Ignore});
    device.Bind(_quads.Runs()[ids[0]].texture.get());
    Resources& resources = device.Resources<Resources>();
    resources.inWorld.Use();
    resources.stream.Upload(std::as_bytes(std::span(_gathered)), indexes);
    resources.stream.Draw(0, indexes.size());
}

void UiPainter::DrawOverlay(gl::Device& device, Int2 pixelSize) {
    // Also keeps back() below from being called on an empty span.
    if (_overlayRuns == 0) return;
    const auto runs = std::span(_quads.Runs()).first(_overlayRuns);
    const size_t quadCount = runs.back().firstQuad + runs.back().quadCount;

    Resources& resources = device.Resources<Resources>();
    resources.onScreen.Use();
    resources.onScreen.Set("screenSize", Vec2(pixelSize));
    resources.stream.Upload(std::as_bytes(std::span(_quads.Vertices()).first(quadCount * 4)), Indexes(quadCount));
    for (const QuadWriter::Run& run : runs) {
        device.Bind(run.texture.get());
        // Everything was uploaded from quad 0 on, so a run's place in the frame is its place in
        // the indexes too: quad 10 starts at index 60.
        resources.stream.Draw(run.firstQuad * IndexesPerQuad, run.quadCount * IndexesPerQuad);
    }
}

void UiPainter::WarmUp(gl::Device& device, bool inWorld) const {
    constexpr uint32_t Quad[] = {0, 1, 2, 0, 2, 3};
    // All four corners are the same point, so the triangles have no area and leave no mark.
    const UiVertex corners[4]{};
    // An atlas page, and the plain white of what has no picture, which the driver tells apart.
    const TexturePtr page = std::make_shared<Texture>(Int2(4));
    Resources& resources = device.Resources<Resources>();
    const gl::Program& program = inWorld ? resources.inWorld : resources.onScreen;
    program.Use();
    program.Set("screenSize", Vec2(1));
    resources.stream.Upload(std::as_bytes(std::span(corners)), Quad);
    for (const Texture* texture : {page.get(), static_cast<const Texture*>(nullptr)}) {
        device.Bind(texture);
        resources.stream.Draw(0, std::size(Quad));
    }
}

std::span<const uint32_t> UiPainter::Indexes(size_t quadCount) {
    // The list only grows, and its start serves any smaller count. Quad 1 adds 4, 5, 6, 4, 6, 7.
    // Growing may move the list, so a span returned earlier must not be used after another call.
    for (size_t quad = _indexes.size() / IndexesPerQuad; quad < quadCount; ++quad) {
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) _indexes.push_back(uint32_t(quad * 4) + corner);
    }
    return std::span(_indexes).first(quadCount * IndexesPerQuad);
}

}  // namespace engine
