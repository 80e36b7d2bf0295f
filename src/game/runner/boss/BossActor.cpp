#include "game/runner/boss/BossActor.h"

#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/runner/boss/FpsBoss.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/player/Player.h"
#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"

using namespace engine;

namespace {

/// From the row: about where the finish line is, so that it comes up as the finish view lifts its eyes. Any sooner and
/// the run's view, which looks down at the road, would cut its face off at the top.
constexpr float RiseDistance = 80;
constexpr float RiseSeconds = 2.2f, FallSeconds = 2.4f;
constexpr int LimbVoxels = 60;  ///< The loss of a smaller island goes unremarked.

}  // namespace

void BossActor::OnCreate() {
    _boss = GetInParent<VoxelBoss>();
    _home = Object().LocalPosition();
    for (const auto& part : _boss->DynamicVoxelObjs()) {
        part->onVoxelsRemoved.Join(this, [this, part](std::span<const int>) { Flinch(*part); });
        part->onFragmentSpawned.Join(this, [this](SceneObject& chunk) { Tumble(chunk, 6); });
        part->onIsolationFragmentCreated.Join(this, &BossActor::LosePiece);
    }
    Lurk();
}

void BossActor::OnFrame() {
    const float ahead = Position().z - GameManager::Instance().Player->Position().z;
    if (_boss->Position() == VoxelBoss::OutOfSight) {
        if (_act != Act::Lurking) Lurk();
    } else if (_act == Act::Lurking && ahead < RiseDistance) {
        Rise();
    } else if (_act == Act::Wounded && _boss->isBossDefeated) {
        Fall();
    }
}

void BossActor::Lurk() {
    _act = Act::Lurking;
    tween::Kill(Object());
    Object().SetLocalPosition(_home + axis::Down * height).SetLocalRotation({});
}

void BossActor::Rise() {
    _act = Act::Standing;
    tween::MoveLocal(Object(), _home, RiseSeconds).Eased(Ease::OutCubic);
    SoundManager::Play(&SoundManager::MonsterRoar);
    ScreenShake{0.5f, RiseSeconds}.Play();
}

void BossActor::Flinch(const Cubrix::DynamicVoxelObj& part) {
    hitEffect->Copy(part.lastDestructionPoint);
    SoundManager::Play(&SoundManager::MonsterHit);
    ScreenShake{0.5f, 0.25f}.Play();
    if (_act == Act::Fallen) return;

    _act = Act::Wounded;
    if (!_recoil.IsActive()) _recoil = tween::RotateLocal(Object(), {-3, 0, 0}, 0.12f).Looped(2, Loop::Yoyo);
}

void BossActor::LosePiece(SceneObject& island) {
    Tumble(island, 0.7f);
    // Saved damage is replayed while it lurks, and drops its islands once more.
    const Ref<Cubrix::VoxelObjBase> voxels = island.Get<Cubrix::VoxelObjBase>();
    if (_act == Act::Wounded && voxels->ActiveVoxelCount() >= LimbVoxels) Get<FpsBoss>()->Shake();
}

void BossActor::Tumble(SceneObject& fragment, float radiansPerSecond) {
    fragment.Get<RigidBody>()->angularVelocity = _chance.OnSphere() * radiansPerSecond;
}

void BossActor::Fall() {
    _act = Act::Fallen;
    tween::Kill(Object());
    tween::RotateLocal(Object(), {-50, 0, 18}, FallSeconds).Eased(Ease::InQuad);
    tween::MoveLocalY(Object(), _home.y - height, FallSeconds).Eased(Ease::InCubic);
    SoundManager::Play(&SoundManager::MonsterRoar);
    ScreenShake{1.2f, FallSeconds}.Play();
}
