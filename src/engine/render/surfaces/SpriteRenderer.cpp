/*
 * Draws a sprite as up to nine stretched copies of one unit square, so that its borders keep their
 * width. `SliceLines` runs twice, over the drawn size and over the texture's pixels, and the same
 * cell of both results pairs a place with its part of the picture. A sprite that faces the camera
 * is turned in `Submit`, by the view of the list at hand, so its bounds must hold for any turn.
 */
#include "engine/render/surfaces/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// From (0, 0) to (1, 1), facing -z.
const MeshPtr& UnitSquare() {
    static const MeshPtr square = Share(Mesh{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}},
                                             .uvs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
                                             .indexes = {0, 1, 2, 2, 1, 3}});
    return square;
}

/// The four lines, each way, that cut a unit square into nine. Borders that do not fit are narrowed.
std::array<Vec2, 4> SliceLines(const SpriteBorders& borders, Vec2 pixels) {
    const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top);
    // Borders of 20 on 100 pixels give lines at 0, 0.2, 0.8 and 1. On 30 pixels the divisor is
    // raised to 40, so the inner lines meet at 0.5 instead of crossing. The tiny minimum prevents
    // a division by zero.
    pixels = glm::max(glm::abs(pixels), glm::max(low + high, Vec2(1e-6f)));
    return {Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};
}

}  // namespace

Bounds SpriteRenderer::WorldBounds() const {
    const Bounds bounds = Bounds{Vec3(-pivot * size, 0), Vec3((1.0f - pivot) * size, 0)}.Transformed(Object().Matrix());
    if (!faceCamera) return bounds;
    // A cube that holds every turn about the position. An unscaled 3 by 4 sprite with its pivot at
    // a corner gets a side of 5 + 2 x 2.5 = 10, which reaches the far corner 5 away.
    return Bounds::Around(Position(), Vec3(Length(bounds.Size()) + 2 * Distance(bounds.Center(), Position())));
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!sprite) return;
    const View& view = list.CurrentView();
    const Mat4 placement =
        faceCamera ? Compose(Position(), LookRotation(view.forward, view.up), Object().Scale()) : Object().Matrix();
    const std::array places = SliceLines(sprite.borders, size * pixelsPerMetre);
    const std::array uvs = SliceLines(sprite.borders, sprite.PixelSize());
    for (int slice = 0; slice < 9; ++slice) {
        const auto cell = [x = slice % 3, y = slice / 3](const std::array<Vec2, 4>& lines) {
            return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
        };
        const Rect place = cell(places), uv = cell(uvs);
        // Without borders the lines are 0, 0, 1, 1, and just the middle slice is left.
        if (place.Size().x <= 0 || place.Size().y <= 0) continue;
        const Mat4 square = Compose(Vec3((place.min - pivot) * size, 0), {}, Vec3(place.Size() * size, 1));
        list.AddMesh(UnitSquare(),
                     {.matrix = placement * square,
                      .tint = color,
                      .texture = sprite.texture.get(),
                      .uv = {sprite.uv.min + uv.min * sprite.uv.Size(), sprite.uv.min + uv.max * sprite.uv.Size()},
                      .wipeSpan = {place.min.x, place.max.x}});
    }
}

}  // namespace engine
