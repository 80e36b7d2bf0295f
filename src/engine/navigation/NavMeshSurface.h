#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Transient.h"
#include "engine/scene/Component.h"

namespace engine {

struct NavMeshData;

/// Where a surface takes its ground from.
enum class NavCollect {
    Children,    ///< Its own object and everything under it.
    Everything,  ///< Every running scene, as when the surface lives in one scene and the ground in another.
};

/// A walk over the ground, as the corners where it turns.
struct NavPath {
    std::vector<Vec3>
        corners;  ///< From the start's nearest ground to the end's, or to the nearest that can be reached.
    bool reachesEnd = false;
};

/// The ground that agents walk on: built from the solid colliders (and, if asked, the meshes) on the layers of
/// `layerMask`, but for those of agents, with every enabled `NavMeshObstacle` carved out and a margin of `agentRadius`
/// (up to a cell more) kept from edges and obstacles. A build reads the scene as it is then; nothing is watched, so
/// whoever moves the ground or an obstacle asks for a rebuild. Builds run on the main thread at the start of the frame
/// after the asking, one for all the asks of a frame; agents see the new ground from then on.
class NavMeshSurface : public Component {
public:
    NavCollect collect = NavCollect::Children;
    LayerMask layerMask = AllLayers;
    bool useMeshes = false;  ///< Also the meshes of enabled renderers.
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;  ///< What an agent climbs without a slope.
    float maxSlope = 45;      ///< Degrees.
    float cellSize = 0.25f;   ///< Across, in metres: finer carves closer, and costs more.

    /// Asks for a rebuild. Asks within one frame make one build.
    void BuildNavMesh();
    /// Builds now, for a test or a benchmark that times it.
    void BuildNow();

    bool IsBuilt() const { return bool(_data); }
    /// Asked to rebuild and not yet rebuilt.
    bool IsRebuildAsked() const { return _asked; }
    /// How many builds it has run, so that a test can see asks being gathered.
    int BuildCount() const { return _builds; }
    /// Counted up by every build, so that an agent knows to find its way again.
    uint64_t Revision() const { return _revision; }

    /// The nearest point of the ground within `reach` metres across and twice that up and down.
    std::optional<Vec3> NearestPoint(Vec3 point, float reach = 1) const;
    /// The shortest walk from the ground nearest `from` to that nearest `to`. No corners when either has none near.
    NavPath FindPath(Vec3 from, Vec3 to) const;

    /// The first built surface with ground near that point.
    static Ref<NavMeshSurface> Under(Vec3 point, float reach = 1);
    /// The nearest point of any built surface no further than `radius` from `point`, in any direction. None when no
    /// surface is built, or none comes that near.
    static std::optional<Vec3> SamplePosition(Vec3 point, float radius);

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    Transient<std::shared_ptr<const NavMeshData>> _data;
    Transient<int> _builds;
    Transient<uint64_t> _revision;
    Transient<bool> _asked;
};

/// Keeps walkers out of a box along its object's axes while it is enabled, and `agentRadius` further.
class NavMeshObstacle : public Component {
public:
    Vec3 center;
    Vec3 size{1};  ///< In the object's own space, so its scale applies.
};

}  // namespace engine
