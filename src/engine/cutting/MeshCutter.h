#pragma once

#include "engine/render/surfaces/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// Marks the mesh on its object as one that a `MeshCutter` may cut.
class MeshTarget : public Component {
public:
    MaterialPtr cutFace;
};

/// The plane of a cut, in the world.
struct CutInfo {
    Vec3 point, normal;
};

/// The two pieces that have taken a target's place, the lower first. Each is a copy of its object with half the mesh.
struct CutPieces {
    List<Ref<SceneObject>> objects;
    List<Ref<MeshTarget>> targets;

    /// Opens a gap of `distance` between them.
    void MoveApart(const CutInfo& cut, float distance) const;
};

/// The base of components that cut marked meshes. The cutting is done on a worker.
class MeshCutter : public Component {
public:
    using Completion = Function<void(const CutInfo&, const CutPieces&)>;

    float separation = 0.1f;  ///< The gap to leave between the pieces.

protected:
    /// Replaces the target by its pieces in a later frame, and then calls `onCreated`. Nothing happens if the plane
    /// misses, or if the target has been switched off or cut by another meanwhile.
    void StartCut(MeshTarget& target, Vec3 point, Vec3 normal, Completion onCreated);

private:
    static Sequence CutOnWorker(Ref<MeshTarget> target, CutInfo cut, Completion onCreated);
};

}  // namespace engine
