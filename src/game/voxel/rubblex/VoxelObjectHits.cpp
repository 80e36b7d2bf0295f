// What a hit does to a voxel object, and how a boss keeps the damage.

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/data/DataManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/voxel/rubblex/VoxelObject.h"
#include "game/voxel/rubblex/jobs/FragmentBuilder.h"
#include "game/voxel/rubblex/pieces/VoxelFragment.h"

using namespace engine;

namespace Rubblex {
namespace {

// A hit that finds another search under way waits this many frames at most, and is then dropped.
constexpr int FramesToWaitForSearch = 10;
// Must stay -1, because `PlaceInSave` compares the result of `IndexOf` with it and hands it on to
// its callers.
constexpr int NoRecord = -1;
constexpr float EffectSeconds = 1;
constexpr float FragmentSeconds = 3;
// Tints the particle effect when a hit had the strength to remove voxels but found none within
// reach.
constexpr Color MissColor{1, 0, 1};
/// Under the fragment parent: far enough for no hit to find a fragment that was lost in an earlier level.
constexpr Vec3 OutOfReach{100, 100, 100};

}  // namespace

// The strength is the impact speed times `scale`, so 8 units per second at a scale of 0.5 give 4.
// In the marketing mode with bullets that move forward, `scale` alone is the strength, however
// fast the contact was.
void VoxelObject::OnVoxelCollision(const Collision& collision, float scale) {
    const float speed = Length(collision.relativeVelocity);
    Log::Info("Voxel Collision: {} - {}", speed, scale);
    const CpiManager& marketing = CpiManager::Instance();
    const bool ignoresSpeed = marketing.CpiModeActive && marketing.BulletsMoveForward;
    AddDestruction(ignoresSpeed ? scale : speed * scale, collision.point, collision.normal);
}

void VoxelObject::AddDestruction(float strength, Vec3 point, Vec3 normal, float overrideMax) {
    // `meshFiler` is unset until the model is built, and the removal methods dereference it
    // without a further check.
    if (destructible && meshFiler) ComputeCollision(strength, point, normal, overrideMax);
}

void VoxelObject::ComputeCollision(float relativeVel, Vec3 point, Vec3 normal, float overrideMax) {
    if (debug) {
        const auto text = [](Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
        Log::Info("Destruction entering with strength: {}, point: {}, normal: {}, overrideMax: {}", relativeVel,
                  text(point), text(normal), overrideMax);
    }
    const float maxDistance = overrideMax == -1 ? destructionGS->maxVoxelDistance : overrideMax;
    // A strength equal to `minCollisionMag` does nothing. The hit is passed by value because the
    // sequence may go on for several frames after this call has returned.
    if (relativeVel > destructionGS->minCollisionMag) Run(CreateDestruction({point, normal, relativeVel, maxDistance}));
}

// Rounded down: a strength of 7.5 with a `collisionStrength` of 0.5 gives 3. Anything below 1
// removes nothing, though the hit is still announced.
int VoxelObject::VoxelBudget(const Hit& hit) const {
    return FloorToInt(hit.relativeVel * destructionGS->collisionStrength);
}

Sequence VoxelObject::CreateDestruction(Hit hit) {
    using enum DestructionType;
    // Counts the hits in progress. While it isn't zero, `OnFrame` starts no collapse search, so
    // the search doesn't see a grid that is half changed.
    ++_now.destructionCount;
    if (destructionType == PassiveVoxelRemoval || destructionType == ActiveVoxelRemoval) {
        co_await RemoveVoxels(hit);
    } else if (destructionType == FragmentationRemoval) {
        co_await RemoveClumps(hit);
    } else if (destructionType == PreCalculatedFragments && !destructionPFS->useJobFragmentation) {
        ReleaseNearestFragments(hit);
    } else if (destructionType == PreCalculatedFragments) {
        // Bigger fragments mean fewer of them per hit. With radii from 1 to 3 the mean is 2, so a
        // strength of 20 and a `collisionStrength` of 0.5 ask for 5 fragments.
        const float meanRadius = (destructionPFS->fragSphereRadiusMin + destructionPFS->fragSphereRadiusMax) * 0.5f;
        const int count = FloorToInt(hit.relativeVel * destructionGS->collisionStrength / meanRadius);
        if (count >= 1) {
            // `_now.fragmentBuilder` holds one search at a time. If it is still taken after the
            // wait, this hit gives its count back and ends without an event or a new mesh.
            for (int frame = 0; frame < FramesToWaitForSearch && _now.fragmentBuilder; ++frame) co_await NextFrame();
            if (_now.fragmentBuilder) {
                --_now.destructionCount;
                co_return;
            }
            co_await ReleaseSearchedFragments(hit, count);
        }
    }

    if (collapse) _now.needsCollapsing = true;
    Announce(hit);
    if (_now.destructionCount == 0) co_return;  // A listener has reset the object, or switched it off.
    if (!activeRb && destructionGS->physicsOnCollision) BecomeBody();
    // Of hits that overlap, the last to finish makes the one new mesh.
    if (_now.destructionCount == 1) {
        // The count is still held during this wait, so a hit that arrives meanwhile sees at least
        // 2 once it has added itself. The count can also be set to 0 in the meantime, which is why
        // the last line clamps it.
        if (_now.recalculationI.IsRunning()) co_await _now.recalculationI;
        Recalculate();
    }
    _now.destructionCount = std::max(_now.destructionCount - 1, 0);
}

void VoxelObject::Announce(const Hit& hit) {
    if (!destroyDestructionPercentage) return onDestruction->Raise(hit.point, hit.relativeVel);
    // Voxels are counted after the removal: 30 left of 120 gives 0.75. The lower bound of 1 avoids
    // a division by zero.
    destructionPercentage = 1 - float(data.GetVoxelCount()) / float(std::max(initialVoxelCount, 1));
    onDestructionPercentage->Raise(hit.point, hit.relativeVel, destructionPercentage);
}

Sequence VoxelObject::RemoveVoxels(Hit hit) {
    const Vec3 localPoint = meshFiler->Object().ToLocal(hit.point);
    const int removalCount = VoxelBudget(hit);
    Color color = MissColor;
    for (int removed = 0; removed < removalCount; ++removed) {
        // Searched afresh each time, as the cell found in the last round has been cleared by then.
        const int voxel = data.GetNearestVoxel(localPoint, hit.maxDistance);
        if (voxel == VoxelData::None) break;
        color = data.Blocks[voxel].color;
        if (destructionType == DestructionType::ActiveVoxelRemoval) {
            // Has to come before the cell is cleared, since `AddCube` reads the voxel's colour
            // from the grid.
            AddCube(voxel, hit.normal * destructionGS->collisionForce);
        }
        data.Blocks[voxel] = {};
    }
    if (delayRecalculation) co_await NextFrame();
    if (!particle || removalCount < 1) co_return;

    // The effect takes the colour of the last voxel removed, and its up axis is turned to the
    // hit's normal.
    SceneObject& effect = particle->Copy(hit.point, FromToRotation(axis::Up, hit.normal));
    if (const Ref<ParticleSystem> system = effect.GetInChildren<ParticleSystem>()) system->settings.startColor = color;
    effect.Destroy(EffectSeconds);
}

Sequence VoxelObject::RemoveClumps(Hit hit) {
    const Vec3 localPoint = meshFiler->Object().ToLocal(hit.point);
    const int budget = VoxelBudget(hit);
    std::vector<ModelVoxel> clump;
    // Each clump costs one more than its voxels, so that even empty ones use the budget up.
    for (int spent = 0; spent < budget; spent += int(clump.size()) + 1) {
        const int size = relativeSize
                             ? RoundToInt(hit.relativeVel * destructionFRS->relativeFragmentScale)
                             : Random::Range(destructionFNRS->minFragmentSize, destructionFNRS->maxFragmentSize);
        int voxel = data.GetNearestVoxel(localPoint, hit.maxDistance);
        if (voxel == VoxelData::None) break;

        clump.clear();
        while (int(clump.size()) < size) {
            // The clump starts at the voxel nearest to the hit and grows as a random walk, each
            // step from the voxel taken last. It ends early, smaller than `size`, where that voxel
            // has no neighbour to offer.
            if (!clump.empty()) voxel = data.GetRandomNeighboar(voxel);
            if (voxel == VoxelData::None) break;
            clump.push_back(data.Take(voxel));
        }
        // With the delay, clumps come off one per frame.
        if (delayRecalculation) co_await NextFrame();
        if (!clump.empty()) AddClump(" Fragment", clump, hit.normal * destructionGS->collisionForce);
    }
}

Sequence VoxelObject::ReleaseSearchedFragments(Hit hit, int count) {
    // Empty slots stay in the list without a position, so that the indexes the search returns are
    // slots of `fragmentsT`.
    std::vector<std::optional<Vec3>> positions(fragmentsT.size());
    for (int slot = 0; slot < fragmentsT.Count(); ++slot) {
        if (fragmentsT[slot]) positions[slot] = fragmentsT[slot]->Position();
    }
    const auto search = std::make_shared<FragmentBuilder>(std::move(positions), count, hit.point);
    _now.fragmentBuilder = search;
    if (delayRecalculation) co_await NextFrame();
    // During the frame's wait the search may have been dropped or replaced. Its result then no
    // longer belongs to this object's state, and nothing is released.
    if (_now.fragmentBuilder != search) co_return;
    _now.fragmentBuilder = nullptr;

    const int record = CpiManager::Instance().CpiModeActive ? NoRecord : PlaceInSave();
    for (const int slot : search->GetFragments()) {
        const Ref<VoxelFragment> fragment = fragmentsT[slot];
        if (!fragment || Distance(fragment->Position(), hit.point) > hit.maxDistance) continue;
        Release(*fragment).AddExplosionForce(destructionGS->explosionForce, hit.point,
                                             destructionGS->explosionDistance);
        Run(DelayedCloseFragment(fragment));
        fragment->Run(fragment->Close());
        if (record != NoRecord) DataManager::Instance().AddVoxelChildIndex(record, fragment->childIndex);
        fragment->parentVoxelObject = this;
    }
}

void VoxelObject::ReleaseNearestFragments(const Hit& hit) {
    const auto distanceOf = [&](const Ref<VoxelFragment>& fragment) {
        // A fragment still in the object is inactive, and `Release` activates it. Empty slots and
        // released fragments thus count as infinitely far away.
        return fragment && !fragment->Object().IsActiveSelf() ? Distance(fragment->Position(), hit.point) : Infinity;
    };
    for (int released = 0; released < VoxelBudget(hit) && !fragmentsT.empty();) {
        const Ref<VoxelFragment> nearest = *std::ranges::min_element(fragmentsT, {}, distanceOf);
        // The test for `Infinity` is needed on its own: with an infinite `maxDistance` the second
        // test would let an empty slot through to be dereferenced.
        if (distanceOf(nearest) == Infinity || distanceOf(nearest) > hit.maxDistance) return;
        Release(*nearest).AddForce(hit.normal * destructionGS->collisionForce, ForceMode::Impulse);
        // The budget is in voxels, not fragments. With a budget of 10 and fragments of 6 voxels,
        // two break away, 12 voxels in all.
        released += int(nearest->fragment.size());
    }
}

Sequence VoxelObject::DelayedCloseFragment(Ref<VoxelFragment> fragment) {
    co_await Seconds(FragmentSeconds);
    SetActive(fragment, false);
}

int VoxelObject::PlaceInSave() {
    const Ref<VoxelBoss> boss = VoxelBoss::instance;
    const int part = boss ? boss->BossVoxels().IndexOf(this) : NoRecord;
    if (part == NoRecord) return NoRecord;
    // After the records of the Cubrix parts, which were there first: a boss of both kinds keeps them apart, and the
    // saves of bosses of one kind read as they always did.
    return int(boss->DynamicVoxelObjs().size()) + part;
}

List<int>* VoxelObject::SavedDamage() {
    const int record = PlaceInSave();
    return record == NoRecord ? nullptr : &DataManager::Instance().VoxelChildIndexes(record);
}

// The lost fragments' voxels leave the grid, and the fragments themselves stay hidden and are
// moved away, without forces or events. One new mesh at the end covers them all.
void VoxelObject::Dispose() {
    const List<int>* const saved = SavedDamage();
    if (!saved || saved->empty() || !fragmentParent) return;
    for (const int slot : *saved) {
        // Saved indexes may not fit the current fragments, so those out of range or with an empty
        // slot are passed over.
        if (!fragmentsT.HasIndex(slot) || !fragmentsT[slot]) continue;
        RemoveVoxelsOf(*fragmentsT[slot]);
        fragmentsT[slot]->Object().SetPosition(fragmentParent->ToWorld(OutOfReach)).SetParent({});
    }
    Recalculate();
}

}  // namespace Rubblex
