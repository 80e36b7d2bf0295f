/*
 * Reads a voxel file from the asset folder or the web, builds the wanted models from it, and
 * rebuilds a model's mesh when its voxels change. Loading leads through DrawVoxelFile and
 * BuildModel to FinishModel, which adds the components and starts the first mesh; later meshes
 * start in Recalculate. A sequence waits for each mesh builder over several frames. `_now` holds
 * the work in flight and what was interrupted, so that resetting or switching off can drop the
 * work and OnEnable can take it up again.
 */
#include "game/voxel/rubblex/VoxelObject.h"

#include "engine/Physics.h"
#include "engine/core/App.h"
#include "engine/net/Http.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "game/voxel/rubblex/VoxelCollider.h"
#include "game/voxel/rubblex/jobs/FragmentBuilder.h"
#include "game/voxel/rubblex/jobs/MeshBuilders.h"
#include "game/voxel/rubblex/pieces/VoxelFragment.h"
#include "game/voxel/rubblex/pieces/VoxelModel.h"
#include "game/voxel/rubblex/pieces/VoxelStruct.h"

using namespace engine;

namespace Rubblex {
namespace {

constexpr Vec3 MeshChildPosition{-0.5f, 0.5f, 0.5f};
// 64 MiB, or 67,108,864 bytes.
constexpr size_t LargestDownload = 64 << 20;

/// A file that cannot be read gives an error in the log and no models.
VoxFile ParseOrLog(std::string_view bytes, const std::string& path) {
    try {
        return VoxFile::Parse(bytes);
    } catch (const VoxError& error) {
        Log::Error("{}: {}", path, error.what());
        return {};
    }
}

// The body is written through a reference after frames have passed, so the caller must keep its
// string alive until then. Both callers do, by awaiting this from the sequence that owns the
// string.
Sequence Download(std::string address, std::string& body) {
    HttpCall call({.address = std::move(address), .maxBytes = LargestDownload});
    co_await Until([&] { return call.IsDone(); });
    const HttpResponse& response = call.Response();
    if (!response.Succeeded()) {
        Log::Error("Error loading web request: {}, {}", response.status ? "ProtocolError" : "ConnectionError",
                   response.error);
    }
    body = response.body;
}

}  // namespace

void VoxelObject::OnFirstFrame() {
    if (notBuildOnStart || meshFiler) return;
    if (!webLocation.empty()) {
        RunAsync(LoadAsset(path, [this](const VoxFile& file) { DrawVoxelFile(file); }));
        return;
    }
    const std::optional<std::string> bytes = ReadFile(App::AssetFolder() / path);
    if (!bytes) return Log::Warning("File with path {0} not found! \n Checked path: {0}", path);
    if (debug) Log::Info("Reading Model...");
    DrawVoxelFile(ParseOrLog(*bytes, path));
}

Sequence VoxelObject::LoadAsset(std::string file, std::function<void(const VoxFile&)> callback) {
    std::string bytes;
    co_await Download(webLocation + '/' + file, bytes);
    if (bytes.empty()) Log::Error("Vox file not found!");
    // The callback runs even after a failure, with a file of no models, for which DrawVoxelFile
    // does nothing.
    callback(bytes.empty() ? VoxFile{} : ParseOrLog(bytes, file));
}

Sequence VoxelObject::ProcessWebGLFragments(std::string file, std::function<void(std::string_view)> callback,
                                            std::function<void()> notFoundCallback) {
    std::string text;
    co_await Download(webLocation + '/' + file, text);
    text.empty() ? notFoundCallback() : callback(text);
    // The model is finished whether or not the fragments were found, since BuildModel has left
    // this step to the sequence.
    FinishModel();
}

void VoxelObject::DrawVoxelFile(const VoxFile& file) {
    for (int index = 0; index < int(file.models.size()); ++index) {
        if (!buildEntire && index != buildModel) continue;
        if (buildEntire && debug) Log::Info("Drawing Model {}...", index);
        // Of three models, the first is built on this object and the others on new ones named with
        // 2 and 3 at the end. When a single model is wanted it is built here, whatever its index.
        buildEntire&& index > 0 ? BuildFurtherModel(file.models[index], index) : BuildModel(file.models[index], index);
    }
}

void VoxelObject::BuildFurtherModel(const VoxModel& model, int modelIndex) {
    SceneObject& object = CreateObject(fmt::format("{} {}", Object().Name(), modelIndex + 1)).SetLayer(Layer());
    object.SetPosition(Position()).SetRotation(Object().Rotation()).SetParent(Object().Parent());

    VoxelObject& next = object.Add<VoxelObject>();
    // The model is handed over below, so the new object must not load the file again on its first
    // frame.
    next.notBuildOnStart = true;
    // Copies the listed settings through member pointers. A field that is not listed keeps its
    // default in the further models, so a new setting that they should share has to be added here.
    const auto hand = [&](auto... fields) { ((next.*fields = this->*fields), ...); };
    using V = VoxelObject;
    hand(&V::path, &V::webLocation, &V::exportMesh, &V::objectScale, &V::pivotType, &V::material, &V::isResetable);
    hand(&V::generationType, &V::use32BitInt, &V::loadingTime, &V::delayRecalculation, &V::debug);
    hand(&V::startWithPhysics, &V::useConvexCollider, &V::addVoxelCollider, &V::collisionScale);
    hand(&V::totalMass, &V::drag, &V::angularDrag, &V::constraints, &V::interpolation);
    hand(&V::destructible, &V::destructionType, &V::relativeSize, &V::particle, &V::debris);
    hand(&V::destructionGS, &V::destructionSS, &V::destructionFNRS, &V::destructionFRS, &V::destructionPFS);
    hand(&V::collapse, &V::physicsOnCollapse, &V::collapsePhysicsLimit);
    hand(&V::destroyWhenFullyDestroyed, &V::destroyDestructionPercentage);
    hand(&V::onDestruction, &V::onDestructionPercentage, &V::onFullyDestructed);
    next.BuildModel(model, modelIndex);
}

void VoxelObject::BuildModel(const VoxModel& model, int modelIndex) {
    data = VoxToVoxelData::GenerateVoxelData(model);
    // Empty blocks are the sign of failure. Leaving now means that no child, collider or mesh is
    // made.
    if (data.Blocks.empty()) return Log::Error("Model {} of {} does not fit its size", modelIndex, path);
    if (debug) Log::Info("Read Model Dimensions: {}/{}/{}", data.Size.x, data.Size.y, data.Size.z);
    AddMeshChild(modelIndex);
    // Taken while the model is still whole. ResetModel puts this copy back, and does nothing when
    // it is empty.
    if (isResetable) dataCopy = data;
    if (destroyDestructionPercentage) initialVoxelCount = data.GetVoxelCount();

    const bool needsFragments = destructible && destructionType == DestructionType::PreCalculatedFragments;
    // The fragments arrive only after a download, so the sequence calls FinishModel itself.
    // Without the return below, the components would be added twice.
    if (needsFragments && !webLocation.empty()) {
        RunAsync(ProcessWebGLFragments(
            FragmentFile::PathOf(path, modelIndex), [this](std::string_view text) { ProcessFragments(text); },
            [this] { LoadFragments(); }));
        return;
    }
    if (needsFragments) PrecalculateFragments(modelIndex);
    FinishModel();
}

void VoxelObject::AddMeshChild(int modelIndex) {
    Object().SetLocalScale(objectScale);
    meshFiler = AddVoxelModel(Object(), modelIndex, material);
    meshFiler->Object().SetLocalPosition(MeshChildPosition);
}

void VoxelObject::FinishModel() {
    if (debug) Log::Info("Creating Mesh...");
    SceneObject& child = meshFiler->Object();
    // A body brings a collider even without `createCollider`. It has to exist before BecomeBody,
    // which makes it convex whatever `useConvexCollider` says.
    if (createCollider || startWithPhysics) child.Add<MeshCollider>().convex = useConvexCollider;
    if (addVoxelCollider) child.Add<VoxelCollider>().collisionScale = collisionScale;
    if (startWithPhysics) BecomeBody();
    // An object that is off gets no sequence. The mark lets OnEnable build the mesh later.
    _now.wasInterrupted = !Object().IsActive();
    if (Object().IsActive()) Run(CreateVoxelMesh(meshFiler, true));
}

void VoxelObject::BecomeBody() {
    activeRb = true;
    if (const Ref<MeshCollider> collider = meshFiler->Get<MeshCollider>()) collider->convex = true;
    RigidBody& body = meshFiler->Object().Add<RigidBody>();
    SetUpBody(body);
    body.mass = totalMass;
}

void VoxelObject::SetUpBody(RigidBody& body) const {
    body.drag = drag;
    body.angularDrag = angularDrag;
    body.constraints = constraints;
    body.interpolate = interpolation;
}

void VoxelObject::Recalculate() {
    _now.wasInterrupted = !Object().IsActive();
    if (Object().IsActive()) _now.recalculationI = Run(CreateVoxelMesh(meshFiler, false));
}

std::shared_ptr<VoxelMeshBuilder> VoxelObject::StartBuilder(GenerationType type) const {
    MeshOrder order{use32BitInt};
    if (const Ref<MeshCollider> collider = meshFiler->Get<MeshCollider>()) {
        order.collider = collider->convex ? MeshOrder::Collider::Convex : MeshOrder::Collider::Concave;
    }
    // The pack is empty for the safe builder, which is started with the data alone.
    const auto start = [&](auto builder, auto... parallel) {
        builder->StartMeshDrawing(data, parallel...);
        return builder;
    };
    switch (type) {
        case GenerationType::Normal: return start(std::make_shared<MeshBuilder>(order), scheduleParallel);
        case GenerationType::Safe: return start(std::make_shared<MeshBuilderSafe>(order));
        case GenerationType::Fast: return start(std::make_shared<MeshBuilderParallel>(order), scheduleParallel);
    }
    // For a value outside the cases. CreateVoxelMesh then still shows the waiting pieces, but
    // leaves the mesh as it was.
    return nullptr;
}

Sequence VoxelObject::CreateVoxelMesh(Ref<MeshRenderer> filter, bool forceSafe) {
    const std::shared_ptr<VoxelMeshBuilder> builder = StartBuilder(forceSafe ? GenerationType::Safe : generationType);
    BuiltMesh built;
    if (builder) {
        _now.builder = builder;
        // Waits for `loadingTime` frames at most, and then asks for the result even if the builder
        // has not completed. At 0 no frame is waited.
        for (int frame = 0; frame < loadingTime && !builder->IsCompleted(); ++frame) co_await NextFrame();
        // During the wait a newer recalculation may have put its own builder here, or
        // ForceJobDispose may have cleared it. This result is then out of date and must not reach
        // the mesh.
        if (_now.builder != builder) co_return;
        _now.builder = nullptr;
        built = builder->GetVoxelObject();
    }
    // Comes before the checks on the mesh, so that the pieces also appear when nothing is left of
    // the model itself.
    ShowWaitingPieces();
    if (!built.mesh) co_return;
    // No mesh at all leaves the old one in place, while a mesh without triangles means that no
    // voxels are left to show.
    if (built.mesh->indexes.empty()) co_return BecomeEmpty();

    filter->mesh = built.mesh;
    ProcessPivot();
    if (const Ref<MeshCollider> collider = filter->Get<MeshCollider>()) {
        const bool convex = collider->convex;  // It may have become a body meanwhile.
        collider->SetBaked(built.collision);
        collider->convex = convex;
    }
    if (debug) {
        Log::Info("Finished Building Mesh: verts {}, triangles {}, uvs {}, color {}", built.mesh->positions.size(),
                  built.mesh->indexes.size(), built.mesh->uvs.size(), built.mesh->colors.size());
    }
}

void VoxelObject::BecomeEmpty() {
    ForceJobDispose();
    if (destroyWhenFullyDestroyed) {
        Object().Destroy();
    } else {
        // Stays off until ResetModel turns it on again.
        destructible = false;
        meshFiler->mesh = nullptr;
        if (const Ref<MeshCollider> collider = meshFiler->Get<MeshCollider>()) collider->SetBaked(nullptr);
    }
    onFullyDestructed->Raise();  // Last, so that a listener may reset it.
}

void VoxelObject::ProcessPivot() {
    // The flag is set on the first call whatever the type, so the pivot comes from the first mesh
    // and does not wander as later ones shrink.
    if (std::exchange(pivotSet, true) || pivotType == PivotType::Standard) return;
    const Bounds& bounds = meshFiler->mesh->bounds;
    SceneObject& child = meshFiler->Object();
    // With bounds from (0, 0, 0) to (4, 2, 6) and an unrotated, unscaled child, Center moves the
    // child to (-2, -1, -3), which puts the middle of the mesh at the object's origin. The
    // remaining type puts the lowest corner there.
    child.SetLocalPosition(-(child.LocalRotation() * (pivotType == PivotType::Center ? bounds.Center() : bounds.min)));
}

void VoxelObject::ResetModel(bool removeFragments) {
    if (!isResetable) {
        return Log::Warning(
            "You can not reset a Voxel Object that is not set to be resetable. Make sure to check the resetable bool!");
    }
    if (dataCopy.Blocks.empty()) return;
    // Work in flight belongs to the damaged model, so it ends before the data is put back. A late
    // result would otherwise replace the restored mesh.
    ForceJobDispose();
    StopSequences();
    _now.destructionCount = 0;
    destructionPercentage = 0;
    destructible = true;
    data = dataCopy;

    if (removeFragments && destructionType == DestructionType::PreCalculatedFragments) {
        for (const Ref<VoxelFragment>& fragment : fragmentsT) {
            if (fragment) fragment->ResetFrag();
        }
    } else if (removeFragments && destructionType == DestructionType::FragmentationRemoval) {
        // The search covers the whole scene, so clumps that came from other voxel objects are told
        // apart by their origin. Hidden ones are included.
        for (const Ref<VoxelStruct>& clump : FindAll<VoxelStruct>(Inactive::Include)) {
            if (clump->voxOrigin.Pointer() == this) clump->Object().Destroy();
        }
    }
    Recalculate();
}

// Puts only the destruction settings back to their defaults. The model itself is restored by
// ResetModel.
void VoxelObject::Reset() {
    destructionGS = {};
    destructionSS = {};
    destructionFNRS = {};
    destructionFRS = {};
    destructionPFS = {};
}

void VoxelObject::ForceJobDispose() {
    // The member is null before Dispose runs, and a waiting CreateVoxelMesh takes that as its sign
    // to leave. With nothing in flight this does nothing.
    if (const auto builder = std::exchange(_now.builder, nullptr)) builder->Dispose();
    if (const auto search = std::exchange(_now.fragmentBuilder, nullptr)) search->Dispose();
    _now.collapseBuilder = nullptr;
}

void VoxelObject::QuitRecalculation() {
    // Without a running recalculation the other jobs are left to go on.
    if (!_now.recalculationI.IsRunning()) return;
    _now.recalculationI.Stop();
    ForceJobDispose();
}

// Switching the object off ends its sequences wherever they are, so the mesh catches up when it is back.
void VoxelObject::OnDisable() {
    if (Object().IsActive()) return;
    // Both marks are read from state that the lines below clear, so they must come first. An
    // earlier mark is kept, and a `destructionCount` of 2 sets both even when no builder is at
    // work.
    _now.wasInterrupted |= _now.builder || _now.destructionCount > 0;
    _now.needsCollapsing |= _now.collapseBuilder || _now.destructionCount > 0;
    _now.destructionCount = 0;
    ForceJobDispose();
}

void VoxelObject::OnEnable() {
    // Recalculate clears the mark itself once the object is active.
    if (_now.wasInterrupted) Recalculate();
}

// Nothing else would ever show or remove what lies hidden outside its tree.
void VoxelObject::OnDestroy() {
    for (const Ref<SceneObject>& piece : _now.activateOnRecalculation) {
        if (piece) piece->Destroy();
    }
    for (const Ref<VoxelFragment>& fragment : fragmentsT) {
        // Fragments that are switched on stay in the scene after the object is gone.
        if (fragment && !fragment->Object().IsActiveSelf()) fragment->Object().Destroy();
    }
}

}  // namespace Rubblex
