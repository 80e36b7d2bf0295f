#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Marks an object that may walk by itself. Whoever takes over its motion, a ragdoll for one, disables it.
class NavAgent : public Component {};

}  // namespace engine
