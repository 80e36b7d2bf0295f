#include "game/runner/player/HandRow.h"

#include "engine/animation/Animator.h"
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

void Join(const List<Ref<Hand>>& hands, SuperHeroType hero) {
    for (const Ref<Hand>& hand : hands) {
        if (hand->Animator) hand->Animator->SetEnabled(true);
        SetLocalHeight(hand->Object(), JoinedHeight);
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
