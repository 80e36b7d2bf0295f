#pragma once

#include "engine/Core.h"

namespace engine {
class Animator;
}

namespace KorvelEngine::Scripts::Characters {

/// Tells the animator of a runner with legs what the runner is doing.
class HumanoidController : public engine::Component {
public:
    engine::Ref<engine::Animator> CharacterAnimator;

    void Run();
    void Idle();
    void Push();
    void Jump() { Trigger("Jumping"); }
    void Spin() { Trigger("Spin"); }
    void Dance() { Trigger("WaveDance"); }
    /// Until `StopDying` it will not run, idle or push.
    void Die();
    void StopDying() { _dying = false; }

private:
    void Trigger(std::string_view name);

    bool _pushing = false;
    bool _dying = false;
};

}  // namespace KorvelEngine::Scripts::Characters

using KorvelEngine::Scripts::Characters::HumanoidController;
