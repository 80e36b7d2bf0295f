#include "engine/cutting/MeshCut.h"

#include "engine/core/Polygon.h"

namespace engine {
namespace {

/// Points nearer than this share of the mesh's size are the same point.
constexpr float WeldShare = 1e-5f;
constexpr uint32_t None = ~0u;
constexpr uint64_t NoEdge = ~uint64_t(0);

/// Empties every list of a mesh that is about to be written again, keeping their room.
void Empty(Mesh& mesh) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.indexes.clear();
    mesh.subMeshes.clear();
    mesh.boneWeights.clear();
    mesh.bindPoses.clear();
    mesh.blendShapes.clear();
    mesh.glow.clear();
}

}  // namespace

struct MeshSlicer::Lists {
    /// Where an edge goes through the plane, by its welded ends.
    struct Crossing {
        uint64_t edge = NoEdge;
        uint32_t rimPoint = 0;
    };
    /// A piece of the rim, the way round in which the lower half's face takes it.
    struct RimStep {
        uint32_t from, to;
        uint32_t order;  ///< Among the steps, so that the first found of several ways on is always the same.

        auto Key() const { return std::pair(from, order); }
    };

    std::vector<std::pair<float, uint32_t>> sorted;
    std::vector<uint32_t> welded;  ///< For each vertex, the one that stands for all in the same place.
    std::vector<float> heights;    ///< Of each vertex over the plane.
    std::vector<uint32_t> lowerCopies, upperCopies;  ///< Where each vertex of the whole has gone in each half.
    std::vector<Vec3> rim;
    std::vector<Crossing> crossings;  ///< An open table, twice as large as it needs.
    size_t crossingCount = 0;
    std::vector<RimStep> steps;
    std::vector<bool> stepTaken;
    std::vector<Contour> rims;  ///< Only the first `rimCount` are this cut's; the others keep their room.
    size_t rimCount = 0;
    std::vector<Vec2> flat;
    std::vector<uint32_t> lowerFace, upperFace;
    Triangulation triangulation;
};

namespace {

using Lists = MeshSlicer::Lists;

void Weld(const std::vector<Vec3>& positions, float tolerance, Lists& lists) {
    // Sorted along a skew line, on which the rows and rings of a model do not bunch up.
    constexpr Vec3 Skew{0.48f, 0.6f, 0.64f};
    auto [sorted, welded] = std::tie(lists.sorted, lists.welded);
    sorted.clear();
    for (uint32_t i = 0; i < positions.size(); ++i) sorted.emplace_back(glm::dot(positions[i], Skew), i);
    std::ranges::sort(sorted);

    welded.resize(positions.size());
    for (size_t i = 0; i < sorted.size(); ++i) {
        const auto [along, vertex] = sorted[i];
        welded[vertex] = vertex;
        for (size_t j = i; j-- > 0 && along - sorted[j].first <= tolerance;) {
            if (Distance(positions[vertex], positions[sorted[j].second]) > tolerance) continue;
            welded[vertex] = welded[sorted[j].second];
            break;
        }
    }
}

/// One half while it is being put together.
class Half {
public:
    Half(const Mesh& whole, Mesh& mesh, std::vector<uint32_t>& copies) : _whole(whole), _mesh(mesh), _copies(copies) {
        Empty(_mesh);
        _copies.assign(whole.positions.size(), None);
    }

    /// A vertex of the whole.
    uint32_t Keep(uint32_t vertex, Vec3 position) {
        if (_copies[vertex] != None) return _copies[vertex];
        const auto copy = [&](const auto& from, auto& to) {
            if (!from.empty()) to.push_back(from[vertex]);
        };
        copy(_whole.normals, _mesh.normals);
        copy(_whole.uvs, _mesh.uvs);
        copy(_whole.colors, _mesh.colors);
        copy(_whole.glow, _mesh.glow);
        return _copies[vertex] = Place(position);
    }

    /// A new vertex that looks like a mixture of two of the whole's.
    uint32_t Blend(uint32_t a, uint32_t b, float t, Vec3 position) {
        const auto mix = [&](const auto& from, auto& to) {
            if (!from.empty()) to.push_back(Lerp(from[a], from[b], t));
        };
        mix(_whole.normals, _mesh.normals);
        mix(_whole.uvs, _mesh.uvs);
        mix(_whole.colors, _mesh.colors);
        mix(_whole.glow, _mesh.glow);
        return Place(position);
    }

    /// White and unlit by itself, so that the cut face shows its material alone.
    uint32_t AddFaceVertex(Vec3 position, Vec3 normal, Vec2 uv) {
        if (!_whole.normals.empty()) _mesh.normals.push_back(normal);
        if (!_whole.uvs.empty()) _mesh.uvs.push_back(uv);
        if (!_whole.colors.empty()) _mesh.colors.emplace_back();
        if (!_whole.glow.empty()) _mesh.glow.push_back(0);
        return Place(position);
    }

