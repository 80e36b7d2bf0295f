#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"
#include "engine/storage/VoxFile.h"

namespace Rubblex {

class VoxelObject;

/// A piece of a voxel object that is cut when it loads, and waits hidden in its place until a hit releases it.
class VoxelFragment : public engine::Component {
public:
    engine::Ref<VoxelObject> parentVoxelObject;  ///< None until it has been released once.
    engine::Ref<VoxelObject> voxOrigin;
    std::vector<int> fragment;  ///< Its cells in the origin's grid.
    int childIndex = 0;         ///< Its slot in the origin, and its key in the boss's save.

    /// It must already stand in its place under the origin's fragment parent.
    void BuildObject(std::span<const engine::ModelVoxel> voxels, std::vector<int> cells, engine::MaterialPtr material,
                     VoxelObject& origin);
    /// Hides it after a while.
    engine::Sequence Close();
    /// Hides it in its place again, wherever the origin has gone meanwhile.
    void ResetFrag();

private:
    void OnEnable() override;

    engine::Vec3 startPosition;  ///< Under the fragment parent.
};

}  // namespace Rubblex
