#pragma once

#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"

namespace engine {
class RigidBody;
}

namespace Cubrix::VoxelModifications {

/// Adds a habit to the voxel object beside it.
class VoxModification : public engine::Component {
protected:
    void OnCreate() override { targetObj = Get<VoxelObjBase>(); }
    engine::Ref<DynamicVoxelObj> dyn_targetObj() const { return targetObj.As<DynamicVoxelObj>(); }

    engine::Ref<VoxelObjBase> targetObj;
};

/// Leaves an effect behind when the object is used up.
class Mod_DestroyParticleEffect : public VoxModification {
public:
    engine::Ref<engine::SceneObject> particleEffect;  ///< A template.
    float destroyTime = 2;                            ///< Seconds.
    bool setParticleColor = false;                    ///< To one of the object's own.

private:
    void OnFirstFrame() override;
    void SpawnEffect();
};

/// Ends a fragment after a few seconds. Until then a small one is not carved by hits: it vanishes or is knocked away.
class Mod_SmallFragment : public VoxModification {
public:
    static constexpr float LifeSeconds = 5;

    int thresholdVoxelCount = 150;
    float destructionPercentage = 0.5f;  ///< The chance of vanishing, from 0 to 1.
    float destructionForce = 10;         ///< Units a second.
    bool isSmallFragment = false;

private:
    void OnFirstFrame() override;
    void OnRubblex(DynamicVoxelObj& sender, VoxDestructionEventArgs& arguments);
};

/// Makes the body as heavy as its voxels.
class Mod_VoxelMass : public VoxModification {
public:
    float voxelMass = 0.05f;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Weigh(const VoxelData& data);

    engine::Ref<engine::RigidBody> rb;
};

}  // namespace Cubrix::VoxelModifications

namespace Cubrix::Tools {

/// Throws the fragments of a hit away from where it landed.
class Mod_DestructionForce : public VoxelModifications::VoxModification {
public:
    bool inverseDirection = false;
    float destructionForce = 10;  ///< Units a second.

private:
    struct Push {
        engine::Ref<engine::RigidBody> body;
        engine::Vec3 velocity;
    };

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void Remember(engine::SceneObject& fragment);

    std::vector<Push> cachedFragments;  ///< A body waits here for as long as it is kinematic.
};

/// Marks an object that is to be made into voxels.
class VoxCreator : public engine::Component {};

}  // namespace Cubrix::Tools
