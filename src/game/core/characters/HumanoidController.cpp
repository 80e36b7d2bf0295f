/*
 * Turns the runner's actions into animator triggers, with two flags that hold back unsuitable
 * ones.
 */
#include "game/core/characters/HumanoidController.h"

#include "engine/animation/Animator.h"

void HumanoidController::Run() {
    if (_dying) return;
    Trigger("Running");
    _pushing = false;
}

void HumanoidController::Idle() {
    if (!_dying) Trigger("DynIdle");
}

void HumanoidController::Push() {
    // Repeated contacts trigger the push once, until `Run` or `Die` clears the flag.
    if (_dying || _pushing || !CharacterAnimator) return;
    Trigger("JogBox");
    _pushing = true;
}

void HumanoidController::Die() {
    Trigger("Death");
    _pushing = false;
    _dying = true;
}

void HumanoidController::Trigger(std::string_view name) {
    if (CharacterAnimator) CharacterAnimator->SetTrigger(name);
}
