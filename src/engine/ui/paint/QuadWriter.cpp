/*
 * Turns quads into world-space vertices, four for each, and groups neighbours by texture into
 * runs. Begin sets the matrix and look that later quads are baked with, so it comes before Add.
 * Both forms of Add pack their colours and end in Put, which extends the open run or starts
 * another.
 */
#include "engine/ui/paint/QuadWriter.h"

namespace engine {

void QuadWriter::Clear() {
    _vertices.clear();
    _runs.clear();
    // With the runs gone, an open one would make Put look at the back of an empty list.
    EndRun();
}

void QuadWriter::Begin(const Mat4& matrix, const Look& look) {
    _matrix = matrix;
    _look = look;
}

void QuadWriter::Add(const TexturePtr& texture, const std::array<QuadCorner, 4>& corners, float edge) {
    std::array<Vec2, 4> positions, uvs;
    std::array<uint32_t, 4> colors;
    for (size_t i = 0; i < corners.size(); ++i) {
        positions[i] = corners[i].position;
        uvs[i] = corners[i].uv;
        colors[i] = (corners[i].color * _look.tint).Pack();
    }
    Put(texture, positions, uvs, colors, edge);
}

void QuadWriter::Add(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color top, Color bottom, float edge) {
    // A rectangle has two colours, its top's and its bottom's, each packed once.
    const uint32_t atTop = (top * _look.tint).Pack(), atBottom = (bottom * _look.tint).Pack();
    // Corners go bottom left, top left, top right, bottom right; the uvs and colours must keep
    // that order.
    Put(texture, {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}},
        {uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}}, {atBottom, atTop, atTop, atBottom}, edge);
}

void QuadWriter::Put(const TexturePtr& texture, const std::array<Vec2, 4>& positions, const std::array<Vec2, 4>& uvs,
                     const std::array<uint32_t, 4>& colors, float edge) {
    // Counted before the vertices are added: with 8 already there, the new run starts at quad 2.
    if (!std::exchange(_isRunOpen, true) || _runs.back().texture != texture)
        _runs.push_back({texture, _vertices.size() / 4, 0});
    ++_runs.back().quadCount;

    const Clip& clip = _look.clip;
    const Vec2 clipCenter = clip.rect.Center(), clipHalf = clip.rect.Size() / 2.0f;
    const Vec3 style{edge, _look.saturation, clip.cornerRadius};
    for (size_t i = 0; i < positions.size(); ++i) {
        // The shift is in world units, so it comes after the matrix, and the clip is measured from
        // the shifted place.
        const Vec3 position = TransformPoint(_matrix, Vec3(positions[i], 0)) + _look.shift;
        _vertices.push_back(
            {position, uvs[i], colors[i], {clip.surface.ToLocal(position) - clipCenter, clipHalf}, style});
    }
}

}  // namespace engine
