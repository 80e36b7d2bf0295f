/*
 * Gives voxel objects extra habits by listening to their events. Each habit joins its event on the
 * first frame, through the target that the base class looked up on creation. Most of the work then
 * happens in the listeners, but pushes on fragments are kept for the physics step.
 */
#include "game/voxel/cubrix/modifications/VoxModifications.h"

#include "engine/Physics.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace engine;

namespace Cubrix::VoxelModifications {

void Mod_DestroyParticleEffect::OnFirstFrame() {
    targetObj->onVoxelDestroy.Join(this, &Mod_DestroyParticleEffect::SpawnEffect);
}

void Mod_DestroyParticleEffect::SpawnEffect() {
    SceneObject& effect = particleEffect->Copy(Position(), Object().Rotation());
    effect.Destroy(destroyTime);
    const Ref<ParticleSystem> particles = effect.Get<ParticleSystem>();
    if (setParticleColor && particles) particles->settings.startColor = targetObj->GetColorFromVoxelData();
}

void Mod_SmallFragment::OnFirstFrame() {
    Object().Destroy(LifeSeconds);
    const Ref<DynamicVoxelObj> target = dyn_targetObj();
    // Judged once, here: with a threshold of 150, an object of 149 voxels is small and one of 150
    // is not. One that is whittled down later does not become small.
    isSmallFragment = target && target->CurrentVoxelData() && target->ActiveVoxelCount() < thresholdVoxelCount;
    if (isSmallFragment) target->onRubblex.Join(this, &Mod_SmallFragment::OnRubblex);
}

void Mod_SmallFragment::OnRubblex(DynamicVoxelObj&, VoxDestructionEventArgs& arguments) {
    // Makes `AddDestruction` return false before any cell is searched for or emptied.
    arguments.BlockDestruction = true;
    if (Random::Value() <= destructionPercentage) {
        targetObj->objectDestructionRequested = true;
    } else if (const Ref<RigidBody> body = Get<RigidBody>()) {
        const Vec3 away = Normalized(Position() - arguments.DestructionDate.start);
        body->AddForce(away * destructionForce, ForceMode::VelocityChange);
    }
}

void Mod_VoxelMass::OnCreate() {
    // The base finds `targetObj`, which the first frame relies on.
    VoxModification::OnCreate();
    rb = Get<RigidBody>();
}

void Mod_VoxelMass::OnFirstFrame() {
    targetObj->onVoxeldataChanged.Join(this, &Mod_VoxelMass::Weigh);
    // The grid may have been there before the listener was, so it is weighed once by hand. At 0.05
    // a voxel, 200 voxels weigh 10.
    if (const VoxelData* data = targetObj->CurrentVoxelData()) Weigh(*data);
}

void Mod_VoxelMass::Weigh(const VoxelData& data) {
    rb->mass = voxelMass * float(data.GetActiveVoxelCount());
}

}  // namespace Cubrix::VoxelModifications

namespace Cubrix::Tools {

void Mod_DestructionForce::OnFirstFrame() {
    if (!dyn_targetObj()) return Log::Warning("No dynamicVoxelobject found!");
    dyn_targetObj()->onFragmentSpawned.Join(this, &Mod_DestructionForce::Remember);
}

void Mod_DestructionForce::Remember(SceneObject& fragment) {
    const Ref<RigidBody> body = fragment.Get<RigidBody>();
    if (!body) return;
    // The point still belongs to this fragment's hit, as the object refuses new hits while it
    // spawns.
    const Vec3 away = Normalized(fragment.Position() - dyn_targetObj()->lastDestructionPoint);
    cachedFragments.push_back({body, (inverseDirection ? -away : away) * destructionForce});
}

void Mod_DestructionForce::OnPhysicsStep() {
    // A kinematic body would not take the push, so it stays in the list. Others are pushed once
    // and dropped, as are bodies that have gone.
    std::erase_if(cachedFragments, [](const Push& push) {
        if (push.body && push.body->isKinematic) return false;
        if (push.body) push.body->AddForce(push.velocity, ForceMode::VelocityChange);
        return true;
    });
}

}  // namespace Cubrix::Tools
