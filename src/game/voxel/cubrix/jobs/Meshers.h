#pragma once

#include <mutex>
#include <span>

#include "engine/jobs/Job.h"
#include "engine/render/meshes/Mesh.h"
#include "game/voxel/cubrix/jobs/Interfaces.h"
#include "game/voxel/meshing/FaceSearch.h"

namespace Cubrix::Jobs::Mesher {

/// Gives each voxel its cell for the face search: empty, or one more than its colour. `cells` must be as long.
void ToCells(std::span<const Voxel> voxels, std::span<voxel::CellGrid::Cell> cells);

/// All of a mesher but the way in which its face search is shared out among workers.
class MesherBase : public IVoxMesher {
public:
    static constexpr int WideIndexesFrom = 65000;  ///< Vertices.

    explicit MesherBase(float voxelSize) : _voxelSize(voxelSize) {}
    MesherBase(const MesherBase&) = delete;

    void Prepare(const VoxelData& data) final;
    void StartBuildMesh() final;
    std::shared_ptr<const engine::Mesh> CompleteMeshBuilding() final;
    std::shared_ptr<const engine::Mesh> CreateMeshInstantly() final;
    bool IsGreedyJobFinished() const final;
    bool IsMeshJobFinished() const final { return _meshJob.IsDone(); }

protected:
    /// Starts the jobs that fill `_quads` from `_grid`.
    virtual void PrepareMesher() = 0;

    voxel::CellGrid _grid;
    voxel::FaceSearch _search;
    std::array<std::vector<voxel::Quad>, 3> _quads;  ///< One list for each job, to be joined in this order.

private:
    void CompleteSearch() const;
    void BuildMesh();

    /// The memory of the last mesh that nobody uses any more, for the next one to be written into. A mesh can outlive
    /// its mesher, and is let go on any thread.
    struct Spare {
        std::mutex mutex;
        engine::Mesh mesh;
    };

    float _voxelSize;
    bool _isEmpty = false;
    std::vector<engine::Color> _palette;
    std::shared_ptr<const engine::Mesh> _mesh;
    std::shared_ptr<Spare> _spare = std::make_shared<Spare>();
    // The jobs come last, so that they are waited for before what they work on goes.
    engine::Job _meshJob;

protected:
    engine::Job _loadJob;
    std::array<engine::Job, 3> _searchJobs;
};

/// Searches the three axes in turn, on one worker.
class GreedyMesher final : public MesherBase {
public:
    using MesherBase::MesherBase;

private:
    void PrepareMesher() override;
};

/// Searches each axis on a worker of its own.
class TripleGreedyMesher final : public MesherBase {
public:
    using MesherBase::MesherBase;

private:
    void PrepareMesher() override;
};

}  // namespace Cubrix::Jobs::Mesher
