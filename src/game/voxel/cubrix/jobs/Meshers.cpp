#include "game/voxel/cubrix/jobs/Meshers.h"

#include <utility>

#include "engine/render/meshes/Mesh.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace engine;

namespace Cubrix::Jobs::Mesher {

using Cell = voxel::CellGrid::Cell;

void ToCells(std::span<const Voxel> voxels, std::span<Cell> cells) {
    static_assert(sizeof(Voxel) == 3);
    const size_t count = voxels.size();
    size_t at = 0;
#ifdef __SSE2__
    // Read a byte at a time, as the compiler does with a voxel, this copy took twice as long as the face search. So
    // four voxels come in one load, and each is shifted into a lane of its own.
    const auto* const bytes = reinterpret_cast<const uint8_t*>(voxels.data());
    const auto fourCells = [bytes](size_t first) {
        const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + first * sizeof(Voxel)));
        // Lane k takes bytes 3k and 3k + 1: the colour and whether it is solid.
        const __m128i lanes =
            _mm_or_si128(_mm_or_si128(_mm_and_si128(loaded, _mm_setr_epi32(0xffff, 0, 0, 0)),
                                      _mm_and_si128(_mm_slli_si128(loaded, 1), _mm_setr_epi32(0, 0xffff, 0, 0))),
                         _mm_or_si128(_mm_and_si128(_mm_slli_si128(loaded, 2), _mm_setr_epi32(0, 0, 0xffff, 0)),
                                      _mm_and_si128(_mm_slli_si128(loaded, 3), _mm_setr_epi32(0, 0, 0, 0xffff))));
        const __m128i empty = _mm_cmpeq_epi32(_mm_srli_epi32(lanes, 8), _mm_setzero_si128());
        const __m128i color = _mm_and_si128(lanes, _mm_set1_epi32(0xff));
        return _mm_andnot_si128(empty, _mm_add_epi32(color, _mm_set1_epi32(1)));
    };
    // Each load takes 16 bytes, a voxel and a third more than the four it uses.
    for (; at + 10 <= count; at += 8) {
        const __m128i eight = _mm_packs_epi32(fourCells(at), fourCells(at + 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells.data() + at), eight);
    }
#endif
    for (; at < count; ++at) cells[at] = Cell((voxels[at].color + 1) * !!voxels[at].active);
}

void MesherBase::Prepare(const VoxelData& data) {
    CompleteSearch();
    _meshJob.CompleteHere();
    _isEmpty = data.length == Int3(0);
    for (auto& quads : _quads) quads.clear();
    if (_isEmpty) return;

    _palette = data.palette;
    _grid.size = data.length;
    _grid.cells.resize(data.voxels.size());
    ToCells(data.voxels, _grid.cells);
    PrepareMesher();
}

bool MesherBase::IsGreedyJobFinished() const {
    return std::ranges::all_of(_searchJobs, &Job::IsDone);
}

void MesherBase::StartBuildMesh() {
    CompleteSearch();
    _meshJob.CompleteHere();
    _meshJob = Job::Start([this] { BuildMesh(); });
}

MeshPtr MesherBase::CompleteMeshBuilding() {
    _meshJob.CompleteHere();
    return std::exchange(_mesh, nullptr);
}

MeshPtr MesherBase::CreateMeshInstantly() {
    CompleteSearch();
    _meshJob.CompleteHere();
    BuildMesh();
    return std::exchange(_mesh, nullptr);
}

void MesherBase::CompleteSearch() const {
    // Whatever no worker has started yet is quicker done here than waited for.
    _loadJob.CompleteHere();
    for (const Job& job : _searchJobs) job.CompleteHere();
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
    voxel::MeasureQuads(all, _voxelSize, mesh);
    mesh.wideIndexes = mesh.VertexCount() >= WideIndexesFrom;
    const auto keep = [spare = _spare](Mesh&& done) {
        const std::scoped_lock lock(spare->mutex);
        spare->mesh = std::move(done);
    };
    _mesh = _isEmpty ? nullptr : ShareMeasured(std::move(mesh), keep);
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
