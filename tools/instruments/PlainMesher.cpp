/*
 * Turns a grid of coloured cells into a mesh of as few large rectangles as a simple greedy sweep
 * finds. For each axis it visits the planes between cells, notes in a mask which faces lie on the
 * plane, then merges equal neighbours and hands each rectangle to AddQuad().
 */
#include "instruments/PlainMesher.h"

using namespace engine;
using voxel::CellGrid;

namespace instruments {
namespace {

/// What lies between two neighbouring cells.
struct Face {
    CellGrid::Cell cell = CellGrid::Empty;
    int16_t direction = 0;  ///< 1 along the axis, -1 against it, 0 for no face.

    // Faces merge only when both the cell value and the direction agree, so a rectangle has one
    // colour and one normal.
    bool operator==(const Face&) const = default;
};

void AddQuad(Mesh& mesh, Vec3 corner, Vec3 width, Vec3 height, Vec3 normal, int direction, Color color, float scale) {
    const int first = mesh.VertexCount();
    // Direction 1 gives the triangles 0 3 1 and 3 0 2, and -1 gives 0 1 3 and 3 2 0. Both wind
    // counter-clockwise as seen from the side that the normal points to.
    for (int offset : {0, 2 + direction, 2 - direction, 3, 1 - direction, 1 + direction})
        mesh.indexes.push_back(uint32_t(first + offset));
    for (Vec3 position : {corner, corner + height, corner + width, corner + width + height}) {
        mesh.positions.push_back(position * scale);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
    }
}

}  // namespace

void MeshPlainly(const CellGrid& grid, std::span<const Color> palette, float cellSize, Mesh& mesh) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.indexes.clear();

    const Int3 size = grid.size;
    for (int d = 0; d < 3; ++d) {
        // Taken in cyclic order, so that u cross v points along d, which the winding in AddQuad()
        // depends on.
        const int u = (d + 1) % 3, v = (d + 2) % 3;
        Int3 step, at;
        step[d] = 1;
        std::vector<Face> mask(size_t(size[u] * size[v]));

        // There is one more plane than cells, and whatever lies beyond the grid counts as empty,
        // so cells at the border get their outer faces too.
        for (int plane = 0; plane <= size[d]; ++plane) {
            at[d] = plane;
            Face* face = mask.data();
            for (at[v] = 0; at[v] < size[v]; ++at[v]) {
                for (at[u] = 0; at[u] < size[u]; ++at[u]) {
                    const CellGrid::Cell before = plane > 0 ? grid.At(at - step) : CellGrid::Empty;
                    const CellGrid::Cell after = plane < size[d] ? grid.At(at) : CellGrid::Empty;
                    *face++ = !before == !after ? Face{} : before ? Face{before, 1} : Face{after, -1};
                }
            }

            for (int j = 0; j < size[v]; ++j) {
                for (int i = 0; i < size[u]; ++i) {
                    Face* const first = &mask[i + j * size[u]];
                    // A copy, because the mask entry is cleared below while the face is still
                    // needed for the quad.
                    const Face own = *first;
                    if (own.direction == 0) continue;

                    int width = 1, height = 1;
                    while (i + width < size[u] && first[width] == own) ++width;
                    // A further row joins only if all of its faces across the full width match. A
                    // plain wall of 3 by 2 becomes one quad of width 3 and height 2.
                    while (j + height < size[v] &&
                           std::count(first + height * size[u], first + height * size[u] + width, own) == width) {
                        ++height;
                    }
                    // Cleared faces are skipped by the scan, so none is meshed twice.
                    for (int row = 0; row < height; ++row) std::fill_n(first + row * size[u], width, Face{});

                    at[u] = i, at[v] = j;
                    Vec3 alongU, alongV, normal;
                    alongU[u] = float(width), alongV[v] = float(height), normal[d] = own.direction;
                    // Cells are centred on whole coordinates, so cell 0 reaches from -0.5 to 0.5.
                    // Cell values count from 1, and value 1 takes the palette's first colour.
                    AddQuad(mesh, Vec3(at) - 0.5f, alongU, alongV, normal, own.direction, palette[own.cell - 1],
                            cellSize);
                }
            }
        }
    }
}

}  // namespace instruments