    /// Leaves out one that has shrunk to a line, as happens where the plane runs through a vertex.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        const std::vector<Vec3>& at = _mesh.positions;
        if (at[a] != at[b] && at[b] != at[c] && at[c] != at[a]) _mesh.indexes.insert(_mesh.indexes.end(), {a, b, c});
    }

    void EndSubMesh() {
        const auto end = uint32_t(_mesh.indexes.size());
        _mesh.subMeshes.push_back({_subMeshStart, end - _subMeshStart});
        _subMeshStart = end;
    }

    void Finish() { engine::Finish(_mesh); }

private:
    uint32_t Place(Vec3 position) {
        _mesh.positions.push_back(position);
        return uint32_t(_mesh.positions.size() - 1);
    }

    const Mesh& _whole;
    Mesh& _mesh;
    std::vector<uint32_t>& _copies;
    uint32_t _subMeshStart = 0;
};

/// One cut. A vertex on the plane counts as above it, so every triangle is either whole or has exactly two cut edges.
/// Those are known by their welded ends, which lets the rim be followed without comparing any positions.
class Cut {
public:
    Cut(const Mesh& mesh, const Plane& plane, Lists& lists) : _mesh(mesh), _plane(plane), _lists(lists) {
        Bounds bounds{mesh.positions.front(), mesh.positions.front()};
        for (const Vec3& position : mesh.positions) bounds.Include(position);
        const float tolerance = WeldShare * Length(bounds.Size());
        Weld(mesh.positions, tolerance, lists);
        lists.heights.clear();
        for (uint32_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
            const float height = plane.SignedDistance(PositionOf(vertex));
            lists.heights.push_back(std::abs(height) <= tolerance ? 0 : height);
        }
    }

    bool Misses() const {
        const auto [lowest, highest] = std::ranges::minmax(_lists.heights);
        return lowest >= 0 || highest <= 0;
    }

    void Make(Mesh& lower, Mesh& upper) {
        _lower.emplace(_mesh, lower, _lists.lowerCopies);
        _upper.emplace(_mesh, upper, _lists.upperCopies);
        _lists.rim.clear();
        _lists.steps.clear();
        _lists.crossings.assign(std::max<size_t>(_lists.crossings.size(), 64), {});
        _lists.crossingCount = 0;
        for (int index = 0; index < _mesh.SubMeshCount(); ++index) {
            const auto [first, count] = _mesh.SubMeshAt(index);
            for (uint32_t i = first; i < first + count; i += 3)
                Divide({_mesh.indexes[i], _mesh.indexes[i + 1], _mesh.indexes[i + 2]});
            EndSubMesh();
        }
        AddFaces();
        EndSubMesh();
        _lower->Finish();
        _upper->Finish();
    }

private:
    /// Where an edge goes through the plane: a point of the rim, and a vertex of each half.
    struct Crossing {
        uint32_t rimPoint, inLower, inUpper;
    };

    Vec3 PositionOf(uint32_t vertex) const { return _mesh.positions[_lists.welded[vertex]]; }
    bool IsAbove(uint32_t vertex) const { return _lists.heights[vertex] >= 0; }
    Half& HalfOf(uint32_t vertex) { return IsAbove(vertex) ? *_upper : *_lower; }
    uint32_t Keep(uint32_t vertex) { return HalfOf(vertex).Keep(vertex, PositionOf(vertex)); }

    void EndSubMesh() {
        _lower->EndSubMesh();
        _upper->EndSubMesh();
    }

    /// The rim point of an edge, which is new the first time the edge is met.
    uint32_t RimPointOf(uint64_t edge, Vec3 position) {
        std::vector<Lists::Crossing>& table = _lists.crossings;
        if (2 * (_lists.crossingCount + 1) > table.size()) {
            std::vector<Lists::Crossing> old(table.size() * 2);
            old.swap(table);
            for (const Lists::Crossing& entry : old) {
                if (entry.edge != NoEdge) *Slot(entry.edge) = entry;
            }
        }
        Lists::Crossing* slot = Slot(edge);
        if (slot->edge == NoEdge) {
            *slot = {edge, uint32_t(_lists.rim.size())};
            ++_lists.crossingCount;
            _lists.rim.push_back(position);
        }
        return slot->rimPoint;
    }

    Lists::Crossing* Slot(uint64_t edge) {
        std::vector<Lists::Crossing>& table = _lists.crossings;
        const size_t mask = table.size() - 1;
        for (size_t at = (edge * 0x9E3779B97F4A7C15ull) >> 20;; ++at) {
            Lists::Crossing& slot = table[at & mask];
            if (slot.edge == edge || slot.edge == NoEdge) return &slot;
        }
    }

    Crossing Cross(uint32_t above, uint32_t below) {
        if (!IsAbove(above)) std::swap(above, below);
        const float t = _lists.heights[above] / (_lists.heights[above] - _lists.heights[below]);
        const Vec3 position = Lerp(PositionOf(above), PositionOf(below), t);
        const uint64_t edge = uint64_t(_lists.welded[above]) << 32 | _lists.welded[below];
        return {RimPointOf(edge, position), _lower->Blend(above, below, t, position),
                _upper->Blend(above, below, t, position)};
    }

