#pragma once

#include <memory>
#include <span>

#include "game/voxel/cubrix/data/DestructionData.h"
#include "game/voxel/cubrix/data/VoxelData.h"

namespace engine {
struct Mesh;
}

// What a voxel object asks of its workers. Each is started with a copy of what it needs, polled once a frame, and then
// read; reading one early, starting it again or destroying it waits for it.

namespace Cubrix::Interfaces {

/// Turns a grid into a mesh in two jobs: one finds the faces, the other writes the vertices.
class IVoxMesher {
public:
    virtual ~IVoxMesher() = default;

    /// Starts the face search.
    virtual void Prepare(const VoxelData& data) = 0;
    virtual void StartBuildMesh() = 0;
    /// None for a grid without cells.
    virtual std::shared_ptr<const engine::Mesh> CompleteMeshBuilding() = 0;
    /// In place of the last two: writes the vertices on the calling thread.
    virtual std::shared_ptr<const engine::Mesh> CreateMeshInstantly() = 0;
    virtual bool IsGreedyJobFinished() const = 0;
    virtual bool IsMeshJobFinished() const = 0;
};

/// Finds the cells inside a shape.
class IDestructor {
public:
    virtual ~IDestructor() = default;

    /// The shape is given in cells.
    virtual void Prepare(const DestructionData& data) = 0;
    /// Their indexes in rising order, empty cells too. Good until the next `Prepare`.
    virtual const std::vector<int>& GetData() = 0;
    virtual bool isFinished() const = 0;
};

/// What has been cut out of a grid.
struct Fragments {
    std::vector<engine::Vec3> positions;  ///< The cell at which each begins.
    std::vector<VoxelData> pieces;        ///< One for each position, or none when they are single voxels.
};

/// Cuts the solid cells of a hit into loose pieces.
class IFragmenter {
public:
    virtual ~IFragmenter() = default;

    /// Call it before the cells are emptied. Settings of another fragmenter's kind are a fault.
    virtual void StartFragmenting(const VoxelData& data, std::span<const int> removedVoxels,
                                  const FragmenterSettings& fragmentData) = 0;
    virtual bool IsFinished() const = 0;
    virtual Fragments CreateFragments() = 0;
    virtual bool UseVoxelFragments() const = 0;
};

/// Tells the voxels that are held up from those that hang in the air.
class IVoxIsolation {
public:
    using Label = uint16_t;
    static constexpr Label Empty = 0, Kept = 1, FirstIsland = 2;

    virtual ~IVoxIsolation() = default;

    virtual void Begin(const VoxelData& data) = 0;
    virtual bool IsFinished() const = 0;
    /// One for each cell; islands are numbered in the order of their first cells. Good until the next `Begin`.
    virtual std::span<const Label> GetResults() = 0;
};

}  // namespace Cubrix::Interfaces

namespace Cubrix {
using Interfaces::Fragments, Interfaces::IDestructor, Interfaces::IFragmenter, Interfaces::IVoxIsolation,
    Interfaces::IVoxMesher;
using Label = IVoxIsolation::Label;
}  // namespace Cubrix
