#include "game/voxel/cubrix/jobs/Meshers.h"

#include <utility>

#include "engine/render/meshes/Mesh.h"

using namespace engine;

namespace Cubrix::Jobs::Mesher {

void MesherBase::Prepare(const VoxelData& data) {
    CompleteSearch();
    _meshJob.Complete();
    _isEmpty = data.length == Int3(0);
    for (auto& quads : _quads) quads.clear();
    if (_isEmpty) return;

    _palette = data.palette;
    _grid.size = data.length;
    _grid.cells.resize(data.voxels.size());
    std::ranges::transform(data.voxels, _grid.cells.begin(),
                           [](const Voxel& cell) { return voxel::CellGrid::Cell((cell.color + 1) * !!cell.active); });
    PrepareMesher();
}

bool MesherBase::IsGreedyJobFinished() const {
    return std::ranges::all_of(_searchJobs, &Job::IsDone);
}

void MesherBase::StartBuildMesh() {
    CompleteSearch();
    _meshJob.Complete();
    _meshJob = Job::Start([this] { BuildMesh(); });
}

MeshPtr MesherBase::CompleteMeshBuilding() {
    _meshJob.Complete();
    return std::exchange(_mesh, nullptr);
}

MeshPtr MesherBase::CreateMeshInstantly() {
    CompleteSearch();
    _meshJob.Complete();
    BuildMesh();
    return std::exchange(_mesh, nullptr);
}

void MesherBase::CompleteSearch() const {
    _loadJob.Complete();
    for (const Job& job : _searchJobs) job.Complete();
}

void MesherBase::BuildMesh() {
    auto& [all, second, third] = _quads;
    for (std::vector<voxel::Quad>* more : {&second, &third}) {
        all.insert(all.end(), more->begin(), more->end());
        more->clear();
    }
    Mesh mesh;
    {
        // Only the lists that the quads fill are taken over; all else starts afresh.
        const std::scoped_lock lock(_spare->mutex);
        Mesh& spare = _spare->mesh;
        mesh.positions = std::exchange(spare.positions, {});
        mesh.normals = std::exchange(spare.normals, {});
        mesh.colors = std::exchange(spare.colors, {});
        mesh.indexes = std::exchange(spare.indexes, {});
    }
    voxel::WriteQuads(all, _palette, _voxelSize, mesh);
    mesh.wideIndexes = mesh.VertexCount() >= WideIndexesFrom;
    const auto keep = [spare = _spare](Mesh&& done) {
        const std::scoped_lock lock(spare->mutex);
        spare->mesh = std::move(done);
    };
    _mesh = _isEmpty ? nullptr : Share(std::move(mesh), keep);
}

// The jobs below name only members of the base, which is still there while it waits for them.

void GreedyMesher::PrepareMesher() {
    _searchJobs[0] = Job::Start([&search = _search, &grid = _grid, &quads = _quads[0]] {
        search.Load(grid);
        search.SearchAll(quads);
    });
}

void TripleGreedyMesher::PrepareMesher() {
    _loadJob = Job::Start([&search = _search, &grid = _grid] { search.Load(grid); });
    for (int axis = 0; axis < 3; ++axis) {
        _searchJobs[axis] =
            Job::Start([&search = _search, axis, &quads = _quads[axis]] { search.SearchAxis(axis, quads); }, _loadJob);
    }
}

}  // namespace Cubrix::Jobs::Mesher
