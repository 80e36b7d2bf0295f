#include "engine/ui/paint/QuadWriter.h"

namespace engine {

void QuadWriter::Clear() {
    _vertices.clear();
    _runs.clear();
    EndRun();
}

void QuadWriter::Begin(const Mat4& matrix, const Look& look) {
    _matrix = matrix;
    _look = look;
}

void QuadWriter::Add(const TexturePtr& texture, const std::array<QuadCorner, 4>& corners, float edge) {
    if (!std::exchange(_isRunOpen, true) || _runs.back().texture != texture)
        _runs.push_back({texture, _vertices.size() / 4, 0});
    ++_runs.back().quadCount;

    const Clip& clip = _look.clip;
    for (const QuadCorner& corner : corners) {
        const Vec3 position = TransformPoint(_matrix, Vec3(corner.position, 0)) + _look.shift;
        _vertices.push_back({position,
                             corner.uv,
                             (corner.color * _look.tint).Pack(),
                             {clip.surface.ToLocal(position) - clip.rect.Center(), clip.rect.Size() / 2.0f},
                             {edge, _look.saturation, clip.cornerRadius}});
    }
}

void QuadWriter::Add(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color top, Color bottom, float edge) {
    Add(texture,
        {{{rect.min, uv.min, bottom},
          {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top},
          {rect.max, uv.max, top},
          {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom}}},
        edge);
}

}  // namespace engine
