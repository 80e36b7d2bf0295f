#pragma once

#include "game/runner/targets/BulletTarget.h"

namespace engine {
class Animator;
class Collider;
class RigidBody;
class SkinnedMeshRenderer;
}  // namespace engine

class AdditiveMoney;
class SimulationBullet;
class SliceableHuman;

/// A person of the marketing area: runs across it or climbs, and answers a hit in the way of the hero who fired,
/// with a burst of dollars and a money pop-up.
class SimulationHuman : public BulletTarget {
public:
    int moneyAmount = 5;                          ///< The spawner's.
    engine::Ref<AdditiveMoney> dolarPopUp;        ///< A template.
    engine::Ref<engine::SceneObject> dolarBlast;  ///< A template.
    bool Start = false;                           ///< It has set off.
    float moveSpeed = 3;                          ///< Units a second.
    engine::Vec3 moveSide;
    engine::Ref<engine::Collider> Collider;                     ///< The one that bullets meet.
    engine::Ref<engine::Animator> _animator;                    ///< Its own, when none is set.
    engine::List<engine::Ref<engine::RigidBody>> _rigidbodies;  ///< Of it and its children, taken when enabled.
    engine::List<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<engine::SceneObject> _hips;
    bool _dead = false;                                 ///< A reaction that keeps the body has happened.
    engine::Ref<engine::SkinnedMeshRenderer> ClothWeb;  ///< A template with one blend shape.
    engine::Ref<SliceableHuman> sliceableHuman;

    /// Sets off that way, for 30 seconds at most.
    void StartRun(engine::Vec3 side);
    void SetRagdollEnabled(bool on);
    void SpawnMoney();
    /// Where a thrown person lands: by the bullet's aim point.
    engine::Vec3 SendToPos(const SimulationBullet& bullet) const;
    void Cut(Bullet& bullet);
    /// Strips the ragdoll off at once; an editing aid.
    void ClearRagdoll();

    void WeblinHit(Bullet& bullet) override;
    void FerroxHit(Bullet& bullet) override;
    void GauntorHit(Bullet& bullet) override;
    void DuskarHit(Bullet& bullet) override;
    void RakkenHit(Bullet& bullet) override;
    void AegisorHit(Bullet& bullet) override;
    void MerculoHit(Bullet& bullet) override;
    void BruntHit(Bullet& bullet) override;
    void VolterHit(Bullet& bullet) override;
    void TidorHit(Bullet& bullet) override;
    void MystaroHit(Bullet& bullet) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// The hero's effect on people, placed here and scaled; none for a hero that has none.
    engine::Ref<engine::SceneObject> ShowEffect(SuperHeroType hero, engine::Vec3 lift, float scale);
    /// The hips jump to where the bullet throws the body, and lie still there.
    void Throw(Bullet& bullet);
    void EndBullet(Bullet& bullet);
    void Vanish() { Object().Destroy(); }
};
