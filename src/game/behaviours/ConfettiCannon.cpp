/*
 * Enabling puts the children back at the origin and draws a random velocity and spin for each;
 * every frame then moves them under gravity and drag. Pieces and children are matched by index, so
 * their order must hold while the effect runs.
 */
#include "game/behaviours/ConfettiCannon.h"

using namespace engine;

namespace {

constexpr float Gravity = 900;
constexpr float Drag = 1.6f;  ///< The share of its speed that a piece loses in a second.

}  // namespace

void ConfettiCannon::OnEnable() {
    // The component's index keeps cannons fired in the same frame from sharing a pattern.
    Generator chance(uint64_t(Time::Frame()) + Id().index);
    _age = 0;
    _pieces.clear();
    for (const Ref<SceneObject>& child : Object().Children()) {
        child->SetLocalPosition({});
        const Vec2 share{chance.Range(0.05f, 1.0f), chance.Range(0.45f, 1.0f)};
        _pieces.push_back({{_velocity * share, 0}, chance.Range(-12.0f, 12.0f)});
    }
}

void ConfettiCannon::OnFrame() {
    const float seconds = Time::Delta();
    _age += seconds;
    for (int i = 0; Piece & piece : _pieces) {
        // Drag balances gravity at a fall of 900 / 1.6, about 560 units a second.
        piece.velocity += (axis::Down * Gravity - piece.velocity * Drag) * seconds;
        const float turned = piece.spin * _age;
        SceneObject& paper = Object().Child(i++);
        paper.SetLocalPosition(paper.LocalPosition() + piece.velocity * seconds);
        paper.SetLocalAngles({0, 0, Degrees(turned) / 2}).SetLocalScale({1, std::cos(turned), 1});
    }
}
