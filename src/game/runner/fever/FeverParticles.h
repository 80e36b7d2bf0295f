#pragma once

#include "engine/Core.h"

namespace engine {
class ParticleSystem;
}

/// What a target shows once a fever bullet of one kind has hit it.
struct FeverParticles {
    engine::List<engine::Ref<engine::ParticleSystem>> FeverParticleList;

    void Show(bool shown) const;
};
