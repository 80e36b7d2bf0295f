/*
 * Builds the images of the interface as children of a given parent. Calls funnel down: Icon and
 * Rays go through Picture, while Picture, Panel, Backdrop and Dot go through Stretched, which adds
 * the Image to a new Group. The outermost function with a default size fills it in first, so
 * Icon's 56 wins over Picture's 96.
 */
#include "content/kit/Interface.h"
#include "engine/core/Time.h"

using namespace engine;

namespace kit {
namespace {

/// Turns its object for ever, also while the game is paused.
class SlowTurn : public Component {
    static constexpr float DegreesPerSecond = -14;

    // The angle is taken from the clock and not added up frame by frame, so the frame rate does
    // not matter. A full turn takes about 26 seconds.
    void OnFrame() override { Object().SetLocalAngles({0, 0, Time::UnscaledNow() * DegreesPerSecond}); }
};

}  // namespace

Image& Stretched(SceneObject& parent, std::string name, const Place& place, Sprite sprite, Color tint) {
    Image& image = Group(parent, std::move(name), place).Add<Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    // The pointer passes through unless a caller turns this on again, as Backdrop does, and Panel
    // for finishes with a filled middle.
    image.blocksPointer = false;
    return image;
}

Image& Panel(SceneObject& parent, std::string name, const Place& place, const PanelOptions& options) {
    const Place sized = place.OrSized({200, 200});
    // Along an axis that stretches, the size is only a margin.
    const auto side = [&](int axis) {
        // Infinity drops a stretching axis out of the minimum below. A fixed 200 by 40 panel that
        // asks for radius 30 gets 40 / 2 = 20.
        return sized.anchor.min[axis] == sized.anchor.max[axis] ? sized.size[axis] : Infinity;
    };
    const float shorterSide = std::min(side(0), side(1));
    const Sprite sprite = PanelSprite(options.color, std::min(options.radius, shorterSide / 2), options.finish);
    Image& image = Stretched(parent, std::move(name), sized, sprite);
    image.blocksPointer = options.finish != Finish::Frame;
    return image;
}

Image& Backdrop(SceneObject& parent, Color top, Color bottom) {
    Image& image = Stretched(parent, "Backdrop", Inset(), {}, bottom);
    image.blocksPointer = true;
    // The fade sprite runs from white to clear, so its tint shows the top colour melting into the
    // bottom one behind it. Equal colours need no second image.
    if (top != bottom) Stretched(image.Object(), "Fade", Inset(), FadeSprite(), top);
    return image;
}

Image& Picture(SceneObject& parent, std::string name, const Place& place, Sprite sprite, Color tint) {
    Image& image = Stretched(parent, std::move(name), place.OrSized({96, 96}), std::move(sprite), tint);
    image.keepAspect = true;
    return image;
}

Image& Icon(SceneObject& parent, std::string_view emoji, const Place& place) {
    return Picture(parent, "Icon", place.OrSized({56, 56}), Emoji(emoji));
}

Image& Rays(SceneObject& parent, const Place& place, Color color) {
    Image& rays = Picture(parent, "Rays", place.OrSized({380, 380}), RaysSprite(), color);
    rays.Object().Add<SlowTurn>();
    return rays;
}

SceneObject& Dot(SceneObject& parent, const Place& place) {
    const Place sized = place.OrSized({30, 30});
    const float radius = sized.size.y / 2;
    SceneObject& dot = Stretched(parent, "Dot", sized, PanelSprite(palette::Ink, radius, Finish::Flat)).Object();
    // The radius shrinks with the inset to keep the ink rim even: a dot 30 high has 15 outside and
    // 12 inside.
    Stretched(dot, "Face", Inset(3), PanelSprite(palette::Bad, radius - 3, Finish::Glossy));
    Label(dot, "!", {}, {.size = radius * 1.5f, .outlined = false});
    return dot;
}

SceneObject& Burst(SceneObject& parent, std::string name, const BurstOptions& options) {
    SceneObject& burst = Group(parent, std::move(name), {});
    for (int i = 0; i < options.count; ++i) Icon(burst, options.icon, {.size = Vec2(options.size)});
    return burst;
}

}  // namespace kit
