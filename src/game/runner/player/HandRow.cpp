/*
 * Moves, mirrors, recolours and retires the hands of whatever list the caller passes, and keeps no
 * state between calls. SendToPool skips empty references, while the other loops dereference each
 * entry, so those need a list of live hands. An empty list does nothing.
 */
#include "game/runner/player/HandRow.h"

#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "game/marketing/HandUpgrader.h"
#include "game/runner/hands/Hand.h"

using namespace engine;

namespace HandRow {
namespace {

constexpr float JoinedHeight = 2, DisposedHeight = 8;
constexpr int VolterJoinedBulletLevel = 3;

}  // namespace

void SetLocalHeight(SceneObject& object, float y) {
    object.SetLocalPosition({object.LocalPosition().x, y, object.LocalPosition().z});
}

void TurnTowards(SceneObject& object, Vec3 point) {
    tween::RotateTo(object, LookRotation(point - object.Position()), 0.1f);
}

void SendToPool(List<Ref<Hand>>& hands) {
    // The list is emptied before the first hand leaves, so code that SendToPool sets off finds no
    // half-returned row.
    for (const Ref<Hand>& hand : std::exchange(hands, {})) {
        if (hand) hand->SendToPool();
    }
}

void LayOut(const List<Ref<Hand>>& hands, float (*handX)(int index)) {
    for (int i = 0; i < int(hands.size()); ++i) {
        SceneObject& hand = hands[i]->Object();
        // Square to the container, not to the world: a row rebuilt while it leans into a turn must not stay crooked.
        hand.SetLocalPosition({handX(i), 0, 0}).SetLocalRotation({});

        // Hands are modelled as left hands, so every other one is mirrored.
        Vec3 scale = hand.LocalScale();
        // The sign is set from the magnitude rather than flipped, so laying out the same row twice
        // changes nothing: a scale of 1.5 at place 0 becomes -1.5 both times.
        scale.x = i % 2 == 0 ? -std::abs(scale.x) : std::abs(scale.x);
        hand.SetLocalScale(scale);
    }
}

void ResetColors(const List<Ref<Hand>>& hands) {
    for (const Ref<Hand>& hand : hands) {
        hand->ResetUpgrades();
        hand->ResetColors(false);
    }
}

void SetCPIView(const List<Ref<Hand>>& hands, int level) {
    for (const Ref<Hand>& hand : hands) {
        if (const Ref<HandUpgrader> upgrader = hand->Get<HandUpgrader>()) upgrader->SetLevel(level);
    }
}

void Join(const List<Ref<Hand>>& hands, SuperHeroType hero) {
    for (const Ref<Hand>& hand : hands) {
        if (hand->Animator) hand->Animator->SetEnabled(true);
        SetLocalHeight(hand->Object(), JoinedHeight);
        // The height jumps at once, while the rotation eases back to the parent's own over a tenth
        // of a second.
        tween::RotateLocal(hand->Object(), {}, 0.1f);
        if (hero == SuperHeroType::Volter) hand->BulletLevel = VolterJoinedBulletLevel;
        if (hero == SuperHeroType::Brunt) hand->Object().Child(0).SetLocalAngles({0, 180, 0});
    }
}

void Dispose(const List<Ref<Hand>>& hands) {
    for (const Ref<Hand>& hand : hands) {
        SetLocalHeight(hand->Object(), DisposedHeight);
        hand->Object().SetAngles({-90, 0, 60});
    }
}

}  // namespace HandRow
