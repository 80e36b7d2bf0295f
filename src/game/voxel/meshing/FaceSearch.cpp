#include "game/voxel/meshing/FaceSearch.h"

#include <bit>
#include <cmath>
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
#ifdef __SSE2__
    // Two rows at a time. The halves of the last step lie side by side, so those are first paired up across registers.
    auto* const pairs = reinterpret_cast<__m128i*>(block.data());
    const __m128i low = _mm_set1_epi64x(int64_t(LowHalves));
    const auto swap = [low](__m128i& a, __m128i& b) {
        const __m128i difference = _mm_and_si128(_mm_xor_si128(_mm_srli_epi64(a, Half), b), low);
        a = _mm_xor_si128(a, _mm_slli_epi64(difference, Half));
        b = _mm_xor_si128(b, difference);
    };
    if constexpr (Half > 1) {
        for (int top = 0; top < WordBits / 2; top += Half) {
            for (int pair = 0; pair < Half / 2; ++pair) swap(pairs[top + pair], pairs[top + pair + Half / 2]);
        }
        Transpose<Half / 2>(block);
    } else {
        for (int pair = 0; pair < WordBits / 2; pair += 2) {
            __m128i even = _mm_unpacklo_epi64(pairs[pair], pairs[pair + 1]);
            __m128i odd = _mm_unpackhi_epi64(pairs[pair], pairs[pair + 1]);
            swap(even, odd);
            pairs[pair] = _mm_unpacklo_epi64(even, odd);
            pairs[pair + 1] = _mm_unpackhi_epi64(even, odd);
        }
    }
#else
    for (int top = 0; top < WordBits; top += 2 * Half) {
        for (int row = 0; row < Half; ++row) {
            const Word difference = (block[top + row] >> Half ^ block[top + row + Half]) & LowHalves;
            block[top + row] ^= difference << Half;
            block[top + row + Half] ^= difference;
        }
    }
    if constexpr (Half > 1) Transpose<Half / 2>(block);
#endif
}

/// Rows of bits that lie `stride` words apart.
template <class Words>
struct BitRows {
    Words* words;
    int stride;
    int count;
};

/// Bit i of row j becomes bit j of row i.
void Transpose(BitRows<const Word> from, BitRows<Word> to) {
    for (int top = 0; top < from.count; top += WordBits) {
        for (int left = 0; left < to.count; left += WordBits) {
            alignas(16) Block block;
            const int rows = std::min(WordBits, from.count - top);
            Word any = 0;
            for (int row = 0; row < rows; ++row)
                any |= block[row] = from.words[(top + row) * from.stride + left / WordBits];
            std::fill(block.begin() + rows, block.end(), 0);
            if (any) Transpose(block);
            for (int row = 0; row < std::min(WordBits, to.count - left); ++row)
                to.words[(left + row) * to.stride + top / WordBits] = block[row];
        }
    }
}

/// How many bits of a row are set from `first` on. Nearly all grids are `Narrow`, with rows of one word.
template <bool Narrow>
unsigned SetFrom(const Word* row, unsigned first, unsigned rowWords) {
    if constexpr (Narrow) return unsigned(std::countr_one(*row >> first));
    unsigned count = 0;
    for (unsigned next = first; next / WordBits < rowWords;) {
        const unsigned bit = next % WordBits;
        const auto more = unsigned(std::countr_one(row[next / WordBits] >> bit));
        next += more, count += more;
        if (bit + more < WordBits) break;
    }
    return count;
}

/// The bits of a quad's stretch in each of its rows, worked out once for all of them. Nearly all lie in one word.
template <bool Narrow>
struct Stretch {
    unsigned firstWord, lastWord;
    Word firstBits, lastBits;  ///< Those in the first and in the last word; the words between are whole.

    Stretch(unsigned first, unsigned length) {
        const unsigned last = first + length - 1;
        firstWord = Narrow ? 0 : first / WordBits;
        lastWord = Narrow ? 0 : last / WordBits;
        firstBits = AllBits << first % WordBits;
        lastBits = AllBits >> (WordBits - 1 - last % WordBits);
        if (firstWord == lastWord) firstBits &= lastBits;
    }

    bool IsSetIn(const Word* row) const {
        Word missing = firstBits & ~row[firstWord];
        if (Narrow || firstWord == lastWord) return !missing;
        for (unsigned word = firstWord + 1; word < lastWord; ++word) missing |= ~row[word];
        return !(missing | (lastBits & ~row[lastWord]));
    }

