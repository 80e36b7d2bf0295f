/*
 * Turns the scene's colliders, and its drawn meshes if asked, into ground that agents can walk,
 * and answers searches on it. `BuildNow` gathers world triangles into a `Soup`, `Build` takes them
 * through Recast into one Detour mesh, and the result replaces `_data`. Raising `_revision` then
 * tells a walking `NavAgent` to plan again. Searches start in `Locate`, which snaps a point to a
 * polygon, and come back empty while there is no `_data`. Enabled surfaces are listed with
 * `Navigation`, and the static lookups go through that list.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// A built surface and the one query that walks it. Detour's query keeps its search in itself, so it serves only the
/// main thread.
struct NavMeshData {
    NavMeshData() = default;
    // A copy would free the same Detour objects a second time.
    NavMeshData(const NavMeshData&) = delete;
    ~NavMeshData() {
        // The query goes first because it points into the mesh. Either may still be null when
        // `Build` gives up halfway, which Detour's free calls accept.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
};

namespace {

constexpr int MaxSearchNodes = 4096;
// A longer way is cut off after its first 1024 polygons, so it ends short and `reachesEnd` comes
// out false.
constexpr int MaxPathPolygons = 1024;
constexpr int MaxCorners = 256;
// Six is the most that Detour takes for one polygon.
constexpr int VerticesPerPolygon = 6;
// Detour's default filter passes only polygons with at least one flag set, so a polygon whose
// flags are 0 is closed to every search here.
constexpr unsigned short Walkable = 1;

// Relies on x, y and z lying next to each other as floats. The pointer is good only as long as the
// point itself.
const float* Raw(const Vec3& point) {
    return &point.x;
}

/// Triangles in the world, as Recast takes them.
struct Soup {
    std::vector<float> vertices;
    std::vector<int> triangles;

    bool IsEmpty() const { return triangles.empty(); }
    // Returns the new vertex's index: the first point makes three floats, and 3 / 3 - 1 is 0.
    int Add(Vec3 point) {
        vertices.insert(vertices.end(), {point.x, point.y, point.z});
        return int(vertices.size() / 3 - 1);
    }
    /// Faces away from `inside`, whatever the order given.
    void AddFacingAway(Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
        // The sum less three times `inside` points from there to the triangle's centre, three
        // times too long, but only the sign counts. With `inside` at the origin, (0,1,0), (1,1,0),
        // (0,1,1) have the normal (0,-1,0) and give -3, so b and c swap and the face looks up.
        // Recast reads the slope from this normal, and a floor facing down would not be walkable.
        if (glm::dot(glm::cross(b - a, c - a), a + b + c - 3.0f * inside) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {Add(a), Add(b), Add(c)});
    }
    /// A box given by the world positions of its corners, numbered by the bits of x, y and z.
    void AddBox(const std::array<Vec3, 8>& corners) {
        Vec3 middle{};
        for (const Vec3& corner : corners) middle += corner / 8.0f;
        // Neighbours in a row differ in one bit, so each row runs around its face and the two
        // triangles below share a diagonal. Row {2, 3, 7, 6} has the y bit set throughout and is
        // the top.
        constexpr int Faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                     {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        for (const auto& face : Faces) {
            AddFacingAway(corners[face[0]], corners[face[1]], corners[face[2]], middle);
            AddFacingAway(corners[face[0]], corners[face[2]], corners[face[3]], middle);
        }
    }
    void AddMesh(const Mesh& mesh, const Mat4& matrix) {
        // Mesh indexes count from 0, but the soup may already hold points. After one box, which
        // adds 36, index 2 of the mesh becomes 38.
        const int first = int(vertices.size() / 3);
        for (const Vec3& position : mesh.positions) Add(TransformPoint(matrix, position));
        // A mirror turns every face inside out.
        const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
        // Leaves out an incomplete triangle at the end. Written as a sum, the test cannot wrap
        // below zero for an empty mesh.
        for (size_t i = 0; i + 2 < mesh.indexes.size(); i += 3) {
            const int a = first + int(mesh.indexes[i]), b = first + int(mesh.indexes[i + 1]),
                      c = first + int(mesh.indexes[i + 2]);
            triangles.insert(triangles.end(), {a, mirrored ? c : b, mirrored ? b : c});
        }
    }
};

// Each corner is transformed by itself, so a turned or scaled box keeps its true shape. Corner 5,
// binary 101, is high in x and z and low in y, as `AddBox` expects.
std::array<Vec3, 8> CornersOf(const SceneObject& object, Vec3 center, Vec3 size) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 signs(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        corners[i] = object.ToWorld(center + size * signs);
    }
    return corners;
}

std::array<Vec3, 8> CornersOf(const Bounds& bounds) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = {i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                      i & 4 ? bounds.max.z : bounds.min.z};
    return corners;
}

// The layer is a bit number in the mask: layer 3 passes a mask of 8, since 8 >> 3 is 1.
void Gather(Soup& soup, const SceneObject& object, const NavMeshSurface& surface) {
    // A walker's own body is no ground to walk on.
    if (!(surface.layerMask >> object.Layer() & 1) || object.Get<NavAgent>()) return;
    // Each enabled component counts for itself, so one object can add both a collider and a drawn
    // mesh. Boxes and meshes are tried before the general collider, whose upright world bounds
    // would swell a turned box.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsEnabled()) continue;
        if (const auto* box = component.As<BoxCollider>(); box && !box->isTrigger) {
            soup.AddBox(CornersOf(object, box->center, box->size));
        } else if (const auto* mesh = component.As<MeshCollider>(); mesh && !mesh->isTrigger && mesh->mesh) {
            soup.AddMesh(*mesh->mesh, object.Matrix());
        } else if (const auto* collider = component.As<Collider>(); collider && !collider->isTrigger) {
            soup.AddBox(CornersOf(collider->WorldBounds()));  // Balls and capsules stand as their boxes.
        } else if (const auto* renderer = component.As<MeshRenderer>();
                   renderer && surface.useMeshes && renderer->mesh) {
            soup.AddMesh(*renderer->mesh, object.Matrix());
        }
    }
}

/// The outline of a set of points seen from above, anticlockwise in x and z (Andrew's monotone chain).
std::vector<Vec3> OutlineFromAbove(std::array<Vec3, 8> points) {
    std::ranges::sort(points, [](Vec3 a, Vec3 b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
    // Positive for a left turn in x and z, 0 for points in line or on top of each other. Dropping
    // the zeros as well matters here, because an upright box has each top corner straight above a
    // bottom one; its eight points come down to four.
    const auto turn = [](Vec3 o, Vec3 a, Vec3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
    std::vector<Vec3> hull(2 * points.size());
    size_t count = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (count >= 2 && turn(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    // Comes back from the second last point, since the last already ends the first chain. `lower`
    // keeps this pass from removing points of that chain.
    for (size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && turn(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    // The way back ends on the starting point, which is already first in the list.
    hull.resize(count > 1 ? count - 1 : count);
    return hull;
}

void CarveObstacles(rcContext& context, rcCompactHeightfield& field, float stepHeight) {
    for (const Ref<NavMeshObstacle>& obstacle : FindAll<NavMeshObstacle>()) {
        if (!obstacle->IsEnabled()) continue;
        const std::array<Vec3, 8> corners = CornersOf(obstacle->Object(), obstacle->center, obstacle->size);
        float low = corners[0].y, high = corners[0].y;
        for (const Vec3& corner : corners) low = std::min(low, corner.y), high = std::max(high, corner.y);
        std::vector<float> outline;
        for (const Vec3& point : OutlineFromAbove(corners)) outline.insert(outline.end(), {point.x, point.y, point.z});
        if (outline.size() < 9) continue;  // Flattened to a line, it keeps nobody out.
        // Recast closes the cells whose floor lies between the two heights. Starting a step lower
        // catches the ground beneath an obstacle that hovers a little: from 0.3 to 2 with a step
        // of 0.4, floors from -0.1 up are closed, so ground at 0 is too. Floors above `high` stay
        // open.
        rcMarkConvexPolyArea(&context, outline.data(), int(outline.size() / 3), low - stepHeight, high, RC_NULL_AREA,
                             field);
    }
}

/// Recast's steps, from triangles to a surface that Detour can search. None when nothing can be walked.
std::shared_ptr<const NavMeshData> Build(const Soup& soup, const NavMeshSurface& surface) {
    if (soup.IsEmpty()) return nullptr;
    rcContext context(false);
    rcConfig config{};
    // The lower limit keeps the divisions below away from zero.
    config.cs = std::max(surface.cellSize, 0.01f);
    config.ch = config.cs / 5;  // Heights matter more than widths: an agent stands on them.
    config.walkableSlopeAngle = surface.maxSlope;
    // Headroom and radius round up and the climb rounds down, so that the grid never lets an agent
    // through where its real size would not go. With cells of 0.25 the height unit is 0.05: a
    // height of 1.83 takes 37 units, a step of 0.33 only 6, and a radius of 0.3 takes 2 cells.
    // Recast needs a height of at least 3.
    config.walkableHeight = std::max(3, CeilToInt(surface.agentHeight / config.ch));
    config.walkableClimb = FloorToInt(surface.stepHeight / config.ch);
    config.walkableRadius = CeilToInt(surface.agentRadius / config.cs);
    // Twelve metres expressed in cells, 48 of them at a cell size of 0.25.
    config.maxEdgeLen = int(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Counted in cells after the margin has been worn away. At a cell size of 0.25, 64 cells are 4
    // square metres, and a separate island smaller than that gets no ground.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = VerticesPerPolygon;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    const int vertexCount = int(soup.vertices.size() / 3), triangleCount = int(soup.triangles.size() / 3);
    // The grid spans all that was gathered, so a single far-off object makes it larger for the
    // whole surface.
    rcCalcBounds(soup.vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    // Recast's own objects, each freed by its own call.
    const auto owned = [](auto* object, auto free) {
        return std::unique_ptr<std::remove_pointer_t<decltype(object)>, decltype(free)>(object, free);
    };
    const auto heights = owned(rcAllocHeightfield(), rcFreeHeightField);
    const auto field = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = owned(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);

    // Triangles start as not walkable and only those flat enough are marked. The steep ones are
    // still rasterized, since they block the way.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, soup.vertices.data(), vertexCount,
                            soup.triangles.data(), triangleCount, areas.data());
    if (!rcCreateHeightfield(&context, *heights, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rcRasterizeTriangles(&context, soup.vertices.data(), vertexCount, soup.triangles.data(), areas.data(),
                              triangleCount, *heights, config.walkableClimb))
        return nullptr;
    // This filter can open low steps again, while the next two only close cells: at drops, and
    // where headroom is short. Run after them it could reopen what they had closed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heights);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *heights);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heights);
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heights, *field))
        return nullptr;
    // Carved before the margin is worn away, so that agents keep their radius from obstacles as from edges.
    CarveObstacles(context, *field, surface.stepHeight);
    // Each step needs what the one before produced, and the first failure ends the chain. Regions
    // grow along the distance field, so that is built after the erosion, from the area that is
    // left.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *field) || !rcBuildDistanceField(&context, *field) ||
        !rcBuildRegions(&context, *field, 0, config.minRegionArea, config.mergeRegionArea) ||
        !rcBuildContours(&context, *field, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *field, config.detailSampleDist, config.detailSampleMaxError,
                               *detail))
        return nullptr;
    // The steps may all succeed and still leave nothing, for instance when the ground is too steep
    // or too narrow.
    if (polygons->npolys == 0) return nullptr;
    // Recast allocates the flags but leaves it to the caller to fill them in.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? Walkable : 0;

    dtNavMeshCreateParams params{};
    // Only pointers into Recast's objects are set here, so these must live until
    // `dtCreateNavMeshData` has packed them into a block of its own.
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, unlike their namesakes in `config`, which are in cells.
    params.walkableHeight = surface.agentHeight;
    params.walkableRadius = surface.agentRadius;
    params.walkableClimb = surface.stepHeight;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // Without the tree, Detour would test every polygon for each nearest-point search.
    params.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) {
        Log::Warning("The navigation surface of {} has too many corners to be searched", surface.Object().Name());
        return nullptr;
    }

    auto data = std::make_shared<NavMeshData>();
    data->mesh = dtAllocNavMesh();
    // On success the mesh owns `bytes` and frees them with its tile. On failure they still belong
    // to this function.
    if (dtStatusFailed(data->mesh->init(bytes, size, DT_TILE_FREE_DATA))) {
        dtFree(bytes);
        return nullptr;
    }
    data->query = dtAllocNavMeshQuery();
    if (dtStatusFailed(data->query->init(data->mesh, MaxSearchNodes))) return nullptr;
    return data;
}

/// The polygon under a point, and the point moved onto it.
std::pair<dtPolyRef, Vec3> Locate(const NavMeshData& data, Vec3 point, float reach) {
    // Half sizes: a reach of 1 looks 1 metre to each side and 2 metres up and down.
    const Vec3 extents{reach, 2 * reach, reach};
    const dtQueryFilter filter;
    // Stays 0 when no polygon lies in the box, and that is how callers tell that nothing was
    // found.
    dtPolyRef polygon = 0;
    Vec3 nearest = point;
    data.query->findNearestPoly(Raw(point), Raw(extents), &filter, &polygon, &nearest.x);
    return {polygon, nearest};
}

}  // namespace

// Only puts the surface on the list of those to be built, once however often it is called.
// `BuildNow` touches neither the flag nor the list, so calling it directly does not withdraw the
// request.
void NavMeshSurface::BuildNavMesh() {
    if (!std::exchange(_asked.value, true)) Use<Navigation>().asked.push_back(this);
}

void NavMeshSurface::BuildNow() {
    Soup soup;
    const auto gather = [&](const SceneObject& object) { Gather(soup, object, *this); };
    // Either this object with what hangs below it, or every active root of the scenes.
    if (collect == NavCollect::Children) {
        if (Object().IsActive()) Object().ForTree(gather, Inactive::Skip);
    } else {
        for (const Ref<SceneObject>& root : Scenes::Roots()) {
            if (root->IsActive()) root->ForTree(gather, Inactive::Skip);
        }
    }
    // A build that finds nothing also replaces the old ground, so searches come back empty from
    // then on.
    _data = Build(soup, *this);
    ++_builds.value;
    // Raised even when the build failed, so that walking agents plan again and stop if their
    // ground is gone.
    ++_revision.value;
    if (!_data) Log::Warning("{} found no ground to walk on", Describe());
}

std::optional<Vec3> NavMeshSurface::NearestPoint(Vec3 point, float reach) const {
    if (!_data) return std::nullopt;
    const auto [polygon, nearest] = Locate(*_data, point, reach);
    return polygon ? std::optional(nearest) : std::nullopt;
}

NavPath NavMeshSurface::FindPath(Vec3 from, Vec3 to) const {
    if (!_data) return {};
    // Ground ends an agent's radius short of walls, so a point close to one lies off the mesh and
    // has to be snapped. A radius of 0.3 gives a reach of 1, a radius of 0.8 gives 1.6.
    const float reach = std::max(2 * agentRadius, 1.0f);
    const auto [start, startPoint] = Locate(*_data, from, reach);
    const auto [end, endPoint] = Locate(*_data, to, reach);
    // `NavAgent::Plan` takes a path without corners as a failure.
    if (!start || !end) return {};

    const dtQueryFilter filter;
    dtPolyRef polygons[MaxPathPolygons];
    int polygonCount = 0;
    // If the end cannot be reached, Detour returns the way to the polygon it found nearest to it.
    _data->query->findPath(start, end, Raw(startPoint), Raw(endPoint), &filter, polygons, &polygonCount,
                           MaxPathPolygons);
    if (polygonCount == 0) return {};
    NavPath path{.reachesEnd = polygons[polygonCount - 1] == end};
    // Short of the end, the walk goes to the nearest point of the last polygon it reaches.
    Vec3 last = endPoint;
    if (!path.reachesEnd) _data->query->closestPointOnPoly(polygons[polygonCount - 1], Raw(endPoint), &last.x, nullptr);

    // Detour writes plain floats, three to a corner, so `Vec3` must be exactly three floats with
    // no padding.
    Vec3 corners[MaxCorners];
    int cornerCount = 0;
    // Pulls the way tight through the polygons, leaving points only where it bends. The first
    // corner is `startPoint` itself, which `NavAgent::Plan` drops when the agent already stands
    // there.
    _data->query->findStraightPath(Raw(startPoint), Raw(last), polygons, polygonCount, &corners[0].x, nullptr, nullptr,
                                   &cornerCount, MaxCorners);
    path.corners.assign(corners, corners + cornerCount);
    return path;
}

Ref<NavMeshSurface> NavMeshSurface::Under(Vec3 point, float reach) {
    if (Navigation* navigation = TryUse<Navigation>()) {
        for (NavMeshSurface* surface : navigation->surfaces) {
            // The first surface in the list that has ground within reach wins, even if a later one
            // is nearer.
            if (surface->NearestPoint(point, reach)) return surface;
        }
    }
    return {};
}

std::optional<Vec3> NavMeshSurface::SamplePosition(Vec3 point, float radius) {
    std::optional<Vec3> nearest;
    const Navigation* navigation = TryUse<Navigation>();
    // Written this way round, the test turns away NaN as well as negative radii.
    if (!navigation || !(radius >= 0)) return nearest;
    for (const NavMeshSurface* surface : navigation->surfaces) {
        // The search box holds the ball of that radius; what lies in its corners is too far.
        const std::optional<Vec3> found = surface->NearestPoint(point, radius);
        // With a radius of 2 the box reaches 4 metres down, so ground 3 metres straight below is
        // found and then dropped here. Of two equally near points the earlier one stays.
        if (found && Distance(*found, point) <= radius &&
            (!nearest || Distance(*found, point) < Distance(*nearest, point)))
            nearest = found;
    }
    return nearest;
}

void NavMeshSurface::OnEnable() {
    // Enabling does not build. Until there is `_data`, the surface is listed but answers no
    // search.
    Use<Navigation>().surfaces.push_back(this);
}

void NavMeshSurface::OnDisable() {
    // The list holds plain pointers, so the surface must leave it. Its `_data` stays, and enabled
    // again it can be searched without a new build.
    std::erase(Use<Navigation>().surfaces, this);
}

}  // namespace engine
