#pragma once

#include "engine/Core.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

/// The model of a boss scene's hand, which steps up at a plus gate and down at a minus one, and in its fourth model
/// carries two rockets. Stepping down from the weakest model ends the run.
class SpiderBossHand : public engine::Component {
public:
    static constexpr int RocketModel = 3;
    static constexpr float GateLockSeconds = 1;

    engine::List<engine::Ref<engine::SceneObject>> hands;   ///< Weakest first.
    engine::List<engine::Ref<engine::Animator>> handAnims;  ///< One for each model.
    int handIndex = -1;                                     ///< The model shown.
    engine::Ref<engine::ParticleSystem> plusGateParticle, minusGateParticle;
    bool gateTriggered = false;                          ///< Contacts are ignored while it is set.
    bool shootRocket = false;                            ///< The rocket model is shown.
    engine::Ref<engine::SceneObject> rocketShootPoint1;  ///< Each carries a rocket.
    engine::Ref<engine::SceneObject> rocketShootPoint2;
    engine::Ref<engine::SceneObject> rocketBullet;  ///< Template of a pooled bullet.
    engine::List<engine::Ref<engine::SceneObject>> rocketsToClose;

    void ChangeHand(bool upgrade);
    void DisableGateTriggered() { gateTriggered = false; }
    void DisableRockets();

private:
    void OnCreate() override { ChangeHand(true); }
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
