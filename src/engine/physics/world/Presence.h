#pragma once

#include <array>

#include "engine/physics/RigidBody.h"

namespace engine::physics {

inline constexpr int LayerCount = 32;

/// What holds for the whole physical world.
struct Settings {
    std::array<LayerMask, LayerCount> meets;  ///< For each layer, those it meets.
    Vec3 gravity{0, -9.81f, 0};

    Settings() { meets.fill(AllLayers); }
};

/// What a collider is to the others.
enum class Role : uint8_t {
    Trigger,
    Fixed,   ///< Solid, and not moved by physics: it has no body, or a kinematic one.
    Free,    ///< Solid, on a dynamic body.
    Driven,  ///< The same, but the game has moved the body since the last step.
    Count
};

/// One collider during one step.
struct Presence {
    Collider* collider;
    DynamicActor* actor;  ///< Of its body, when it is free or driven.
    Role role;
    int layer;
    Volume volume;
    Vec3 motion;    ///< Since the last step; zero after a teleport.
    Vec3 velocity;  ///< In units a second.
};

/// Two presences whose bounds overlap, by their places in the step's list.
struct Pair {
    uint32_t first, second;
};

}  // namespace engine::physics