    void Divide(std::array<uint32_t, 3> corners) {
        const auto& [a, b, c] = corners;
        if (IsAbove(a) == IsAbove(b) && IsAbove(b) == IsAbove(c))
            return HalfOf(a).AddTriangle(Keep(a), Keep(b), Keep(c));

        // Turned until `a` is the corner that is alone on its side.
        while (IsAbove(b) != IsAbove(c)) std::ranges::rotate(corners, corners.begin() + 1);
        const Crossing ab = Cross(a, b), ca = Cross(c, a);
        const auto withA = IsAbove(a) ? &Crossing::inUpper : &Crossing::inLower;
        const auto withB = IsAbove(a) ? &Crossing::inLower : &Crossing::inUpper;
        HalfOf(a).AddTriangle(Keep(a), ab.*withA, ca.*withA);
        HalfOf(b).AddTriangle(ab.*withB, Keep(b), Keep(c));
        HalfOf(b).AddTriangle(ab.*withB, Keep(c), ca.*withB);

        const auto order = uint32_t(_lists.steps.size());
        if (IsAbove(a)) {
            _lists.steps.push_back({ab.rimPoint, ca.rimPoint, order});
        } else {
            _lists.steps.push_back({ca.rimPoint, ab.rimPoint, order});
        }
    }

    /// The rims that close on themselves; an open sheet's does not. Where shells touch, several ways lead on from one
    /// point, and the first found is taken.
    void TraceRims() {
        auto [steps, taken] = std::tie(_lists.steps, _lists.stepTaken);
        // In place, as a stable sort would take a buffer.
        std::ranges::sort(steps, {}, &Lists::RimStep::Key);
        taken.assign(steps.size(), false);
        const auto firstFrom = [&](uint32_t point) {
            auto at = std::ranges::lower_bound(steps, point, {}, &Lists::RimStep::from);
            while (at != steps.end() && at->from == point && taken[size_t(at - steps.begin())]) ++at;
            return at != steps.end() && at->from == point ? size_t(at - steps.begin()) : steps.size();
        };
        _lists.rimCount = 0;
        for (size_t first = 0; first < steps.size(); ++first) {
            if (taken[first]) continue;
            if (_lists.rimCount == _lists.rims.size()) _lists.rims.emplace_back();
            Contour& rim = _lists.rims[_lists.rimCount];
            rim.clear();
            const uint32_t start = steps[first].from;
            for (size_t step = first; step < steps.size();) {
                const auto [from, to, order] = steps[step];
                taken[step] = true;
                if (_lists.rim[from] != _lists.rim[to]) rim.push_back(from);
                if (to == start) {
                    ++_lists.rimCount;
                    break;
                }
                step = firstFrom(to);
            }
        }
    }

    void AddFaces() {
        const Vec3 normal = _plane.normal;
        const Vec3 u = Normalized(glm::cross(normal, std::abs(normal.y) < 0.7f ? axis::Up : axis::Right));
        const Vec3 v = glm::cross(normal, u);
        auto [flat, lower, upper] = std::tie(_lists.flat, _lists.lowerFace, _lists.upperFace);
        flat.clear();
        lower.clear();
        upper.clear();
        for (const Vec3& point : _lists.rim) {
            const Vec2 uv = flat.emplace_back(glm::dot(point, u), glm::dot(point, v));
            lower.push_back(_lower->AddFaceVertex(point, normal, uv));
            upper.push_back(_upper->AddFaceVertex(point, -normal, uv));
        }
        TraceRims();
        Triangulate(flat, std::span(_lists.rims).first(_lists.rimCount), _lists.triangulation);
        for (const auto& [a, b, c] : _lists.triangulation.triangles) {
            _lower->AddTriangle(lower[a], lower[b], lower[c]);
            _upper->AddTriangle(upper[a], upper[c], upper[b]);
        }
    }

    const Mesh& _mesh;
    const Plane& _plane;
    Lists& _lists;
    std::optional<Half> _lower, _upper;
};

}  // namespace

MeshSlicer::MeshSlicer() : _lists(std::make_unique<Lists>()) {}
MeshSlicer::~MeshSlicer() = default;

bool MeshSlicer::Cut(const Mesh& mesh, const Plane& plane, Mesh& lower, Mesh& upper) {
    if (mesh.indexes.empty()) return false;
    engine::Cut cut(mesh, plane, *_lists);
    if (cut.Misses()) return false;
    cut.Make(lower, upper);
    return true;
}

std::optional<MeshHalves> CutMesh(const Mesh& mesh, const Plane& plane) {
    MeshSlicer slicer;
    Mesh lower, upper;
    if (!slicer.Cut(mesh, plane, lower, upper)) return std::nullopt;
    return MeshHalves{std::make_shared<const Mesh>(std::move(lower)), std::make_shared<const Mesh>(std::move(upper))};
}

}  // namespace engine
