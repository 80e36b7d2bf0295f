#pragma once

#include "engine/Core.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine
class PoolableObject;

/// A little builder that a hut places beside itself: it waves whenever it is enabled, then wanders the city's
/// navigation surface from one random reachable point to the next.
class Worker : public engine::Component {
public:
    static constexpr float WaveSeconds = 2.5f;
    /// Points drawn in one frame before it gives up until the next: far from any ground, none ever fits.
    static constexpr int DrawsPerFrame = 8;

    float walkRadius = 10;              ///< Metres round it in which the next destination is drawn.
    float targetDistanceThreshold = 1;  ///< Metres left at which it picks the next destination.
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> animator;  ///< Its figure's: "Wave", "Walk" and "Idle".
    bool isWaving = false;
    engine::Ref<::PoolableObject> PoolableObject;

    /// Sends the agent to a random point of the surface near it; false when a few draws found none.
    bool SetRandomDestination();

private:
    void OnEnable() override;
    void OnFrame() override;
    engine::Sequence Greet();
    /// While he waves: on the ground's height where he was put.
    void StandOnGround();
    void Show(std::string_view move);

    engine::Generator _draws{0x5EED};  ///< Only for show, so the game's own stream is left alone.
    std::string_view _shown;
};
