/*
 * Moves its object by speed and frame time, and turns it round at the x limits when looping.
 */
#include "game/core/motion/AutoMover.h"

using namespace engine;

void AutoMover::OnEnable() {
    Speed = Loop ? Random::Range(3.0f, 5.0f) : _initialSpeed;
}

void AutoMover::Move() {
    _movement = Direction * (Speed / 10) * Time::Delta();
    Object().Move(MovementSpace == Space::Self ? Object().Rotation() * _movement : _movement);
    if (!Loop) return;
    const float x = Object().LocalPosition().x;
    // Sets the direction outright, since flipping it could trap an object that is still outside
    // the limit.
    if (x < MinX) Direction = axis::Right;
    if (x > MaxX) Direction = axis::Left;
}
