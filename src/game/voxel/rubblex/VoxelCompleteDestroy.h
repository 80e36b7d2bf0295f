#pragma once

#include "engine/Core.h"

class HandBall;

namespace Rubblex {

class VoxelObject;

/// Marks a voxel object that belongs with others and holds a prize. It is data for a scene, and does nothing itself.
class VoxelCompleteDestroy : public engine::Component {
public:
    bool _isDestroyed = false;
    int _initialVoxelCount = 0;
    engine::List<engine::Ref<VoxelCompleteDestroy>> OtherVoxels;
    engine::Ref<VoxelObject> _voxelList;
    engine::Ref<engine::SceneObject> _fragmentsParent;
    engine::Ref<HandBall> _handBall;
};

}  // namespace Rubblex
