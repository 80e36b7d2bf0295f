#include "game/voxel/meshing/FaceSearch.h"

#include <bit>
#include <cstring>

#include "engine/render/meshes/Mesh.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace engine;

namespace voxel {
namespace {

using Word = uint64_t;
using Cell = CellGrid::Cell;

constexpr int WordBits = 64;
constexpr Word AllBits = ~Word(0);

/// A square of bits.
using Block = std::array<Word, WordBits>;

constexpr int WordsFor(int bits) {
    return (bits + WordBits - 1) / WordBits;
}

/// A bit for each of the first `count` cells that is solid. Cells up to `end` may be read.
Word SolidBits(const Cell* cells, int count, [[maybe_unused]] const Cell* end) {
#ifdef __SSE2__
    if (end - cells >= WordBits) {
        const auto emptyOfEight = [cells](int at) {
            return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + at)), __m128i{});
        };
        const auto emptyOfSixteen = [&](int at) {
            return Word(_mm_movemask_epi8(_mm_packs_epi16(emptyOfEight(at), emptyOfEight(at + 8)))) << at;
        };
        const Word empty = emptyOfSixteen(0) | emptyOfSixteen(16) | emptyOfSixteen(32) | emptyOfSixteen(48);
        return ~empty & AllBits >> (WordBits - count);
    }
#endif
    Word bits = 0;
    for (int i = 0; i < count; ++i) bits |= Word(cells[i] != CellGrid::Empty) << i;
    return bits;
}

/// Mirrors a block in its diagonal, by swapping ever smaller quarters.
template <int Half = WordBits / 2>
void Transpose(Block& block) {
    constexpr Word LowHalves = AllBits / ((Word(1) << Half) + 1);
    for (int top = 0; top < WordBits; top += 2 * Half) {
        for (int row = 0; row < Half; ++row) {
            const Word difference = (block[top + row] >> Half ^ block[top + row + Half]) & LowHalves;
            block[top + row] ^= difference << Half;
            block[top + row + Half] ^= difference;
        }
    }
    if constexpr (Half > 1) Transpose<Half / 2>(block);
}

/// Rows of bits that lie `stride` words apart.
struct BitRows {
    Word* words;
    int stride;
    int count;
};

/// Bit i of row j becomes bit j of row i. `to` must start out empty.
void Transpose(BitRows from, BitRows to) {
    for (int top = 0; top < from.count; top += WordBits) {
        for (int left = 0; left < to.count; left += WordBits) {
            Block block{};
            Word any = 0;
            for (int row = 0; row < std::min(WordBits, from.count - top); ++row)
                any |= block[row] = from.words[(top + row) * from.stride + left / WordBits];
            if (!any) continue;
            Transpose(block);
            for (int row = 0; row < std::min(WordBits, to.count - left); ++row)
                to.words[(left + row) * to.stride + top / WordBits] = block[row];
        }
    }
}

/// A stretch of bits in a row. Nearly all grids are `Narrow`, with rows of one word, and get by without loops.
template <bool Narrow>
struct Run {
    unsigned first;
    unsigned length = 1;

    bool GoesOnIn(const Word* row, unsigned rowLength) const {
        const unsigned next = first + length;
        if constexpr (Narrow) return *row >> (next - 1) & 2;
        return next < rowLength && row[next / WordBits] >> next % WordBits & 1;
    }

    bool IsSetIn(const Word* row) const {
        Word missing = 0;
        ForWords([&](unsigned word, Word bits) { missing |= bits & ~row[word]; });
        return !missing;
    }

    void ClearIn(Word* row) const {
        ForWords([&](unsigned word, Word bits) { row[word] &= ~bits; });
    }

    template <class Visit>
    void ForWords(Visit visit) const {
        if constexpr (Narrow) return visit(0, AllBits >> (WordBits - length) << first);
        const unsigned last = first + length - 1;
        Word bits = AllBits << first % WordBits;
        for (unsigned word = first / WordBits; word < last / WordBits; ++word, bits = AllBits) visit(word, bits);
        visit(last / WordBits, bits & AllBits >> (WordBits - 1 - last % WordBits));
    }
};

