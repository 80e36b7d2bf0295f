#include "engine/cutting/MeshCut.h"

#include <map>

#include "engine/core/Polygon.h"

namespace engine {
namespace {

/// Points nearer than this share of the mesh's size are the same point.
constexpr float WeldShare = 1e-5f;
constexpr uint32_t None = ~0u;

/// For each vertex, the one that stands for all in the same place.
std::vector<uint32_t> Weld(const std::vector<Vec3>& positions, float tolerance) {
    // Sorted along a skew line, on which the rows and rings of a model do not bunch up.
    constexpr Vec3 Skew{0.48f, 0.6f, 0.64f};
    std::vector<std::pair<float, uint32_t>> sorted;
    sorted.reserve(positions.size());
    for (uint32_t i = 0; i < positions.size(); ++i) sorted.emplace_back(glm::dot(positions[i], Skew), i);
    std::ranges::sort(sorted);

    std::vector<uint32_t> welded(positions.size());
    for (size_t i = 0; i < sorted.size(); ++i) {
        const auto [along, vertex] = sorted[i];
        welded[vertex] = vertex;
        for (size_t j = i; j-- > 0 && along - sorted[j].first <= tolerance;) {
            if (Distance(positions[vertex], positions[sorted[j].second]) > tolerance) continue;
            welded[vertex] = welded[sorted[j].second];
            break;
        }
    }
    return welded;
}

/// One half while it is being put together.
class Half {
public:
    explicit Half(const Mesh& whole) : _whole(whole), _copies(whole.positions.size(), None) {}

    /// A vertex of the whole.
    uint32_t Keep(uint32_t vertex, Vec3 position) {
        if (_copies[vertex] == None) _copies[vertex] = Blend(vertex, vertex, 0, position);
        return _copies[vertex];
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

    MeshPtr Finish() { return Share(std::move(_mesh)); }

private:
    uint32_t Place(Vec3 position) {
        _mesh.positions.push_back(position);
        return uint32_t(_mesh.positions.size() - 1);
    }

    const Mesh& _whole;
    Mesh _mesh;
    std::vector<uint32_t> _copies;  ///< Where each vertex of the whole has gone.
    uint32_t _subMeshStart = 0;
};

/// One cut. A vertex on the plane counts as above it, so every triangle is either whole or has exactly two cut edges.
/// Those are known by their welded ends, which lets the rim be followed without comparing any positions.
class Cut {
public:
    Cut(const Mesh& mesh, const Plane& plane) : _mesh(mesh), _plane(plane), _lower(mesh), _upper(mesh) {
        Bounds bounds{mesh.positions.front(), mesh.positions.front()};
        for (const Vec3& position : mesh.positions) bounds.Include(position);
        const float tolerance = WeldShare * Length(bounds.Size());
        _welded = Weld(mesh.positions, tolerance);
        for (uint32_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
            const float height = plane.SignedDistance(PositionOf(vertex));
            _heights.push_back(std::abs(height) <= tolerance ? 0 : height);
        }
    }

    bool Misses() const {
        const auto [lowest, highest] = std::ranges::minmax(_heights);
        return lowest >= 0 || highest <= 0;
    }

    MeshHalves Make() {
        for (int index = 0; index < _mesh.SubMeshCount(); ++index) {
            const auto [first, count] = _mesh.SubMeshAt(index);
            for (uint32_t i = first; i < first + count; i += 3)
                Divide({_mesh.indexes[i], _mesh.indexes[i + 1], _mesh.indexes[i + 2]});
            EndSubMesh();
        }
        AddFaces();
        EndSubMesh();
        return {_lower.Finish(), _upper.Finish()};
    }

private:
    /// Where an edge goes through the plane: a point of the rim, and a vertex of each half.
    struct Crossing {
        uint32_t rimPoint, inLower, inUpper;
    };

    Vec3 PositionOf(uint32_t vertex) const { return _mesh.positions[_welded[vertex]]; }
    bool IsAbove(uint32_t vertex) const { return _heights[vertex] >= 0; }
    Half& HalfOf(uint32_t vertex) { return IsAbove(vertex) ? _upper : _lower; }
    uint32_t Keep(uint32_t vertex) { return HalfOf(vertex).Keep(vertex, PositionOf(vertex)); }

    void EndSubMesh() {
        _lower.EndSubMesh();
        _upper.EndSubMesh();
    }

    Crossing Cross(uint32_t above, uint32_t below) {
        if (!IsAbove(above)) std::swap(above, below);
        const float t = _heights[above] / (_heights[above] - _heights[below]);
        const Vec3 position = Lerp(PositionOf(above), PositionOf(below), t);
        const auto [entry, isNew] = _rimPointOfEdge.try_emplace({_welded[above], _welded[below]}, _rim.size());
        if (isNew) _rim.push_back(position);
        return {entry->second, _lower.Blend(above, below, t, position), _upper.Blend(above, below, t, position)};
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

        // The way round in which the lower half's face takes this piece of the rim.
        _nextOnRim.insert(IsAbove(a) ? std::pair(ab.rimPoint, ca.rimPoint) : std::pair(ca.rimPoint, ab.rimPoint));
    }

    /// The rims that close on themselves. An open sheet's does not.
    std::vector<Contour> TraceRims() {
        std::vector<Contour> rims;
        while (!_nextOnRim.empty()) {
            Contour rim;
            const uint32_t start = _nextOnRim.begin()->first;
            for (auto step = _nextOnRim.begin(); step != _nextOnRim.end();) {
                const auto [from, to] = *step;
                _nextOnRim.erase(step);
                if (_rim[from] != _rim[to]) rim.push_back(from);
                if (to == start) {
                    rims.push_back(std::move(rim));
                    break;
                }
                step = _nextOnRim.find(to);
            }
        }
        return rims;
    }

    void AddFaces() {
        const Vec3 normal = _plane.normal;
        const Vec3 u = Normalized(glm::cross(normal, std::abs(normal.y) < 0.7f ? axis::Up : axis::Right));
        const Vec3 v = glm::cross(normal, u);
        std::vector<Vec2> flat;
        std::vector<uint32_t> lower, upper;
        for (const Vec3& point : _rim) {
            const Vec2 uv = flat.emplace_back(glm::dot(point, u), glm::dot(point, v));
            lower.push_back(_lower.AddFaceVertex(point, normal, uv));
            upper.push_back(_upper.AddFaceVertex(point, -normal, uv));
        }
        for (const auto& [a, b, c] : Triangulate(flat, TraceRims())) {
            _lower.AddTriangle(lower[a], lower[b], lower[c]);
            _upper.AddTriangle(upper[a], upper[c], upper[b]);
        }
    }

    const Mesh& _mesh;
    const Plane& _plane;
    Half _lower, _upper;
    std::vector<uint32_t> _welded;
    std::vector<float> _heights;  ///< Of each vertex over the plane.
    std::vector<Vec3> _rim;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> _rimPointOfEdge;
    std::multimap<uint32_t, uint32_t> _nextOnRim;  ///< Several ways lead on from where shells touch.
};

}  // namespace

std::optional<MeshHalves> CutMesh(const Mesh& mesh, const Plane& plane) {
    if (mesh.indexes.empty()) return std::nullopt;
    Cut cut(mesh, plane);
    if (cut.Misses()) return std::nullopt;
    return cut.Make();
}

}  // namespace engine
