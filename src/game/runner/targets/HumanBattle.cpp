// A human as an enemy in a city battle.

#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/Human.h"

using namespace engine;

namespace {

constexpr float StrikeReach = 2;
/// On top of an enemy's own walk: slow enough that the hands get several shots at it before it strikes.
constexpr float ChaseSpeed = 1;
constexpr float TurnRate = 10;

}  // namespace

void Human::OnFrame() {
    if (HealthSlider) UpdateSlider();
    if (GameManager::Instance().IsIdleScene && !_isDead) Fight();
}

void Human::UpdateSlider() {
    HealthSlider->SetValue(Health / StartHealth);
    HealthSlider->Object().SetActive(Health != StartHealth && Health > 0);
    HealthSlider->Object().Parent()->SetAngles({0, isShooterThief ? 0 : 180, 0});
}

void Human::Fight() {
    SceneObject& body = Object();
    body.SetLocalPosition(body.LocalPosition() * Vec3(1, 0, 1));

    IdleTarget = NearestHand();
    if (IdleTarget) {
        const Vec3 target = IdleTarget->Position();
        const Quat facing = LookRotation((target - Position()) * Vec3(1, 0, 1));
        body.SetRotation(Slerp(body.Rotation(), facing, TurnRate * Time::Delta()));
        if (!isHitting) {
            distance = Distance(Position(), target);
            const bool isFar = distance > StrikeReach;
            if (isFar)
                body.SetPosition(
                    MoveTowards(Position(), {target.x, Position().y, target.z + 1}, ChaseSpeed * Time::Delta()));
            Animator().SetTrigger(isFar ? "Running" : "Melee");
        }
    }
    if (distance > StrikeReach) isHitting = false;
}

Ref<Hand> Human::NearestHand() const {
    // The hands stand in an arc, and each enemy goes for the one nearest it, so that they fall on the whole front.
    Ref<Hand> nearest;
    for (const Ref<Hand>& hand : GameManager::Instance().Player->Weapons()) {
        if (!hand || !hand->HasHealth()) continue;
        if (!nearest || Distance(Position(), hand->Position()) < Distance(Position(), nearest->Position()))
            nearest = hand;
    }
    return nearest;
}

void Human::IdleMeleeHitEvent() {
    const GameManager& game = GameManager::Instance();
    if (game.IsIdleScene && IdleTarget) game.Player->GetHit(*IdleTarget);
}

void Human::CheckIfRunOrWalk() {
    if (IdleTarget && IsDistanceFar(Object(), IdleTarget->Object())) isHitting = false;
}

bool Human::IsDistanceFar(const SceneObject& human, const SceneObject& hand) {
    return Distance(human.Position(), hand.Position()) > StrikeReach;
}