    void ClearIn(Word* row) const {
        row[firstWord] &= ~firstBits;
        if (Narrow || firstWord == lastWord) return;
        std::fill(row + firstWord + 1, row + lastWord, 0);
        row[lastWord] &= ~lastBits;
    }
};

/// The faces of one plane that are not yet part of a quad, and the way to the cells that they belong to.
struct FacePlane {
    uint16_t axis, plane;
    int height, rowWords;
    const Cell* cells;
    ptrdiff_t stepAcross, stepU, stepV;
    Word* faces[2];  ///< Those looking back and forward. Each ends in an empty row, which stops a growing quad.
};

/// Whether a row of either list has a bit set past its first word.
inline Word AnyIn(const Word* back, const Word* forward, int at, int rowWords) {
    Word any = 0;
    for (int word = 1; word < rowWords; ++word) any |= back[at + word] | forward[at + word];
    return any;
}

template <bool Narrow>
void MergeFaces(const FacePlane& p, std::vector<Quad>& quads) {
    const int rowWords = Narrow ? 1 : p.rowWords;
    const ptrdiff_t stepU = p.stepU, stepV = p.stepV;
    const Word* const lookingBack = p.faces[0];
    const Word* const lookingForward = p.faces[1];
    const int words = p.height * rowWords;
    for (int at = 0; at < words; at += rowWords) {
        // Most rows of most planes have no faces at all, and are passed over here at the least cost.
        while (at < words && !(lookingBack[at] | lookingForward[at] |
                               (Narrow ? 0 : AnyIn(lookingBack, lookingForward, at, rowWords))))
            at += rowWords;
        if (at == words) break;
        const int v = at / rowWords;
        Word* const rows[2] = {p.faces[0] + at, p.faces[1] + at};
        // A face looking back belongs to the cell after the plane, and one looking forward to the cell before it.
        const Cell* const lines[2] = {p.cells + p.plane * p.stepAcross + v * stepV,
                                      p.cells + (p.plane - 1) * p.stepAcross + v * stepV};
        for (int word = 0; word < rowWords; ++word) {
            while (const Word waiting = rows[0][word] | rows[1][word]) {
                const int bit = std::countr_zero(waiting);
                const int forward = int(rows[1][word] >> bit & 1);
                Word* row = rows[forward];
                const auto first = unsigned(word * WordBits + bit);
                const Cell* const cells = lines[forward] + first * stepU;
                const Cell color = *cells;

                const unsigned room = SetFrom<Narrow>(row, first, unsigned(rowWords));
                unsigned length = 1;
                while (length < room && cells[length * stepU] == color) ++length;

                const Stretch<Narrow> stretch(first, length);
                const auto hasColor = [&](const Cell* line) {
                    for (unsigned i = 0; i < length; ++i) {
                        if (line[i * stepU] != color) return false;
                    }
                    return true;
                };
                int height = 0;
                do {
                    stretch.ClearIn(row);
                    row += rowWords;
                    ++height;
                } while (stretch.IsSetIn(row) && hasColor(cells + height * stepV));

                quads.emplace_back(p.plane, first, v, length, height, color - 1, p.axis, forward);
            }
        }
    }
}

/// A point of a plane across `Axis`, from where it lies along the axis, along u and along v.
template <int Axis>
constexpr Vec3 Place(float across, float u, float v) {
    return Axis == 0 ? Vec3(across, u, v) : Axis == 1 ? Vec3(v, across, u) : Vec3(u, v, across);
}

