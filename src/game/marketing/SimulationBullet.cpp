/*
 * Moves a shot by a single tween whose length in time is the range over the speed, so a range of
 * 30 at speed 15 takes two seconds. The range alone decides where it stops, which may be short of
 * the target or beyond it.
 */
#include "game/marketing/SimulationBullet.h"

#include "game/runner/boss/PointDetector.h"

using namespace engine;

void SimulationBullet::Fire(float range, Vec3 targetPos, bool invokeParticle) {
    constexpr float Still = 1e-5f;
    TargetPos = targetPos;
    const Vec3 toTarget = targetPos - Position();
    const float length = glm::length(toTarget);
    // A target at the shot's own place gives no direction, and dividing by that length would spoil
    // the position.
    const Vec3 direction = length > Still ? toTarget / length : Vec3();
    Vec3 end = Position() + direction * range;
    if (cantFlight) end.y = 0;
    tween::Move(Object(), end, range / Speed).Eased(Ease::Linear).OnComplete([self = Ref(this), end, invokeParticle] {
        if (invokeParticle) PointDetector::OnBulletDie.Raise(end);
        self->Object().SetActive(false);
    });
}

void SimulationBullet::SpinFirstChild(float range, float delay) {
    constexpr Vec3 TwoTurns{0, 0, -720};
    if (Object().ChildCount() == 0) return;
    tween::RotateLocal(Object().Child(0), TwoTurns, range / Speed, tween::Turn::AddLocal)
        .Eased(Ease::Linear)
        .Delayed(delay);
}

void SimulationBullet::Destroy() {
    tween::Kill(Object());
    Object().SetActive(false);
}