/// The faces of one plane that are not yet part of a quad, and the way to the cells that they belong to.
struct FacePlane {
    uint16_t axis, plane;
    int width, height, rowWords;
    const Cell* cells;
    ptrdiff_t stepAcross, stepU, stepV;
    Word* faces[2];  ///< Those looking back and forward. Each ends in an empty row, which stops a growing quad.
};

template <bool Narrow>
void MergeFaces(const FacePlane p, std::vector<Quad>& quads) {
    const int rowWords = Narrow ? 1 : p.rowWords;
    for (int v = 0; v < p.height; ++v) {
        for (int word = 0; word < rowWords; ++word) {
            const int at = v * rowWords + word;
            while (const Word waiting = p.faces[0][at] | p.faces[1][at]) {
                const int bit = std::countr_zero(waiting);
                const int forward = int(p.faces[1][at] >> bit & 1);
                Word* row = p.faces[forward] + v * rowWords;
                Run<Narrow> run{unsigned(word * WordBits + bit)};
                const Cell* cells = p.cells + (p.plane - forward) * p.stepAcross + run.first * p.stepU + v * p.stepV;
                const Cell color = *cells;

                while (run.GoesOnIn(row, p.width) && cells[run.length * p.stepU] == color) ++run.length;

                const auto hasColor = [&](const Cell* line) {
                    for (unsigned i = 0; i < run.length; ++i) {
                        if (line[i * p.stepU] != color) return false;
                    }
                    return true;
                };
                int height = 0;
                do {
                    run.ClearIn(row);
                    row += rowWords;
                    ++height;
                } while (run.IsSetIn(row) && hasColor(cells + height * p.stepV));

                quads.emplace_back(p.plane, run.first, v, run.length, height, color - 1, p.axis, forward);
            }
        }
    }
}

/// Where the next quad goes in each of a mesh's lists.
struct QuadWriter {
    Vec3* positions;
    Vec3* normals;
    Color* colors;
    uint32_t* indexes;
    uint32_t firstVertex = 0;

    template <int Axis>
    void Write(Quad quad, Color color, float cellSize) {
        static constexpr uint32_t Triangles[2][6] = {{0, 1, 3, 3, 2, 0}, {0, 3, 1, 3, 0, 2}};
        static constexpr auto Place = [](float across, float u, float v) {
            return Axis == 0 ? Vec3(across, u, v) : Axis == 1 ? Vec3(v, across, u) : Vec3(u, v, across);
        };
        static constexpr Vec3 Back = Place(-1, 0, 0), Forward = Place(1, 0, 0);
        static constexpr Vec3 Normals[2][4] = {{Back, Back, Back, Back}, {Forward, Forward, Forward, Forward}};

        const auto edge = [cellSize](int cell) { return (float(cell) - 0.5f) * cellSize; };
        const float across = edge(quad.plane);
        const float u0 = edge(quad.u), u1 = edge(quad.u + quad.width);
        const float v0 = edge(quad.v), v1 = edge(quad.v + quad.height);
        positions[0] = Place(across, u0, v0);
        positions[1] = Place(across, u0, v1);
        positions[2] = Place(across, u1, v0);
        positions[3] = Place(across, u1, v1);
        std::memcpy(static_cast<void*>(normals), Normals[quad.facesForward], sizeof Normals[0]);
        colors[0] = colors[1] = colors[2] = colors[3] = color;
        const uint32_t* triangles = Triangles[quad.facesForward];
        const uint32_t first = firstVertex;
#pragma GCC unroll 6
        for (int i = 0; i < 6; ++i) indexes[i] = first + triangles[i];

        positions += 4, normals += 4, colors += 4, indexes += 6, firstVertex += 4;
    }
};

}  // namespace

