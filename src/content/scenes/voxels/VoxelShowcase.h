#pragma once

namespace engine {
class Scene;
}

namespace scenes {

/// The voxel modes and providers that the bosses do not use.
void BuildVoxelShowcase(engine::Scene& scene);

}  // namespace scenes
