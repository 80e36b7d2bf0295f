// What leaves a voxel object: precomputed fragments, cubes, clumps, and the parts that collapse.

#include <numeric>

#include "engine/Physics.h"
#include "engine/core/App.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "game/runner/Layers.h"
#include "game/voxel/DebrisHeap.h"
#include "game/voxel/rubblex/VoxelObject.h"
#include "game/voxel/rubblex/jobs/CollapseBuilder.h"
#include "game/voxel/rubblex/jobs/MeshBuilders.h"
#include "game/voxel/rubblex/pieces/VoxelFragment.h"
#include "game/voxel/rubblex/pieces/VoxelModel.h"
#include "game/voxel/rubblex/pieces/VoxelStruct.h"

using namespace engine;

namespace Rubblex {
namespace {

/// White, and tinted by each renderer, so that all loose cubes share a draw.
const MeshPtr& CubeMesh() {
    // Built on the first call and kept for the rest of the run, from a grid of a single active
    // cell.
    static const MeshPtr cube = [] {
        VoxelData data(Int3(1));
        data.Blocks[0] = {Vec4(255), true};
        return VoxelMeshBuilder::BuildNow(std::move(data), {}).mesh;
    }();
    return cube;
}

}  // namespace

// A fragment file made for this model is preferred. Without one the model is cut at run time with
// random numbers, so the fragments may differ from run to run.
void VoxelObject::PrecalculateFragments(int modelIndex) {
    const std::optional<std::string> text = ReadFile(App::AssetFolder() / FragmentFile::PathOf(path, modelIndex));
    text ? ProcessFragments(*text) : LoadFragments();
}

void VoxelObject::ProcessFragments(std::string_view text) {
    BuildFragments(FragmentFile::Parse(text, data.CellCount()));
}

void VoxelObject::LoadFragments() {
    Log::Warning("No Fragment File found, consider precaulculating Fragments in the Editor");
    const std::optional<FragmentList> fragments =
        CutFragments(data, destructionPFS->fragSphereRadiusMin, destructionPFS->fragSphereRadiusMax, Random::Stream());
    // `fragmentParent` and `fragmentsT` are left as they were, so on a fresh object `Dispose`
    // finds no parent and returns.
    if (!fragments) return Log::Error("Calculating fragments caused Stackoverflow, make sure values are correct!");
    BuildFragments(*fragments);
}

// Makes a hidden object for each fragment in advance. The voxels stay active in the grid, whose
// mesh goes on showing them until `Release` swaps one for the other.
void VoxelObject::BuildFragments(const FragmentList& fragments) {
    fragmentParent = meshFiler->Object().AddChild("FragmentParent");
    fragmentsT.assign(fragments.size(), {});
    std::vector<ModelVoxel> voxels;
    for (int slot = 0; slot < fragmentsT.Count(); ++slot) {
        const std::vector<int>& cells = fragments[slot];
        // The slot is kept, though empty, so that later ones don't move up: `childIndex` is what
        // the save records.
        if (cells.empty()) continue;
        if (debug) {
            const Color tint{Random::Value(), Random::Value(), Random::Value()};
            // The tint goes into the grid before the voxels are copied out below, so the fragment
            // and the object's own mesh can show the same colour.
            for (const int cell : cells) data.Blocks[cell].color = tint;
        }
        voxels.clear();
        for (const int cell : cells) voxels.push_back(data.ToModelVoxel(cell));

        const std::string name = fmt::format("{} Fragment {}", Object().Name(), slot);
        VoxelFragment& fragment =
            AddPiece(name, fragmentParent, data.GetMinV3I(cells), cells.size()).Object().Add<VoxelFragment>();
        fragment.childIndex = slot;
        fragment.BuildObject(voxels, cells, material, *this);
        fragmentsT[slot] = fragment;
    }
}

void VoxelObject::RemoveVoxelsOf(const VoxelFragment& fragment) {
    // Changes the grid only. The caller has to see to the new mesh, as `Dispose` and
    // `CreateDestruction` do.
    for (const int cell : fragment.fragment) data.Blocks[cell].active = false;
}

RigidBody& VoxelObject::Release(VoxelFragment& fragment) {
    RemoveVoxelsOf(fragment);
    fragment.Object().SetParent({}).SetActive(true);
    RigidBody& body = *fragment.Get<RigidBody>();
    SetUpBody(body);
    // Set after `SetUpBody`, so that the fragment's share is what counts. Of a `totalMass` of 10
    // in a grid of 1000 cells, 50 voxels weigh 0.5.
    body.mass = MassOf(fragment.fragment.size());
    return body;
}

/// A hidden body that stands exactly over `cell` of the grid, however the object is turned and scaled.
RigidBody& VoxelObject::AddPiece(std::string name, Ref<SceneObject> parent, Vec3 cell, size_t voxelCount) const {
    const SceneObject& grid = meshFiler->Object();
    SceneObject& piece = CreateObject(std::move(name)).SetActive(false).SetLayer(Layers::VoxelDebris);
    piece.SetPosition(grid.ToWorld(cell)).SetRotation(grid.Rotation() * glm::inverse(GridRotation()));
    // The scale is set while the piece has no parent, when its local scale is also its scale in
    // the world.
    piece.SetLocalScale(grid.Scale()).SetParent(parent);

    RigidBody& body = piece.Add<RigidBody>();
    body.mass = MassOf(voxelCount);
    body.drag = drag;
    body.angularDrag = angularDrag;
    body.interpolate = interpolation;
    return body;
}

void VoxelObject::AddCube(int voxel, Vec3 impulse) {
    RigidBody& body = AddPiece("Cube", debris ? Ref(debris->Object()) : nullptr, data.To3D(voxel), 1);
    // Replaces the damping that `AddPiece` took from the object, so loose cubes move alike
    // whatever its settings.
    body.drag = 0;
    body.angularDrag = 0.05f;
    body.AddForce(impulse, ForceMode::Impulse);

    SceneObject& cube = body.Object();
    cube.Add<BoxCollider>();
    MeshRenderer& renderer = cube.Add<MeshRenderer>();
    renderer.mesh = CubeMesh();
    renderer.SetSharedMaterial(material);
    // Reads the cell, so the caller may clear it only after this call.
    renderer.SetColor(renderer.GetColor() * data.Blocks[voxel].color);
    ShowWithMesh(cube);
}

void VoxelObject::AddClump(std::string_view suffix, std::span<const ModelVoxel> voxels, Vec3 impulse) {
    RigidBody& body = AddPiece(Object().Name() + std::string(suffix), debris ? Ref(debris->Object()) : nullptr,
                               GetMinV3(voxels), voxels.size());
    body.AddForce(impulse, ForceMode::Impulse);
    // The clump is told of this object only if the object can be reset.
    body.Object().Add<VoxelStruct>().BuildObject(voxels, material, delayRecalculation, isResetable ? this : nullptr);
    ShowWithMesh(body.Object());
}

void VoxelObject::ShowWithMesh(SceneObject& piece) {
    // The piece stays hidden until `ShowWaitingPieces`. Shown at once, it would overlap the old
    // mesh, which still contains its voxels.
    if (delayRecalculation) return _now.activateOnRecalculation.push_back(piece);
    piece.SetActive(true);
}

void VoxelObject::ShowWaitingPieces() {
    // The list is emptied before the first piece is activated, so anything that activation adds
    // goes into a new list and doesn't disturb this loop.
    for (const Ref<SceneObject>& piece : std::exchange(_now.activateOnRecalculation, {})) SetActive(piece, true);
}

void VoxelObject::OnFrame() {
    if (collapse && _now.needsCollapsing && !_now.collapseBuilder && _now.destructionCount == 0) {
        // Cleared before the search starts. A hit that lands while it runs sets the flag again,
        // and another search follows once this one is finished.
        _now.needsCollapsing = false;
        _now.collapseBuilder = std::make_shared<CollapseBuilder>(data.GetVoxels(), data.Size);
    }
    if (_now.collapseBuilder && _now.collapseBuilder->IsCompleted()) FinishCollapse();
}

void VoxelObject::FinishCollapse() {
    // Emptying the member lets the next search start, while the returned pointer keeps the builder
    // alive until its result is read.
    CollapseJob::Groups groups = std::exchange(_now.collapseBuilder, nullptr)->GetResult();
    if (debug) {
        const size_t cells = std::accumulate(groups.begin(), groups.end(), size_t(0),
                                             [](size_t sum, const auto& group) { return sum + group.size(); });
        Log::Info("Collapsing job finished, result/original length: {}, {}", cells + groups.size(), cells);
    }
    // With one group everything still hangs together, and with none the grid is empty.
    if (groups.size() < 2) return;

    // The biggest group stays as the object. Of groups with 500, 40 and 3 cells, the last two
    // fall. On a tie the first one stays.
    groups.erase(std::ranges::max_element(groups, {}, &std::vector<int>::size));
    for (const std::vector<int>& group : groups) {
        std::vector<ModelVoxel> voxels;
        for (const int cell : group) {
            if (data.Blocks[cell].active) voxels.push_back(data.Take(cell));  // A hit may have got there first.
        }
        // The limit is held against each group by itself, counting only voxels that were still
        // there. With a limit of 20, two groups of 15 don't turn the object into a body.
        if (!activeRb && physicsOnCollapse && int(voxels.size()) > collapsePhysicsLimit) BecomeBody();
        if (debug) Log::Info("Removed {} voxels using collapsing", voxels.size());
        if (!voxels.empty()) AddClump(" Fragment Collapsed", voxels, {});
    }
    // A mesh under way may have been started before these voxels left the grid, so it is abandoned
    // here, where `CreateDestruction` would wait for it.
    QuitRecalculation();
    Recalculate();
}

}  // namespace Rubblex
