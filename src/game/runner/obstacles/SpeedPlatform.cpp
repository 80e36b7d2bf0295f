/*
 * Gives the rider the strip's speed on entry and resets it on exit or disable.
 */
#include "game/runner/obstacles/SpeedPlatform.h"

#include "engine/Physics.h"
#include "game/core/characters/CharacterController.h"
#include "game/runner/Layers.h"

using namespace engine;

void SpeedPlatform::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Player) return;
    _rider = other.GetInParent<CharacterController>();
    if (_rider) _rider->ForwardSpeed = _speed;
}

void SpeedPlatform::OnTriggerExit(Collider& other) {
    if (other.Layer() == Layers::Player) Release();
}

void SpeedPlatform::Release() {
    // The field is emptied as it is read, so an exit followed by a disable resets the speed once.
    if (const auto rider = std::exchange(_rider, {})) rider->ResetSpeed();
}
