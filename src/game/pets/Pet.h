#pragma once

#include "engine/Core.h"
#include "game/runner/bullets/SplitData.h"

namespace engine {
class Animator;
}

class Bullet;
namespace KorvelEngine::Scripts::Pooling {
class PoolableObject;
}

/// A pet model: on the pets tab it shows its evolution; as a run's copy it flies beside the hands and fires, on a
/// rhythm of its own, a bullet of the first hand's kind with the pet's own damage, range and fire rate.
class Pet : public engine::Component {
public:
    bool isUpgradeStacked = false;  ///< Every evolution up to the shown one is visible.
    engine::Ref<engine::SceneObject> _firePoint;
    engine::Ref<engine::SceneObject> followTarget;
    int BulletLevel = 0;
    SplitData DefaultSplitData;
    engine::Ref<KorvelEngine::Scripts::Pooling::PoolableObject> _poolableObject;
    int _petIndex = 0;
    engine::List<engine::Ref<engine::SceneObject>> _upgrades;  ///< By evolution; the record's shown one is visible.
    bool _inGamePet = false;
    float DefaultScale = 0.4f;
    float AnimatorSpeed = 1;
    engine::Ref<engine::Animator> Animator;
    bool _startedFiring = false;

    Pet();

    float AdditiveDamage() const;
    float AdditiveRange() const;
    float AdditiveFireRate() const;
    float Damage() const;
    float Range() const;
    float FireRate() const;  ///< Seconds between shots.

    void StartFire();
    void StopFire();
    /// Called by the attack clip at the moment of the shot.
    void FireEvent();
    void Fire(float delay, bool rightHand);
    virtual void Move();
    virtual void Idle();
    virtual void Attack();
    void SetAnimatorSpeed(float speed);
    void GetLevel();
    /// The bullet template of the row's first hand; none while the row is empty.
    engine::Ref<Bullet> GetBulletPrefab() const;
    virtual engine::Ref<Bullet> GenerateBullet();
    virtual void OnSendBullet() {}
    virtual void OnBulletCreated(Bullet& /*bullet*/, float /*delay*/, bool /*rightHand*/) {}
    void ResetPet();
    void SendToPool();

private:
    void OnEnable() override { ResetPet(); }
    engine::Sequence FireLoop();
    /// Sets one of the clips' triggers and clears the other two.
    void Play(std::string_view trigger);

    engine::SequenceHandle _fireLoop;
};
