#pragma once

#include "engine/core/Ref.h"
#include "game/voxel/cubrix/data/DestructionData.h"

namespace engine {
class SceneObject;
}

// Voxel objects of one kind share their settings, and never change them.

namespace Cubrix::Settings {

/// How a voxel object gets its mesh and its collider.
struct MeshSettingsObj {
    /// What becomes of the scene object when the voxel object is used up.
    enum class EmptyAction { Destroy = 0, Deactive = 1, None = 2 };
    enum class MeshCalculationType { Simple = 0, Parallel3 = 1 };

    EmptyAction emptyAction = EmptyAction::Destroy;
    bool useThreadedCollisionBaking = true;
    bool freezeRbWhileBaking = true;  ///< Holds the body still until its mesh collider first has a shape.
    MeshCalculationType mesherType = MeshCalculationType::Simple;
    bool meshConstructionJob = true;  ///< When off, the main thread turns the faces into a mesh.
};

/// What happens to voxels that have lost their hold.
struct IsoSettings {
    enum class IsolationMode { None = 0, Remove = 1, Fragment = 2 };
    /// The side of the grid that holds voxels up. With `None` it is the first solid cell that does.
    enum class IsolationOrigin { XPos = 0, XNeg = 1, YPos = 2, YNeg = 3, ZPos = 4, ZNeg = 5, None = 6 };

    IsolationMode isolationMode = IsolationMode::Fragment;
    bool runIsolationOnStart = true;
    engine::Ref<engine::SceneObject> isolationFragmentPrefab;
    int minVoxelCount = 0;  ///< An island must have more than this to be spawned.
};

/// What happens to voxels that are hit.
struct DynSettings {
    enum class DestructionMode { Remove = 0, SingleFragment = 1, SphereBasedFragments = 2, VoxelFragment = 3 };

    DestructionMode destructionMode = DestructionMode::SphereBasedFragments;
    engine::Ref<engine::SceneObject> fragmentPrefab;
    engine::Ref<engine::SceneObject> voxelPrefab;  ///< One unit large.
    SphereFragmenterData defaultSphereSettings;
    VoxelFragmenterData defaultVoxelSettings;
    int maxFragmentsPerFrame = 20;  ///< 0 spawns them all at once.
};

}  // namespace Cubrix::Settings

namespace Cubrix {
using Settings::DynSettings, Settings::IsoSettings, Settings::MeshSettingsObj;
using DestructionMode = DynSettings::DestructionMode;
using IsolationMode = IsoSettings::IsolationMode;
using IsolationOrigin = IsoSettings::IsolationOrigin;
}  // namespace Cubrix
