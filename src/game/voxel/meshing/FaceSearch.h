#pragma once

#include <array>
#include <span>

#include "game/voxel/meshing/CellGrid.h"

namespace engine {
struct Mesh;
}

namespace voxel {

/// A rectangle of equal faces. It lies across `axis`, and spreads along u = (axis + 1) % 3 and v = (axis + 2) % 3.
struct Quad {
    uint16_t plane;          ///< It lies just before the slice of this number.
    uint16_t u, v;           ///< Its first cell.
    uint16_t width, height;  ///< Along u and v.
    uint16_t color;          ///< A place in the palette.
    uint16_t axis;
    uint16_t facesForward;  ///< 1 when it looks along its axis, 0 when against it.
};

/// Finds the faces between solid and empty cells and merges them greedily: plane by plane, row by row, each rectangle
/// first as wide and then as high as it will go. It works on a bit for each cell, and reads colours only at faces.
/// Once loaded, any number of threads may search it at once.
class FaceSearch {
public:
    /// The grid must stay as it is until the last search is over. Loading again reuses the memory.
    void Load(const CellGrid& grid);

    /// Each appends to `quads`. An axis has the planes from 0 to its size, both included.
    void SearchPlane(int axis, int plane, std::vector<Quad>& quads) const;
    void SearchAxis(int axis, std::vector<Quad>& quads) const;
    void SearchAll(std::vector<Quad>& quads) const;

private:
    /// Which cells are solid, as slices across one axis: rows along v of bits along u. An empty slice lies at each end.
    struct Slices {
        int rowWords = 0;
        int sliceWords = 0;
        std::vector<uint64_t> words;

        uint64_t* Row(int slice, int row) { return words.data() + (slice + 1) * sliceWords + row * rowWords; }
    };

    void TurnSlices();
    void SearchPlanes(int axis, int first, int last, std::vector<Quad>& quads) const;

    const CellGrid* _grid = nullptr;
    std::array<Slices, 3> _slices;
};

/// Gives `mesh` the quads in place of its positions, normals, colours and indexes, reusing their memory. Cells are
/// `cellSize` wide and centred on their coordinates. A quad's vertices are its corner, then that plus its height, plus
/// its width, and plus both. Every colour number must be in the palette.
void WriteQuads(std::span<const Quad> quads, std::span<const engine::Color> palette, float cellSize,
                engine::Mesh& mesh);
/// Gives `mesh` the bounds and reach of the vertices that `WriteQuads` writes for the same quads, from the quads alone,
/// which takes a fraction of a pass over those vertices. `cellSize` must be above 0.
void MeasureQuads(std::span<const Quad> quads, float cellSize, engine::Mesh& mesh);

}  // namespace voxel
