/*
 * Creates the objects that hold and arrange the interface: canvases, plain groups, grids and
 * scrolling lists. Group turns a Place into a UiRect, and Grid, Row, Column and Scroll build on
 * it. A Place size means a length on an axis whose anchors coincide and a margin on one that
 * stretches, so the helpers must tell the two apart.
 */
#include "content/kit/Interface.h"

using namespace engine;

namespace kit {

// Fills in the usual size for an axis that has none. Zero counts as missing only where the anchors
// coincide; on a stretching axis it is a real margin of nothing and stays. With fixed anchors,
// size {0, 50} and usual {200, 200} give {200, 50}.
Place Place::OrSized(Vec2 usual) const {
    const auto along = [&](int axis) {
        return size[axis] == 0 && anchor.min[axis] == anchor.max[axis] ? usual[axis] : size[axis];
    };
    return {anchor, at, {along(0), along(1)}};
}

SceneObject& Screen(SceneObject& root, const ScreenOptions& options) {
    Canvas& canvas = root.Add<Canvas>();
    canvas.mode = options.camera ? CanvasMode::Camera : CanvasMode::Screen;
    canvas.camera = options.camera;
    canvas.planeDistance = options.planeDistance;
    canvas.sortOrder = options.sortOrder;
    canvas.Fit();
    return root;
}

SceneObject& WorldCanvas(SceneObject& parent, std::string name, Vec3 position, Vec2 size, float metresPerUnit) {
    return parent.AddChild(std::move(name), [&](SceneObject& object) {
        // The scale turns interface units into metres: under an unscaled parent, 200 units at 0.01
        // span 2 metres.
        object.SetLayer(parent.Layer()).SetLocalPosition(position).SetLocalScale(metresPerUnit);
        object.Add<UiRect>().size = size;
        object.Add<Canvas>().mode = CanvasMode::World;
    });
}

SceneObject& Group(SceneObject& parent, std::string name, const Place& place) {
    // The layer is copied once, here. Changing the parent's layer later needs the children changed
    // as well.
    SceneObject& object = parent.AddChild(std::move(name)).SetLayer(parent.Layer());
    UiRect& rect = object.Add<UiRect>();
    rect.anchorMin = place.anchor.min;
    rect.anchorMax = place.anchor.max;
    rect.size = place.size;
    rect.SetAnchoredPosition(place.at);
    return object;
}

SceneObject& Grid(SceneObject& parent, std::string name, const Place& place, int columns, float spacing) {
    SceneObject& object = Group(parent, std::move(name), place);
    LayoutGroup& layout = object.Add<LayoutGroup>();
    layout.columns = columns;
    layout.spacing = Vec2(spacing);
    return object;
}

SceneObject& Row(SceneObject& parent, std::string name, const Place& place, float spacing) {
    return Grid(parent, std::move(name), place, LayoutGroup::OneRow, spacing);
}

SceneObject& Column(SceneObject& parent, std::string name, const Place& place, float spacing) {
    return Grid(parent, std::move(name), place, 1, spacing);
}

SceneObject& Scroll(SceneObject& parent, std::string name, const Place& place, const ScrollOptions& options) {
    const bool sideways = options.columns == LayoutGroup::OneRow;
    SceneObject& view = Group(parent, std::move(name), place);
    view.Add<Mask>().cornerRadius = 16;

    // The content is pinned to the edge where scrolling starts and stretches along that edge, so
    // its length along the scrolling axis is left to the layout's fit flag below.
    const Anchor edge = sideways ? Anchor{{0, 0}, {0, 1}} : AlongTop;
    SceneObject& content = Grid(view, "Content", {edge}, options.columns, options.spacing);
    LayoutGroup& layout = *content.Get<LayoutGroup>();
    layout.padding = Vec2(options.padding);
    (sideways ? layout.fitWidth : layout.fitHeight) = true;

    ScrollList& list = view.Add<ScrollList>();
    list.horizontal = sideways;
    list.vertical = !sideways;
    list.content = content.Get<UiRect>();
    // With the pivot on the starting edge, left or top, the content grows away from that edge as
    // children are added.
    list.content->pivot = sideways ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    // Set again because the position is measured at the pivot, which has just moved.
    list.content->SetAnchoredPosition({});
    // Callers get the content and not the view, so that what they add is laid out and scrolled.
    return content;
}

}  // namespace kit
