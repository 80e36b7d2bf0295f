/*
 * Drops the bricks of a wall in list order when bullets, fever hits or a blast reach it, and
 * returns the wall to its pool once the last is out. `_dropCount` is the index of the next brick
 * for every kind of hit, and `_destroyed` ends the dropping. Each enable restores the bricks by
 * index from what OnCreate saved, so `_parts` must keep its order.
 */
#include "game/runner/obstacles/GateBarrier.h"

#include "engine/Physics.h"
#include "game/core/random/RandomExtension.h"
#include "game/core/sound/SoundManager.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/fever/FeverHit.h"

using namespace engine;

PoolableObject& GateBarrier::PoolableObject() {
    if (!_poolableObject) _poolableObject = Get<::PoolableObject>();
    return *_poolableObject;
}

int GateBarrier::totalHp() const {
    // 12 bricks at 3 a hit give 4. A drop count of zero gives 0 instead of a division by zero.
    return _dropCountPerHit == 0 ? 0 : _parts.Count() / _dropCountPerHit;
}

void GateBarrier::OnCreate() {
    _savedTransforms.clear();
    for (const Ref<RigidBody>& brick : _parts) _savedTransforms.push_back(TweenExtension::SaveData(brick->Object()));
}

void GateBarrier::OnEnable() {
    ResetItem();
}

void GateBarrier::OnDisable() {
    // A return still pending must not fire after the wall has been taken from the pool again.
    CancelScheduled(&GateBarrier::SendPoolAsync);
}

void GateBarrier::ResetItem() {
    _destroyed = false;
    for (int i = 0; i < _parts.Count(); ++i) {
        SceneObject& brick = _parts[i]->Object();
        // The tween from Throw has to end before the saved placement is loaded, or it could go on
        // changing the brick.
        tween::Kill(brick);
        _parts[i]->isKinematic = true;
        TweenExtension::LoadData(brick.SetParent(Object()), _savedTransforms[i]);
        brick.SetLocalScale(1).SetActive(true);
    }
    Object().SetLocalScale(1);
    _dropCount = 0;
    _collider->SetEnabled(true);
}

void GateBarrier::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Bullet) return;
    if (IsFeverHit(other.Object())) {
        OnHitFeverMode();
    } else if (const auto bullet = other.Get<Bullet>()) {
        bullet->OnHit();
        DropParts(_dropCount, _dropCount + _dropCountPerHit);
    }
}

void GateBarrier::DropParts(int start, int end) {
    // `end` may lie past the list. With 10 bricks, 9 of them out and 3 a hit, the range is 9 to
    // 12: brick 9 falls, Collapse sets `_destroyed`, and the loop stops before index 10.
    for (int i = start; i < end && !_destroyed; ++i) {
        _parts[i]->Object().SetParent({});
        Throw(*_parts[i]);
        SoundManager::Play(&SoundManager::GateBarrierBulletHit);
        if (++_dropCount < _parts.Count()) continue;
        SoundManager::Play(&SoundManager::GateBarrierDestroy);
        Collapse();
    }
}

void GateBarrier::OnHitFeverMode() {
    _collider->SetEnabled(false);
    DropParts(_dropCount, _parts.Count());
}

// Unlike DropParts, this leaves the bricks as children of the wall and plays no sound.
void GateBarrier::TntHit() {
    if (_destroyed) return;
    while (_dropCount < _parts.Count()) Throw(*_parts[_dropCount++]);
    Collapse();
}

void GateBarrier::Throw(RigidBody& brick) {
    brick.isKinematic = false;
    // Both bounds have the same z, so every brick is pushed towards -z and differs only sideways
    // and upwards.
    const Vec3 push = RandomExtension::Between({-0.3f, 0.5f, -0.3f}, {0.3f, 0.75f, -0.3f});
    brick.AddForce(push * Random::Range(150.0f, 200.0f));
    const Vec3 twist = RandomExtension::Between({-0.2f, 1, -0.5f}, {0.2f, 1.25f, -0.5f});
    brick.AddTorque(twist * Random::Range(2.0f, 5.0f));
    const float seconds = Random::Range(0.1f, 0.15f);
    TweenExtension::CloseBounce(brick.Object(), seconds, false, false, Random::Range(1.5f, 1.85f));
}

void GateBarrier::Collapse() {
    _collider->SetEnabled(false);
    _destroyed = true;
    SendPool();
}

void GateBarrier::SendPool() {
    Schedule(poolDelay, &GateBarrier::SendPoolAsync);
}

void GateBarrier::SendPoolAsync() {
    if (_destroyed) PoolableObject().Destroy();
}
