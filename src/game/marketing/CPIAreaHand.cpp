#include "game/marketing/CPIAreaHand.h"

#include <cmath>

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "game/behaviours/DieTimer.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/marketing/SimulationBullet.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/hands/Hand.h"

using namespace engine;

namespace {

constexpr float RangePower = 2.6f, RangeScale = 0.0335f;
constexpr float ThrowSeconds = 0.4f;  ///< Of a shield or hammer held up before it flies.

/// From nothing to the scale it has, after a delay.
void ScaleIn(SceneObject& bullet, float seconds, float delay = 0) {
    const Vec3 scale = bullet.LocalScale();
    bullet.SetLocalScale(Vec3());
    tween::Scale(bullet, scale, seconds).Eased(Ease::Linear).Delayed(delay);
}

void Face(SceneObject& bullet, Vec3 target) {
    if (target != bullet.Position()) bullet.SetRotation(LookRotation(target - bullet.Position()));
}

void Hold(SceneObject& bullet, Bullet& shot, const Ref<SceneObject>& holder) {
    shot.cantThrowBack = true;
    if (holder) bullet.SetParent(holder, Keep::World);
}

}  // namespace

void CPIAreaHand::OnEnable() {
    if (!_hand) _hand = Get<Hand>();
}

float CPIAreaHand::FlightRange() const {
    return std::pow(_range, RangePower) * rangeMulti * RangeScale;
}

void CPIAreaHand::Attack() {
    StopSequences();
    Run(GenerateBullet());
}

Sequence CPIAreaHand::GenerateBullet() {
    Hand& hand = *_hand;
    const SuperHeroType hero = hand.SuperHeroType;
    if (hand.Animator) {
        hand.Animator->ResetTrigger("Attack");
        hand.Animator->ResetTrigger("Idle");
        hand.Animator->SetTrigger("Attack");
    }
    hand.SetAnimatorSpeed(_animatorSpeed);

    if (hero != SuperHeroType::Aegisor) {
        co_await Seconds(_shootDelay);
    } else if (_firePointManual) {
        for (const Ref<SceneObject>& held : _firePointManual->Children()) held->Destroy();
    }

    SceneObject& bullet = hand.Bullet()->Object().Copy(hand.FirePoint()->Position());
    bullet.SetLocalScale(bullet.LocalScale() * _bulletScale);
    Bullet& shot = *bullet.Get<Bullet>();
    shot.ClearTrail();
    shot.SetColliderStatus(true);
    // Its timer's own five seconds outlast any flight; a shot that met nobody is then cleared away.
    bullet.GetOrAdd<DieTimer>()._useScaleAnimation = false;
    const float range = FlightRange();
    Vec3 target = DebugSphere::instance ? DebugSphere::instance->Position() : hand.FirePoint()->Position();
    SimulationBullet& flight = bullet.GetOrAdd<SimulationBullet>();

    switch (hero) {
        case SuperHeroType::Gauntor:
            ScaleIn(bullet, 0.35f);
            Face(bullet, target);
            break;
        case SuperHeroType::Ferrox: Face(bullet, target); break;
        case SuperHeroType::Rakken:
            ScaleIn(bullet, 0.1f);
            Face(bullet, target);
            break;
        case SuperHeroType::Volter:
            Hold(bullet, shot, _firePointManual);
            Face(bullet, target);
            flight.Speed = _bulletSpeed;  // The spin lasts as long as the flight.
            flight.SpinFirstChild(range, ThrowSeconds);
            tween::MoveY(bullet, bullet.Position().y + 1, ThrowSeconds).Eased(Ease::Linear);
            tween::RotateLocal(bullet, {-20, 0, 0}, ThrowSeconds, tween::Turn::AddLocal).Eased(Ease::Linear);
            ScaleIn(bullet, 0.1f, 0.1f);
            break;
        case SuperHeroType::Brunt: {
            const Vec3 fist = hand.FirePoint()->Position();
            bullet.SetPosition({fist.x, 1, fist.z});
            target.y = 1;
            break;
        }
        case SuperHeroType::Merculo:
        case SuperHeroType::Duskar: ScaleIn(bullet, 0.1f); break;
        case SuperHeroType::Aegisor:
            Face(bullet, target);
            Hold(bullet, shot, _firePointManual);
            ScaleIn(bullet, 0.1f, 0.1f);
            break;
        case SuperHeroType::Tidor:
            ScaleIn(bullet, 0.2f);
            Face(bullet, target);
            break;
        case SuperHeroType::Mystaro: ScaleIn(bullet, 0.5f); break;
        default: break;  // Weblin's web, and the heroes of no roster, fly as they are.
    }
    flight.Speed = _bulletSpeed;

    if (hero == SuperHeroType::Volter || hero == SuperHeroType::Aegisor) {
        co_await Seconds(ThrowSeconds);
        bullet.SetParent({}, Keep::World);
    }
    flight.Fire(range, target, true);

    // A wait of nothing or less still takes a frame, so a hand that shoots as fast as it can shoots once a frame.
    co_await Seconds(_repeatRate - _shootDelay);
    Run(GenerateBullet());
}
