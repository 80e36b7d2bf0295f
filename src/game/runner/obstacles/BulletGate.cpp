/*
 * Answers a bullet in the gate with one pooled copy for each angle, then passes the hit to the
 * original; a blocker only passes the hit on. Both look at the layer first and ask for the Bullet
 * component only on a match.
 */
#include "game/runner/obstacles/BulletGate.h"

#include "engine/Physics.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"

using namespace engine;

namespace {

Ref<Bullet> BulletOf(const Collider& collider) {
    return collider.Layer() == Layers::Bullet ? collider.Get<Bullet>() : nullptr;
}

}  // namespace

Vec3 BulletGate::GetPointOnCircle(float radius, float angle) {
    return SplitData::GetPointOnCircle(radius, angle);
}

void BulletGate::OnTriggerEnter(Collider& other) {
    const Ref<Bullet> bullet = BulletOf(other);
    if (!bullet) return;
    // Angle and shoot point share an index, so `_shootPoints` needs at least as many entries as
    // there are angles.
    for (int i = 0; i < firePointAngles.Count(); ++i) FireCopy(*bullet, float(firePointAngles[i]), *_shootPoints[i]);
    // The original is hit last, because each copy still reads its data, damage and height.
    bullet->OnHit();
}

void BulletGate::FireCopy(Bullet& original, float angle, SceneObject& shootPoint) {
    const float distance = original.BulletFlyData.distance;
    const Vec3 flight = GetPointOnCircle(distance, angle);
    Bullet& copy = *LevelManager::Instance().GetOrAddPool(original.Object()).Get(shootPoint.Position()).Get<Bullet>();
    copy.SplitAngleData = {.angle = angle, .finalPos = flight};
    copy.BulletFlyData = original.BulletFlyData;
    copy.followTarget = {};  // The hand that held it in its last life must not pull it back through the gate.
    copy.SetBulletLevel(original.BulletLevel);
    copy.PassDelayAndRange(original.Delay, distance);
    copy.ResetBullet(original.Damage);
    // Only this call drops the sign of the distance; the flight keeps it.
    copy.InitalizeBullet(std::abs(distance));
    copy.FirePoint = shootPoint;
    copy.PreFire();
    // The end point is measured from the gate, not from the shoot point, and raised by the
    // original's height.
    copy.ReadyGateCopy(original, Position() + flight + axis::Up * original.Position().y);
    copy.Fire(flight);
}

void BulletBlocker::OnTriggerEnter(Collider& other) {
    if (const Ref<Bullet> bullet = BulletOf(other)) bullet->OnHit();
}
