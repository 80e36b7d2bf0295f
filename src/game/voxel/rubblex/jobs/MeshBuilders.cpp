/*
 * Turns a copy of a grid into a mesh and, if ordered, a collision shape, either at once on the
 * calling thread or through jobs. CullVoxels numbers the colours and loads the face search, the
 * batches then collect quads, and the last batch to finish joins them in BuildMesh. The jobs refer
 * to one shared Work, so Dispose clears them before it lets the work go. A caller starts a build,
 * polls IsCompleted and fetches the result with GetVoxelObject, which leaves the builder empty.
 */
#include "game/voxel/rubblex/jobs/MeshBuilders.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"

using namespace engine;
using voxel::FaceSearch;

namespace Rubblex {
namespace {

using Cell = voxel::CellGrid::Cell;

constexpr Vec2 QuadUvs[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

}  // namespace

void VoxelRenderJob::Execute(const FaceSearch& search, Int3, int axis, std::vector<MeshQuad>& quads) {
    search.SearchAxis(axis, quads);
}

void VoxelRenderJobParallel::Execute(const FaceSearch& search, Int3 size, int plane, std::vector<MeshQuad>& quads) {
    // Planes are numbered axis after axis, and an axis of n cells has n + 1. With size (2, 3, 4),
    // plane 5 lies past the three of x and becomes plane 2 of y.
    int axis = 0;
    while (plane > size[axis]) plane -= size[axis++] + 1;
    search.SearchPlane(axis, plane, quads);
}

void VoxelRenderJobSafe::Execute(const FaceSearch& search, Int3, int, std::vector<MeshQuad>& quads) {
    search.SearchAll(quads);
}

void VoxelMeshBuilder::Work::CullVoxels() {
    blocks = {data.Size, std::vector<Cell>(data.Blocks.size())};
    std::unordered_map<uint32_t, Cell> cellOfColor;
    const auto numberOf = [&](Color color) {
        Cell& cell = cellOfColor[color.Pack()];
        if (cell != voxel::CellGrid::Empty) return cell;
        if (palette.size() == std::numeric_limits<Cell>::max()) throw std::length_error("too many colours");
        palette.push_back(color);
        // Taken after the push, so the first colour is number 1 and stands at palette[0]. Number 0
        // is never given out.
        return cell = Cell(palette.size());
    };

    // Colours come in long runs, so most blocks need no look-up.
    Voxel last;
    Cell lastCell = voxel::CellGrid::Empty;
    for (size_t i = 0; i < data.Blocks.size(); ++i) {
        const Voxel& block = data.Blocks[i];
        if (!block.active) continue;
        // The last block starts out inactive, so the first active one differs from it even when it
        // is black, and gets its number.
        if (block != last) last = block, lastCell = numberOf(block.color);
        blocks.cells[i] = lastCell;
    }
    search.Load(blocks);
    isLoaded = true;
}

void VoxelMeshBuilder::Work::BuildMesh(MeshOrder order) {
    // Joining in batch order keeps the mesh the same whichever worker finished first.
    std::vector<MeshQuad>& all = quads.front();
    for (size_t batch = 1; batch < quads.size(); ++batch)
        all.insert(all.end(), quads[batch].begin(), quads[batch].end());

    Mesh mesh;
    voxel::WriteQuads(all, palette, 1, mesh);
    mesh.uvs.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.uvs.size(); ++i) mesh.uvs[i] = QuadUvs[i % 4];
    mesh.wideIndexes = order.use32BitInt || mesh.VertexCount() > std::numeric_limits<uint16_t>::max();
    result.mesh = Share(std::move(mesh));
    if (order.collider != MeshOrder::Collider::None) {
        result.collision = BakeCollision(result.mesh, order.collider == MeshOrder::Collider::Convex);
    }
}

BuiltMesh VoxelMeshBuilder::BuildNow(VoxelData data, MeshOrder order) {
    Work work{.data = std::move(data)};
    work.CullVoxels();
    work.search.SearchAll(work.quads.emplace_back());
    work.BuildMesh(order);
    return work.result;
}

void VoxelMeshBuilder::Start(const VoxelData& data, Run run, int runCount, int batchSize) {
    // Jobs of an earlier build still refer to the old work, so they have to go before it is
    // replaced.
    Dispose();
    // Rounds up: 130 runs in batches of 64 make three batches, the last with two runs.
    const int batchCount = (runCount + batchSize - 1) / batchSize;
    _work = std::make_unique<Work>(data);
    // The lists and the counter must be in place before a job starts, since each batch writes to
    // its own list and counts itself off.
    _work->quads.resize(size_t(batchCount));
    _work->batchesLeft = batchCount;

    Work& work = *_work;
    const Job load = _jobs.emplace_back(Job::Start([&work] { work.CullVoxels(); }));
    for (int batch = 0; batch < batchCount; ++batch) {
        const auto searchBatch = [=, &work, order = _order] {
            // Still false if CullVoxels threw. The batches then leave without counting down, and
            // no mesh is made from half-loaded data.
            if (!work.isLoaded) return;
            const int end = std::min((batch + 1) * batchSize, runCount);
            for (int i = batch * batchSize; i < end; ++i) run(work.search, work.data.Size, i, work.quads[batch]);
            // The counter is atomic, so just one batch sees it reach 0, and by then the other
            // lists are full.
            if (--work.batchesLeft == 0) work.BuildMesh(order);
        };
        _jobs.push_back(Job::Start(searchBatch, load));
    }
}

bool VoxelMeshBuilder::IsCompleted() const {
    // Also true when nothing has been started; GetVoxelObject then gives an empty result.
    return std::ranges::all_of(_jobs, &Job::IsDone);
}

BuiltMesh VoxelMeshBuilder::GetVoxelObject() {
    BuiltMesh built;
    try {
        for (const Job& job : _jobs) job.Complete();
        if (_work) built = std::move(_work->result);
    } catch (const std::exception& error) {
        Log::Error("ERROR BUILDING MESH! \n{}", error.what());
    }
    // Reached after an error too, so the builder can be started again either way.
    Dispose();
    return built;
}

void VoxelMeshBuilder::Dispose() {
    _jobs.clear();
    _work = nullptr;
}

}  // namespace Rubblex
