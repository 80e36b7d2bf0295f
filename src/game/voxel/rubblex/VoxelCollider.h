#pragma once

#include "engine/Core.h"

namespace engine {
class ParticleSystem;
}

namespace Rubblex {

/// The side of a bullet that meets voxels.
class VoxelCollider : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particleExplosion;  ///< A template.
};

}  // namespace Rubblex
