/*
 * Gives the heroes' bullets their own look and launch on top of the flight in Bullet. PreFire
 * poses a bullet just before it leaves, and ReadyGateCopy does so for a copy that a gate fires.
 * Mystaro's spell puts a timed sequence in front of the base Fire, and keeps its handle so that
 * ResetBullet can stop it.
 */
#include "game/runner/bullets/HeroBullets.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

void SpiderBullet::OnEnable() {
    Bullet::OnEnable();
    if (!_webObject) return;

    constexpr float Unfold = 0.1f;
    constexpr float SmallestWeb = 0.15f, DamageOfLargestWeb = 40;
    const float damage = std::min(GameManager::Instance().Player->DamageSum(), DamageOfLargestWeb);
    SkinnedMeshRenderer& web = *_webObject;
    const ElementModeManager& element = ElementModeManager::Instance();
    web.SetColor(element.IsInElementMode() ? element.GetElementColor() : _plainWebColor);
    web.SetBlendShapeWeight(0, 100);

    tween::Scale(Object().SetLocalScale(0), 1, Unfold);
    tween::RotateLocal(web.Object().SetLocalAngles({90, 0, 0}), {}, Unfold);
    // No damage gives a web of 0.15, 20 gives 0.225, and 40 or more gives 0.3.
    tween::Scale(web.Object().SetLocalScale(0), damage * SmallestWeb / DamageOfLargestWeb + SmallestWeb, Unfold);
    tween::Value(web, 100.0f, 0, Unfold, [&web](float folded) { web.SetBlendShapeWeight(0, folded); });
}

void FerroxBullet::ReadyGateCopy(const Bullet& /*original*/, Vec3 aim) {
    Object().LookAt(aim);
}

void GauntorBullet::PreFire() {
    // GrowIn ends at the scale it finds, so without this a bullet whose last growth was cut short
    // would stay small.
    Object().SetLocalScale(1);
    GrowIn(0.5f);
}

Quat RakkenBullet::Slant(::ShootSide side) {
    return side == ::ShootSide::Right ? Euler(60, 90, 90) : Euler(60, -90, -90);
}

void RakkenBullet::PreFire() {
    const int seed = SplitAngleData.seed;
    // Only the two bullets of a mirrored fan are slanted here; with any other seed the child keeps
    // the rotation it has.
    if (!_isReverseSplit || (seed != 0 && seed != 1)) return;
    Object().Child(0).SetLocalRotation(Slant(seed == 0 ? ::ShootSide::Left : ::ShootSide::Right));
}

void RakkenBullet::ReadyGateCopy(const Bullet& original, Vec3 aim) {
    ShootSide = original.ShootSide;
    // A gate's copy leans the other way from the slash that its hand throws.
    Object().Child(0).SetLocalRotation(Slant(ShootSide == ::ShootSide::Left ? ::ShootSide::Right : ::ShootSide::Left));
    Object().LookAt(aim);
}

void BruntBullet::ClearActiveElements() {
    for (const Ref<ParticleSystem>& particles : closeParticles) {
        // Stop ends the emission and Clear removes what is already out, so no old particles show
        // when the pooled bullet is used again.
        particles->Stop();
        particles->Clear();
    }
}

void BruntBullet::EnableElementParticles() {
    for (const Ref<ParticleSystem>& particles : closeParticles) particles->Play();
}

void BruntBullet::Close() {
    SetColliderStatus(false);
    ClearActiveElements();
    _moveTween.Kill();
    DestroyDelay();
}

void DuskarBullet::OnCreate() {
    _fullScale = Object().LocalScale();
}

void DuskarBullet::OnEnable() {
    Bullet::OnEnable();
    // It may be taken again before the last grow-in is over.
    Object().SetLocalScale(_fullScale);
    GrowIn(0.1f);
}

void MystaroBullet::ResetBullet(float damage) {
    Bullet::ResetBullet(damage);
    _localMoveTween.Kill();
    _scaleTween.Kill();
    // A spell that hit something while it was still being cast must not launch the next one.
    _cast.Stop();
}

void MystaroBullet::Fire() {
    _cast = RunAsync(Cast(std::nullopt));
}

void MystaroBullet::Fire(Vec3 relativePos) {
    _cast = RunAsync(Cast(relativePos));
}

Sequence MystaroBullet::Cast(std::optional<Vec3> relativePos) {
    if (!cantThrowBack) {
        const float seconds = Delay / 1000;
        const float runSpeed = GameManager::Instance().Player->CharacterController()->ForwardSpeed;
        // With a Delay of 200 and a run speed of 10, it moves 2 units ahead in 0.2 seconds,
        // keeping pace with the runner.
        _localMoveTween = tween::MoveLocalZ(Object(), seconds * runSpeed, seconds).Relative();
        // For that same Delay the growth takes 0.24 seconds, so it goes on a little into the
        // flight.
        _scaleTween = tween::Scale(Object().Child(0).SetLocalScale(0), 1, 1.2f * seconds);
        co_await Milliseconds(int(Delay));
    }
    relativePos ? Bullet::Fire(*relativePos) : Bullet::Fire();
}

void MystaroBullet::ReadyGateCopy(const Bullet& /*original*/, Vec3 /*aim*/) {
    // Cast skips its whole wait when cantThrowBack is set, so the copy flies at once.
    SetCanReturn(false);
}

void ThrownBullet::SetBulletLevel(int level) {
    BulletLevel = level;
    SetActive(views, false);
    // The level is the index itself, so views needs an entry for each level from 0 up.
    views[level]->SetActive(true);
}

void TidorBullet::PreFire() {
    Object().SetLocalScale(1);
    GrowIn(0.2f);
    const int seed = SplitAngleData.seed;
    if (!_isReverseSplit || (seed != 0 && seed != 1)) return;
    // Opposite up vectors roll the two tridents half a turn apart, while both point at finalPos.
    Object().LookAt(SplitAngleData.finalPos, seed == 0 ? axis::Down : axis::Up);
}

void TidorBullet::ReadyGateCopy(const Bullet& /*original*/, Vec3 aim) {
    Object().LookAt(aim);
}
