#pragma once

#include <array>
#include <vector>

#include "engine/render/surfaces/Sprite.h"
#include "engine/ui/system/Surface.h"

namespace engine {

/// What the objects above a graphic do to its picture.
struct Look {
    Color tint;
    float saturation = 1;
    Vec3 shift;  ///< In the world.
    Clip clip;
    const Sprite* sprite = nullptr;  ///< Stands in for an image's own.
};

/// As assets/shaders/interface.vert takes it.
struct UiVertex {
    Vec3 position;
    Vec2 uv;
    uint32_t color;
    Vec4 clip;   ///< Its place from the middle of the clip, and the clip's half size.
    Vec3 style;  ///< The field's edge, the saturation, and the clip's corner radius.
};

/// One corner of a quad, in its object's own space.
struct QuadCorner {
    Vec2 position, uv;
    Color color;
};

/// Collects the quads of a frame, and notes where the texture changes.
class QuadWriter {
public:
    /// Quads in a row that share a texture.
    struct Run {
        TexturePtr texture;
        size_t firstQuad, quadCount;
    };

    /// An `edge` of zero draws the texture's colours; any other takes its alpha as a distance field and cuts it there.
    static constexpr float NoField = 0;

    void Clear();
    /// Where, and with what look, the next quads go.
    void Begin(const Mat4& matrix, const Look& look);
    /// The next quad starts a new run.
    void EndRun() { _isRunOpen = false; }
    const Look& CurrentLook() const { return _look; }

    void Add(const TexturePtr& texture, const std::array<QuadCorner, 4>& corners, float edge = NoField);
    void Add(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color top, Color bottom,
             float edge = NoField);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<Run>& Runs() const { return _runs; }

private:
    /// Colours as they are sent, the look's tint taken in.
    void Put(const TexturePtr& texture, const std::array<Vec2, 4>& positions, const std::array<Vec2, 4>& uvs,
             const std::array<uint32_t, 4>& colors, float edge);

    Mat4 _matrix;
    Look _look;
    std::vector<UiVertex> _vertices;
    std::vector<Run> _runs;
    bool _isRunOpen = false;
};

}  // namespace engine