void FaceSearch::Load(const CellGrid& grid) {
    _grid = &grid;
    const Int3 size = grid.size;
    for (int axis = 0; axis < 3; ++axis) {
        Slices& slices = _slices[axis];
        slices.rowWords = WordsFor(size[(axis + 1) % 3]);
        slices.sliceWords = slices.rowWords * size[(axis + 2) % 3];
        slices.words.assign(size_t(slices.sliceWords) * (size[axis] + 2), 0);
    }
    if (grid.cells.empty()) return;

    // The slices across z have their bits along x, as the cells lie in memory.
    Word* word = _slices[2].Row(0, 0);
    const Cell* const end = grid.cells.data() + grid.cells.size();
    for (const Cell* row = grid.cells.data(); row != end; row += size.x) {
        for (int x = 0; x < size.x; x += WordBits) *word++ = SolidBits(row + x, std::min(WordBits, size.x - x), end);
    }
    TurnSlices();
}

void FaceSearch::TurnSlices() {
    auto& [acrossX, acrossY, acrossZ] = _slices;
    const Int3 size = _grid->size;
    for (int z = 0; z < size.z; ++z)
        Transpose({acrossZ.Row(z, 0), acrossZ.rowWords, size.y}, {acrossX.Row(0, z), acrossX.sliceWords, size.x});
    for (int y = 0; y < size.y; ++y)
        Transpose({acrossZ.Row(0, y), acrossZ.sliceWords, size.z}, {acrossY.Row(y, 0), acrossY.rowWords, size.x});
}

void FaceSearch::SearchPlane(int axis, int plane, std::vector<Quad>& quads) const {
    SearchPlanes(axis, plane, plane, quads);
}

void FaceSearch::SearchAxis(int axis, std::vector<Quad>& quads) const {
    SearchPlanes(axis, 0, _grid->size[axis], quads);
}

void FaceSearch::SearchAll(std::vector<Quad>& quads) const {
    for (int axis = 0; axis < 3; ++axis) SearchAxis(axis, quads);
}

void FaceSearch::SearchPlanes(int axis, int first, int last, std::vector<Quad>& quads) const {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const Int3 size = _grid->size;
    const Int3 step(1, size.x, size.x * size.y);
    const Slices& slices = _slices[axis];
    const int sliceWords = slices.sliceWords;

    const int sideWords = sliceWords + slices.rowWords;
    std::vector<Word> faces(size_t(2 * sideWords));
    FacePlane p{.axis = uint16_t(axis),
                .width = size[u],
                .height = size[v],
                .rowWords = slices.rowWords,
                .cells = _grid->cells.data(),
                .stepAcross = step[axis],
                .stepU = step[u],
                .stepV = step[v],
                .faces = {faces.data(), faces.data() + sideWords}};

    for (int plane = first; plane <= last; ++plane) {
        const Word* before = slices.words.data() + plane * sliceWords;
        const Word* after = before + sliceWords;
        for (int i = 0; i < sliceWords; ++i) {
            p.faces[0][i] = after[i] & ~before[i];
            p.faces[1][i] = before[i] & ~after[i];
        }
        p.plane = uint16_t(plane);
        p.rowWords == 1 ? MergeFaces<true>(p, quads) : MergeFaces<false>(p, quads);
    }
}

void WriteQuads(std::span<const Quad> quads, std::span<const Color> palette, float cellSize, Mesh& mesh) {
    mesh.positions.resize(quads.size() * 4);
    mesh.normals.resize(quads.size() * 4);
    mesh.colors.resize(quads.size() * 4);
    mesh.indexes.resize(quads.size() * 6);

    QuadWriter writer{mesh.positions.data(), mesh.normals.data(), mesh.colors.data(), mesh.indexes.data()};
    for (const Quad& quad : quads) {
        const Color color = palette[quad.color];
        switch (quad.axis) {
            case 0: writer.Write<0>(quad, color, cellSize); break;
            case 1: writer.Write<1>(quad, color, cellSize); break;
            default: writer.Write<2>(quad, color, cellSize); break;
        }
    }
}

}  // namespace voxel