/// Where the side of a cell that comes before it lies, cells being centred on their coordinates.
float EdgeBefore(int cell, float cellSize) {
    return (float(cell) - 0.5f) * cellSize;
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
        static constexpr Vec3 Back = Place<Axis>(-1, 0, 0), Forward = Place<Axis>(1, 0, 0);
        static constexpr Vec3 Normals[2][4] = {{Back, Back, Back, Back}, {Forward, Forward, Forward, Forward}};

        const auto edge = [cellSize](int cell) { return EdgeBefore(cell, cellSize); };
        const float across = edge(quad.plane);
        const float u0 = edge(quad.u), u1 = edge(quad.u + quad.width);
        const float v0 = edge(quad.v), v1 = edge(quad.v + quad.height);
#ifdef __SSE2__
        // Whole registers take half the stores, and the stores are most of what writing a quad costs.
        float* const floats = &positions[0].x;
        const float a = across;
        if constexpr (Axis == 0) {
            _mm_storeu_ps(floats, _mm_setr_ps(a, u0, v0, a));
            _mm_storeu_ps(floats + 4, _mm_setr_ps(u0, v1, a, u1));
            _mm_storeu_ps(floats + 8, _mm_setr_ps(v0, a, u1, v1));
        } else if constexpr (Axis == 1) {
            _mm_storeu_ps(floats, _mm_setr_ps(v0, a, u0, v1));
            _mm_storeu_ps(floats + 4, _mm_setr_ps(a, u0, v0, a));
            _mm_storeu_ps(floats + 8, _mm_setr_ps(u1, v1, a, u1));
        } else {
            _mm_storeu_ps(floats, _mm_setr_ps(u0, v0, a, u0));
            _mm_storeu_ps(floats + 4, _mm_setr_ps(v1, a, u1, v0));
            _mm_storeu_ps(floats + 8, _mm_setr_ps(a, u1, v1, a));
        }
#else
        positions[0] = Place<Axis>(across, u0, v0);
        positions[1] = Place<Axis>(across, u0, v1);
        positions[2] = Place<Axis>(across, u1, v0);
        positions[3] = Place<Axis>(across, u1, v1);
#endif
        std::memcpy(static_cast<void*>(normals), Normals[quad.facesForward], sizeof Normals[0]);
        colors[0] = colors[1] = colors[2] = colors[3] = color;
        const uint32_t* triangles = Triangles[quad.facesForward];
#ifdef __SSE2__
        const __m128i first = _mm_set1_epi32(int(firstVertex));
        const auto* const from = reinterpret_cast<const __m128i*>(triangles);
        auto* const to = reinterpret_cast<__m128i*>(indexes);
        _mm_storeu_si128(to, _mm_add_epi32(first, _mm_loadu_si128(from)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(indexes + 4), _mm_add_epi32(first, _mm_loadl_epi64(from + 1)));
#else
        for (int i = 0; i < 6; ++i) indexes[i] = firstVertex + triangles[i];
#endif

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
        // Every word but those of the empty slices at the ends is written below.
        slices.words.resize(size_t(slices.sliceWords) * (size[axis] + 2));
        std::fill_n(slices.words.begin(), slices.sliceWords, 0);
        std::fill_n(slices.words.end() - slices.sliceWords, slices.sliceWords, 0);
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
                .height = size[v],
                .rowWords = slices.rowWords,
                .cells = _grid->cells.data(),
                .stepAcross = step[axis],
                .stepU = step[u],
                .stepV = step[v],
                .faces = {faces.data(), faces.data() + sideWords}};

    for (int plane = first; plane <= last; ++plane) {
        const Word* __restrict before = slices.words.data() + plane * sliceWords;
        const Word* __restrict after = before + sliceWords;
        Word* __restrict back = p.faces[0];
        Word* __restrict forward = p.faces[1];
        int i = 0;
#ifdef __SSE2__
        for (; i + 2 <= sliceWords; i += 2) {
            const __m128i wasSolid = _mm_loadu_si128(reinterpret_cast<const __m128i*>(before + i));
            const __m128i isSolid = _mm_loadu_si128(reinterpret_cast<const __m128i*>(after + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(back + i), _mm_andnot_si128(wasSolid, isSolid));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(forward + i), _mm_andnot_si128(isSolid, wasSolid));
        }
#endif
        for (; i < sliceWords; ++i) {
            back[i] = after[i] & ~before[i];
            forward[i] = before[i] & ~after[i];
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

void MeasureQuads(std::span<const Quad> quads, float cellSize, Mesh& mesh) {
    // The corners are worked out as the writer does, so that they come out the same to the last bit.
    Vec3 lowest{Infinity}, highest{-Infinity};
    float farthest = 0;
    const auto measure = [&]<int Axis>(const Quad& quad) {
        const auto edge = [cellSize](int cell) { return EdgeBefore(cell, cellSize); };
        const float across = edge(quad.plane);
        // Cells lie at 0 and above, so the last corner is the highest on every axis, and the farthest out.
        const Vec3 last = Place<Axis>(across, edge(quad.u + quad.width), edge(quad.v + quad.height));
        lowest = glm::min(lowest, Place<Axis>(across, edge(quad.u), edge(quad.v)));
        highest = glm::max(highest, last);
        farthest = std::max(farthest, glm::dot(last, last));
    };
    for (const Quad& quad : quads) {
        switch (quad.axis) {
            case 0: measure.operator()<0>(quad); break;
            case 1: measure.operator()<1>(quad); break;
            default: measure.operator()<2>(quad); break;
        }
    }
    mesh.bounds = quads.empty() ? Bounds{} : Bounds{lowest, highest};
    mesh.reach = std::sqrt(farthest);
}

}  // namespace voxel
