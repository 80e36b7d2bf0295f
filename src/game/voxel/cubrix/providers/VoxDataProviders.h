#pragma once

#include "engine/Core.h"

namespace Cubrix::VoxelObjects {
class VoxelObjBase;
}

namespace Cubrix::VoxDataProviders {

/// Fills the voxel object beside it with a grid before its first frame. A load that fails leaves the object as it was.
class VoxDataProvider : public engine::Component {
public:
    /// In editor mode the object is meshed within the call, and keeps only the mesh.
    virtual void Load(bool editorMode);
    virtual void Clear();
    virtual void ResetVoxelObject();

protected:
    engine::Ref<VoxelObjects::VoxelObjBase> targetObj;

private:
    void OnFirstFrame() override { Load(false); }
};

/// Provides a model of a .vox file.
class VoxFileDataProvider : public VoxDataProvider {
public:
    std::string modelPath;  ///< Below the asset folder, without the extension.
    int modelIndex = 0;
    bool useModelCaching = true;

    void Load(bool editorMode) override;
    /// Fetches the file without holding up the frame.
    engine::Sequence LoadFileUsingWebRequest();
};

/// Provides a solid cube of one colour.
class VoxCubeDataProvider : public VoxDataProvider {
public:
    int cubeSize = 30;  ///< Cells.
    engine::Color cubeColor{0.5f, 0.5f, 0.5f, 1};

    void Load(bool editorMode) override;
};

}  // namespace Cubrix::VoxDataProviders

namespace Cubrix {
using VoxDataProviders::VoxCubeDataProvider, VoxDataProviders::VoxDataProvider, VoxDataProviders::VoxFileDataProvider;
}
