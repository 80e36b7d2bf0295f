/*
 * Throws a weapon over a reach derived from the range, then brings it home. AimAlong fixes
 * LastDestination and Throw flies there, so the aim has to come first. Closing leads to TurnBack,
 * which either sets lerpFirePos, so that OnFrame chases the moving FirePoint until the weapon is
 * caught, or returns it to the pool at once. PreFire clears lerpFirePos again for the next throw.
 */
#include "game/runner/bullets/ReturningBullets.h"

#include "engine/Physics.h"
#include "game/behaviours/Follower.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/player/BuffManager.h"

using namespace engine;

float ReturningBullet::Reach() const {
    // A distance of 16 has the fourth root 2 and reaches 18 units; 81 has the root 3 and reaches
    // 27.
    return std::pow(BulletFlyData.distance, 1 / RootPower) * DistanceMultiplier;
}

void ReturningBullet::AimAlong(Vec3 direction) {
    LastDestination = Position() + Normalized(direction) * Reach();
}

Tween ReturningBullet::Throw() {
    return Fly(tween::Move(Object(), LastDestination, FlightSeconds()));
}

void ReturningBullet::TurnBack() {
    _moveTween.Kill();
    ClearActiveElements();
    lerpFirePos = !cantThrowBack;
    if (cantThrowBack) DestroyDelay();
}

void ReturningBullet::OnFrame() {
    if (!lerpFirePos) return;
    if (!FirePoint) return DestroyDelay();

    constexpr float CaughtSquared = 0.2f;
    const Vec3 home = FirePoint->Position();
    // It returns at twice its flight speed, and MoveTowards stops at the hand rather than shooting
    // past it.
    Object().SetPosition(MoveTowards(Position(), home, Time::Delta() * _bulletSpeed * 2));
    const Vec3 gap = home - Position();
    if (glm::dot(gap, gap) <= CaughtSquared) DestroyDelay();
}

void ReturningBullet::SetElementMode() {
    if (!ElementModeManager::HasInstance()) return;
    if (Object().IsActive()) {
        for (const Ref<SceneObject>& particles : elementParticles) particles->SetParent(Object());
    }
    ElementModeManager::Instance().IsInElementMode() ? ShowElementParticle() : DisableElementParticles();
}

void AegisorBullet::PreFire() {
    constexpr float Size = 0.7f;
    lerpFirePos = false;
    // A negative x mirrors the shield for the left hand. GrowIn below takes this scale as its
    // goal, so it must be set first.
    Object().SetLocalScale({ShootSide == ::ShootSide::Left ? -Size : Size, Size, Size});
    if (_isReverseSplit) Object().SetAngles({0, SplitAngleData.seed == 1 ? 180 : 0, 0});
    GrowIn(0.2f);
}

void AegisorBullet::Fire() {
    AimAlong(axis::Forward);
    // The wait is kept in _moveTween, so that TurnBack can also cancel a throw that has not begun.
    // The destination was fixed before the hold and does not move with the hand.
    _moveTween = tween::Wait(*this, HoldSeconds())
                     .OnUpdate(this, [this] { Object().SetPosition(FirePoint->Position()); })
                     .OnComplete(this, [this] { Throw(); });
}

void AegisorBullet::Fire(Vec3 relativePos) {
    AimAlong(relativePos);
    Throw().Delayed(HoldSeconds());
}

void AegisorBullet::Close() {
    if (!BuffManager::Instance().CanPierce) SetColliderStatus(false);
    TurnBack();
}

void AegisorBullet::ReadyGateCopy(const Bullet& /*original*/, Vec3 aim) {
    Object().LookAt(aim);
    SetCanReturn(false);
}

void VolterBullet::PreFire() {
    lerpFirePos = false;
    hammersParent->SetLocalRotation({});
    Collider()->size = {};
    if (ShootSide != ::ShootSide::Null) Object().SetLocalScale(1.8f).SetAngles({0, 90, 0});
    follower->Target = followTarget;
    follower->FollowPosition = follower->FollowRotation = true;
    GrowIn(0.2f);
}

void VolterBullet::Fire() {
    AimAlong(axis::Forward);
    Throw().Delayed(HoldSeconds()).OnStart(this, &VolterBullet::LeaveHand, false);
}

void VolterBullet::Fire(Vec3 relativePos) {
    // With a Delay of 200 the hold is 0.3 seconds. The tumble below waits just as long, so that it
    // starts with the flight.
    const float hold = cantThrowBack ? 0 : HoldSeconds();
    AimAlong(relativePos);
    Throw().Delayed(hold).OnStart(this, &VolterBullet::LeaveHand, _isReverseSplit);
    _tumbleTween = tween::RotateLocal(Object(), {0, 0, 720}, FlightSeconds(), tween::Turn::AddLocal).Delayed(hold);
}

void VolterBullet::LeaveHand(bool fannedOut) {
    DisposeFollowTarget();
    Collider()->size = {};
    // The collider grows from nothing over 0.3 seconds instead of appearing at full size beside
    // the hand.
    _colliderTween = tween::Field(*Collider(), Collider()->size, colliderSize, 0.3f);
    if (fannedOut) {
        const int seed = SplitAngleData.seed;
        // Seeds 0 and 1 lean 10 degrees to either side of the 90 that the others get.
        Object().SetAngles({0, seed == 0 ? 100 : seed == 1 ? 80 : 90, 0});
        return;
    }
    // Only Right gives 1 here; Left and Null both spin the other way.
    const float side = ShootSide == ::ShootSide::Right ? 1 : -1;
    const float seconds = FlightSeconds();
    _rotateTween =
        tween::RotateLocal(*hammersParent, {0, 0, 720 * side}, seconds, tween::Turn::AddLocal).Eased(Ease::Linear);
    _rotateVerticalTween = tween::Rotate(Object(), {0, 90 * side, 0}, 0.2f * seconds).Eased(Ease::Linear);
}

void VolterBullet::FireBoss(Vec3 hitPos) {
    // The base method runs PreFire, which empties the collider and starts the following, so both
    // are set right only after it.
    Bullet::FireBoss(hitPos);
    DisposeFollowTarget();
    Collider()->size = colliderSize;
}

void VolterBullet::Close() {
    SetColliderStatus(false);
    // These run apart from _moveTween, which TurnBack kills; left alone, they would go on turning
    // and resizing the hammer on its way home.
    for (const Tween& running : {_rotateVerticalTween, _rotateTween, _tumbleTween, _colliderTween}) running.Kill();
    TurnBack();
}

void VolterBullet::ReadyGateCopy(const Bullet& /*original*/, Vec3 aim) {
    Object().Move(axis::Up * 1.5f);
    Object().LookAt(aim);
    SetCanReturn(false);
}

void VolterBullet::DisposeFollowTarget() {
    follower->FollowPosition = follower->FollowRotation = false;
}
