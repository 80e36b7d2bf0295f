#pragma once

#include <atomic>

#include "engine/jobs/Job.h"
#include "engine/physics/CollisionMesh.h"
#include "game/voxel/meshing/FaceSearch.h"
#include "game/voxel/rubblex/data/VoxelData.h"

namespace Rubblex {

using MeshQuad = voxel::Quad;

// The ways to cut one face search into runs, and the runs into batches for the workers. All give the same mesh.

/// A run for each axis.
struct VoxelRenderJob {
    static constexpr int BatchSize = 1;
    static int RunCount(engine::Int3) { return 3; }
    static void Execute(const voxel::FaceSearch& search, engine::Int3 size, int axis, std::vector<MeshQuad>& quads);
};

/// A run for each plane between two slices.
struct VoxelRenderJobParallel {
    static constexpr int BatchSize = 64;
    static int RunCount(engine::Int3 size) { return size.x + size.y + size.z + 3; }
    static void Execute(const voxel::FaceSearch& search, engine::Int3 size, int plane, std::vector<MeshQuad>& quads);
};

/// One run for everything.
struct VoxelRenderJobSafe {
    static constexpr int BatchSize = 1;
    static int RunCount(engine::Int3) { return 1; }
    static void Execute(const voxel::FaceSearch& search, engine::Int3 size, int run, std::vector<MeshQuad>& quads);
};

/// What a build is to deliver.
struct MeshOrder {
    enum class Collider { None, Concave, Convex };

    bool use32BitInt = false;  ///< A mesh that outgrows 16-bit indexes gets 32 in any case.
    Collider collider = Collider::None;
};

/// What it delivers. An empty grid gives a mesh without vertices, and an error gives none.
struct BuiltMesh {
    engine::MeshPtr mesh;
    engine::CollisionMeshPtr collision;
};

/// One build of a mesh, from its own copy of a grid: start it, ask now and then, take the result. Destroying it waits.
class VoxelMeshBuilder {
public:
    explicit VoxelMeshBuilder(MeshOrder order = {}) : _order(order) {}
    VoxelMeshBuilder(const VoxelMeshBuilder&) = delete;

    /// The same on this thread, for a grid so small that handing it to a worker would take longer.
    static BuiltMesh BuildNow(VoxelData data, MeshOrder order);

    bool IsCompleted() const;
    /// Waits, unless `IsCompleted` has said that there is no need. An error goes to the log.
    BuiltMesh GetVoxelObject();
    /// Waits, and lets go of all memory.
    void Dispose();

protected:
    using Run = void (*)(const voxel::FaceSearch&, engine::Int3, int, std::vector<MeshQuad>&);

    template <class RenderJob>
    void Start(const VoxelData& data, bool parallel) {
        const int runs = RenderJob::RunCount(data.Size);
        Start(data, &RenderJob::Execute, runs, parallel ? RenderJob::BatchSize : runs);
    }

private:
    /// All that the workers touch.
    struct Work {
        VoxelData data;
        voxel::CellGrid blocks;
        std::vector<engine::Color> palette;
        voxel::FaceSearch search;
        bool isLoaded = false;
        std::vector<std::vector<MeshQuad>> quads;  ///< Each batch grows a list of its own, so the order is fixed.
        std::atomic<int> batchesLeft = 0;          ///< The last to finish makes the mesh.
        BuiltMesh result;

        void CullVoxels();
        void BuildMesh(MeshOrder order);
    };

    void Start(const VoxelData& data, Run run, int runCount, int batchSize);

    MeshOrder _order;
    std::unique_ptr<Work> _work;
    std::vector<engine::Job> _jobs;  ///< After the work, so that they are waited for before that goes.
};

/// Builds axis by axis; `parallel` shares the three among the workers.
class MeshBuilder final : public VoxelMeshBuilder {
public:
    using VoxelMeshBuilder::VoxelMeshBuilder;
    void StartMeshDrawing(const VoxelData& data, bool parallel) { Start<VoxelRenderJob>(data, parallel); }
};

/// Builds plane by plane; `parallel` lets many workers share a large model.
class MeshBuilderParallel final : public VoxelMeshBuilder {
public:
    using VoxelMeshBuilder::VoxelMeshBuilder;
    void StartMeshDrawing(const VoxelData& data, bool parallel) { Start<VoxelRenderJobParallel>(data, parallel); }
};

/// Builds in one go on one worker.
class MeshBuilderSafe final : public VoxelMeshBuilder {
public:
    using VoxelMeshBuilder::VoxelMeshBuilder;
    void StartMeshDrawing(const VoxelData& data) { Start<VoxelRenderJobSafe>(data, false); }
};

}  // namespace Rubblex
