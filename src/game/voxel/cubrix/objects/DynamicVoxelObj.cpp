/*
 * Carves hits out of a voxel object over several frames and spawns the loose pieces.
 * `AddDestruction` admits a hit and starts `Destruct`, which waits for the list of cells, passes
 * it to the fragmenter, empties the cells and asks for a new mesh and an island search. `OnFrame`
 * starts `SpawnFragments` once the fragmenter is done. The flags `destructionActive`,
 * `fragmenterActive` and `fragmentProcessingActive` mark these stages, and a new hit is refused
 * while one is set. Damage to a part of the current boss is also recorded, for
 * `RemoveDestroyedVoxels` to apply again.
 */
#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/data/DataManager.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/voxel/cubrix/VoxelManager.h"
#include "game/voxel/cubrix/jobs/Fragmenters.h"
#include "game/voxel/cubrix/jobs/VoxelDestructor.h"

using namespace engine;

namespace Cubrix::VoxelObjects {
namespace {

std::shared_ptr<IFragmenter> MakeFragmenter(DestructionMode mode) {
    using namespace Jobs::Fragmenter;
    switch (mode) {
        case DestructionMode::SingleFragment: return std::make_shared<SingleFragmenter>();
        case DestructionMode::SphereBasedFragments: return std::make_shared<SphereFragmenter>();
        case DestructionMode::VoxelFragment: return std::make_shared<VoxelFragmenter>();
        case DestructionMode::Remove: break;
    }
    // Null means that hit cells vanish without leaving pieces, so users must test for it.
    return nullptr;
}

}  // namespace

// Life

void DynamicVoxelObj::QuickSetup(Ref<VoxelManager> manager) {
    IsolatedVoxelObj::QuickSetup(manager);
    if (manager) dynamicSettings = manager->standardDynamicSettings;
}

bool DynamicVoxelObj::AssertVoxelObject() const {
    // Checked here because `CreateJobs` and the hits read these settings without a test of their
    // own.
    return Check(bool(dynamicSettings), "No dynamic Voxel object settings assigned!") &&
           IsolatedVoxelObj::AssertVoxelObject();
}

void DynamicVoxelObj::CreateJobs() {
    IsolatedVoxelObj::CreateJobs();
    destructor = std::make_shared<Jobs::Destruction::VoxelDestructor>(Grid().length);
    fragmenter = MakeFragmenter(dynamicSettings->destructionMode);
}

void DynamicVoxelObj::OnEnable() {
    IsolatedVoxelObj::OnEnable();
    // What was cut short by being switched off must not block the next hit.
    if (!_destruction.IsRunning()) SetDestructionActive(false);
    if (!_spawning.IsRunning()) fragmentProcessingActive = false;
}

void DynamicVoxelObj::OnFrame() {
    IsolatedVoxelObj::OnFrame();
    // The flag is set only where a fragmenter exists, so the null one of `Remove` is not reached.
    if (!fragmenterActive || !fragmenter->IsFinished()) return;
    fragmenterActive = false;
    // One flag takes over from the other before anything else runs, so neither a new hit nor the
    // object's end can slip in between.
    fragmentProcessingActive = true;
    _spawning = Run(SpawnFragments());
}

bool DynamicVoxelObj::CanDestroyObject() const {
    // Its last pieces are let out first, since going would stop the spawning.
    return !fragmenterActive && !fragmentProcessingActive && IsolatedVoxelObj::CanDestroyObject();
}

void DynamicVoxelObj::DisposeAll() {
    // The sequences use the jobs and the grid, so they are stopped before these go.
    _destruction.Stop();
    _spawning.Stop();
    destructionActive = fragmenterActive = fragmentProcessingActive = false;
    destructor.reset();
    fragmenter.reset();
    IsolatedVoxelObj::DisposeAll();
}

// Hits

bool DynamicVoxelObj::AddDestruction(const DestructionData& data, const FragmenterSettings& fragmenterSettings) {
    const auto isOpen = [this] {
        return IsActiveAndEnabled() && IsReady() && !destructionActive && !fragmenterActive &&
               !fragmentProcessingActive;
    };
    if (!isOpen() || !data.IsValidData()) return false;

    VoxDestructionEventArgs arguments{.DestructionDate = data};
    onRubblex.Raise(*this, arguments);
    // Asked a second time, since a listener may have switched the object off, cleared it or
    // started a hit itself.
    if (arguments.BlockDestruction || !isOpen()) return false;

    lastDestructionPoint = data.start;
    SetDestructionActive(true);
    _destruction = Run(Destruct(data, SettingsOfMode(fragmenterSettings)));
    return true;
}

bool DynamicVoxelObj::AddDestruction_Sphere(Vec3 position, float sphereRadius, const FragmenterSettings& settings) {
    return AddDestruction({DestructionType::Sphere, position, {}, sphereRadius}, settings);
}

bool DynamicVoxelObj::AddDestruction_Cube(Vec3 position, float cubeHalfExtends, const FragmenterSettings& settings) {
    return AddDestruction({DestructionType::Cube, position, {}, cubeHalfExtends}, settings);
}

bool DynamicVoxelObj::AddDestruction_Line(Vec3 start, Vec3 end, float radius, const FragmenterSettings& settings) {
    return AddDestruction({DestructionType::Line, start, end, radius}, settings);
}

void DynamicVoxelObj::DestroyAllVoxels() {
    // Goes the way of any other hit, so it does nothing while an earlier one is still being worked
    // on.
    AddDestruction_Sphere(Position(), 10000);
}

void DynamicVoxelObj::SetDestructionActive(bool active) {
    // The island search is held back together with new hits, so that it does not work on a grid
    // that is being carved.
    destructionActive = lockIsolatorRun = lockIsolatorRebuild = active;
}

FragmenterSettings DynamicVoxelObj::SettingsOfMode(const FragmenterSettings& given) const {
    const auto givenOr = [&given]<class Kind>(const Kind& own) {
        // Settings of the wrong kind give way to the object's own, as the fragmenter would treat
        // them as a fault.
        return std::holds_alternative<Kind>(given) ? given : FragmenterSettings(own);
    };
    switch (dynamicSettings->destructionMode) {
        case DestructionMode::SphereBasedFragments: return givenOr(dynamicSettings->defaultSphereSettings);
        case DestructionMode::VoxelFragment: return givenOr(dynamicSettings->defaultVoxelSettings);
        default: return {};
    }
}

bool DynamicVoxelObj::IsUsedUpBy(int hitCount, const FragmenterSettings& settings) const {
    // `hitCount` includes empty cells, as the destructor does not look at the grid.
    if (dynamicSettings->destructionMode == DestructionMode::Remove) return !Grid().ActiveCountLarger(hitCount);
    const auto* spheres = std::get_if<SphereFragmenterData>(&settings);
    return spheres && hitCount > spheres->minSphereRadius && !Grid().ActiveCountLarger(spheres->minSphereRadius);
}

Sequence DynamicVoxelObj::Destruct(DestructionData shape, FragmenterSettings settings) {
    // From world space to cells: a local 1.5 with voxels of 0.5 becomes 3. The range is passed on
    // unscaled, so it counts in cells.
    shape.start = targetFilter->Object().ToLocal(shape.start) / GetSingleVoxelSize();
    shape.end = targetFilter->Object().ToLocal(shape.end) / GetSingleVoxelSize();
    const auto search = std::shared_ptr(destructor);  // Keeps the hits, should a listener clear this object.
    search->Prepare(shape);
    while (!search->isFinished()) co_await NextFrame();

    // Refers to the destructor's own list, which the next `Prepare` would overwrite.
    // `destructionActive` keeps further hits out until the cells are emptied.
    const std::vector<int>& hits = search->GetData();
    if (IsUsedUpBy(int(hits.size()), settings)) {
        // The grid is left whole and no pieces are cut. Only `destructionActive` is cleared; the
        // two isolator locks stay set.
        objectDestructionRequested = true;
        destructionActive = false;
        co_return;
    }

    if (fragmenter) {
        // Must come before the loop below, which wipes the colours that the pieces need.
        fragmenter->StartFragmenting(Grid(), hits, settings);
        fragmenterActive = true;
    }
    for (int index : hits) voxelData->voxels[index] = Voxel::emptyVoxel;
    onVoxelsRemoved.Raise(hits);
    if (search.get() != destructor.get()) co_return;  // That grid is gone.

    SetDestructionActive(false);
    // A hit that missed the grid changes nothing, so it costs no new mesh or search.
    if (!hits.empty()) {
        meshRegenerationRequested = true;
        RequestIsolation();
    }
    SaveDamage(hits);
}

Sequence DynamicVoxelObj::SpawnFragments() {
    // Both answers are taken before the first wait; after it the fragmenter is not needed.
    Fragments fragments = fragmenter->CreateFragments();
    const bool singleVoxels = fragmenter->UseVoxelFragments();
    co_await NextFrame();

    const int pace = dynamicSettings->maxFragmentsPerFrame;
    // `IsReady` is asked again for each piece, because the object may have been cleared during a
    // wait or by a listener.
    for (int i = 0; i < std::ssize(fragments.positions) && IsReady(); ++i) {
        SceneObject& spawned = SpawnAt(singleVoxels ? *dynamicSettings->voxelPrefab : *dynamicSettings->fragmentPrefab,
                                       fragments.positions[i]);
        if (singleVoxels) {
            spawned.SetLocalScale(GetSingleVoxelSize());
        } else {
            // Each piece is moved out and so can be handed over only once. Single voxels have no
            // pieces to index.
            HandOver(std::move(fragments.pieces[i]), spawned);
        }
        onFragmentSpawned.Raise(spawned);
        // With a pace of 3 it waits after pieces 3 and 6, so the first frame spawns four and later
        // ones three. A pace of 0 spawns all in one frame.
        if (i > 0 && pace != 0 && i % pace == 0) co_await NextFrame();
    }
    fragmentProcessingActive = false;
}

// The boss's saved damage

int DynamicVoxelObj::PlaceInBoss() {
    // The place in the boss's list is the key of the saved record, so its order must be the same
    // when the damage is read back. It is -1 without a boss or for an object that is not part of
    // it.
    const Ref<VoxelBoss> boss = BossManager::instance ? BossManager::instance->CurrentBoss : nullptr;
    return boss ? boss->DynamicVoxelObjs().IndexOf(this) : -1;
}

void DynamicVoxelObj::SaveDamage(std::span<const int> hits) {
    const int place = PlaceInBoss();
    if (place < 0) return;
    // The defeat has wiped the record for the next boss, which must not inherit the rest of the volley.
    const VoxelBoss& boss = *BossManager::instance->CurrentBoss;
    if (boss.isBossDefeated) return;

    List<int>& saved = DataManager::Instance().VoxelChildIndexes(place);
    // Cells hit twice are stored twice, which does no harm: emptying one again changes nothing.
    saved.insert(saved.end(), hits.begin(), hits.end());
}

void DynamicVoxelObj::RemoveDestroyedVoxels() {
    const int place = PlaceInBoss();
    if (place < 0 || !isValidObject) return;
    const List<VoxelChildndex>& records = DataManager::Instance().VoxelObject;
    if (!records.HasIndex(place)) return;

    std::vector<Voxel>& voxels = voxelData->voxels;
    for (int index : records[place].VoxelIndexes) {
        // Saved indexes are checked against this grid, and those that do not fit are passed over.
        if (index >= 0 && index < std::ssize(voxels)) voxels[index] = Voxel::emptyVoxel;
    }
    // A hit under way keeps its locks and lifts them itself.
    if (!_destruction.IsRunning()) SetDestructionActive(false);
    meshRegenerationRequested = true;
    RequestIsolation();
}

}  // namespace Cubrix::VoxelObjects
