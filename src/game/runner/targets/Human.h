#pragma once

#include <map>

#include "engine/render/surfaces/Material.h"
#include "game/core/motion/AutoMover.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/runner/targets/BulletTarget.h"

namespace engine {
class Animator;
class BoxCollider;
class NavAgent;
class ParticleSystem;
class RigidBody;
class SkinnedMeshRenderer;
class Slider;
}  // namespace engine

class Enemy;
class Hand;
class HumanGroup;
class SliceableHuman;
class ThiefGun;

/// One outfit of a human.
struct ClothObjects {
    engine::List<engine::Ref<engine::SceneObject>> clothObjects;
};

/// What one element shows on a body.
struct Particles {
    engine::List<engine::Ref<engine::ParticleSystem>> particles;
};

/// One person: a member of a crowd, a thief, or an enemy who chases the hands in a city battle.
/// It is pooled, and every enable brings it back to life. Its hits are in HumanHits.cpp, the city in HumanBattle.cpp.
class Human : public BulletTarget {
public:
    static constexpr int CorpseMilliseconds = 5000;  ///< How long the dead lie on the road.
    static constexpr float ShrinkSeconds = 0.5f;
    static constexpr float ClearSeconds = 0.15f;  ///< For one in the row's way, which is nearly upon it.
    static constexpr float ClearAheadOfRow = 6;

    bool canRebound = true;  ///< It has not yet bounced the row back.
    bool isCarryBag = false;
    bool isMotocyleThief = false;
    bool isTruckThief = false;
    bool isShooterThief = false;
    std::string initialAnimation;  ///< The trigger with which truck and shooter thieves start.
    engine::Ref<ThiefGun> gun;
    float Health = 1;
    engine::List<engine::Ref<engine::SkinnedMeshRenderer>> BagSkinnedMeshs;  ///< The first two puff by blend shape 1.
    std::string initialLayer;                                                ///< Of a bag thief.
    engine::Ref<AutoMover> autoMover;
    engine::Ref<AutoMover> autoMoverHorizontal;
    engine::Ref<engine::SceneObject> motocycle;
    engine::Ref<engine::SceneObject> motocycleBlast;  ///< A template.
    bool randomXMovement = false;
    float randomXMovementSpeed = 0.5f;                        ///< Seconds for one move to the side.
    engine::Ref<engine::SkinnedMeshRenderer> jointedWeb;      ///< Never shown; gives the other its base scale.
    engine::Ref<engine::SkinnedMeshRenderer> jointedWebBack;  ///< Wraps round the body by blend shape 0.
    engine::Ref<engine::SceneObject> moneySpawnPoint;
    engine::Ref<engine::BoxCollider> mCollider;
    engine::Ref<engine::NavAgent> navMesh;
    engine::Ref<::Enemy> Enemy;
    engine::List<::ClothObjects> ClothObjects;
    engine::List<Particles> particles;  ///< Fire, ice, lightning.
    engine::List<engine::Ref<engine::RigidBody>> rigidbodies;
    engine::Ref<engine::RigidBody> HipsRidigbody;  ///< Takes every knock.
    engine::Ref<HumanGroup> humanGroup;            ///< None for a single human.
    engine::List<engine::Ref<engine::SkinnedMeshRenderer>> _skinnedMeshes;
    engine::MaterialPtr iceMat;
    engine::Ref<engine::SceneObject> skeletonMesh;  ///< Shows through the skin under lightning.
    engine::MaterialPtr skinDefaultMaterial;
    engine::MaterialPtr skinTransparentMaterial;
    int thiefIndex = 0;
    engine::Ref<SliceableHuman> sliceableHuman;
    engine::Ref<engine::Slider> HealthSlider;  ///< Its parent is the whole bar.
    float StartHealth = 1;
    engine::Ref<Hand> IdleTarget;  ///< The hand that it chases in a city battle.
    bool isHitting = false;        ///< A strike is under way.
    float distance = 0;            ///< To `IdleTarget`, when last measured.

    engine::Animator& Animator();
    ::PoolableObject& PoolableObject();
    const engine::List<engine::Ref<engine::SkinnedMeshRenderer>>& SkinnedMeshes() const { return _skinnedMeshes; }
    bool IsDead() const { return _isDead; }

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
    virtual void UpdateSlider();

    void SetRagdoll(bool isActive);
    void SetAutoMover(bool active);
    void SetRigidBodiesKinematic(bool status);
    void SetGun(bool active);
    void SetFrostMat();
    /// Blinks between skin and skeleton until the object is disabled.
    void SetLightningMat();

    void Die();
    void GetMoney();
    void GenerateMoneyThief();
    void BagGetHit();
    void Cut(Bullet& bullet);
    void OnHitFeverMode(engine::Vec3 contactPoint);
    void OnHitElementMode(bool spawnExplosion);
    /// Shrinks away and returns to its pool after `delay` milliseconds, or as soon as the row is about to run into it,
    /// unless it is enabled again first.
    void SendPool(int delay);
    /// Room for that many of these to lie dead at once, each waiting to shrink away, all of them fallen as ragdolls,
    /// and for that many other bodies besides, without allocating.
    void PrepareCorpses(int count, int otherBodies);

    /// How much larger a web gets with the force behind it.
    static float WebGrowth(float damage);
    /// Wraps the body in a web of that local scale and throws it down the road. Answers with the way it is thrown.
    engine::Vec3 CatchInWeb(engine::Vec3 webScale);

    // Called by animations.
    void MoveParentDown();
    void IdleMeleeHitEvent();
    void SetTrueIsHitting() { isHitting = true; }
    void SetFalseIsHitting() { isHitting = false; }
    void CheckIfRunOrWalk();
    static bool IsDistanceFar(const engine::SceneObject& human, const engine::SceneObject& hand);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ResetBody();
    void ResetRole();
    void ResetLooks();

    void OnBullet(engine::Collider& other);
    void WearDownThief(engine::SceneObject& other);
    void WearDownEnemy(engine::SceneObject& other);
    void OnBlast(engine::Vec3 position);
    void OnRow();

    bool CarriesLoot() const { return isCarryBag || isMotocyleThief; }
    void SpillLoot();
    void Pop(float seconds);
    void Vanish(SuperHeroType hero);
    void Fling(SuperHeroType hero, engine::Vec3 from, engine::Vec3 extra);
    void Knock(engine::Vec3 from, engine::Vec3 extra);
    void ShowEffect(SuperHeroType hero, engine::Vec3 position);
    void ShowElement();
    void SetSkin(const engine::MaterialPtr& material);

    void Fight();
    engine::Ref<Hand> NearestHand() const;

    engine::Sequence ShrinkAway(int delay);
    bool IsInRowsWay() const;
    engine::Sequence Blink();
    engine::Sequence Sway();

    float _health = 1;  ///< What it starts with on the road.
    bool _isDead = false;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<::PoolableObject> _poolableObject;
    engine::Tween _bag;
    engine::SequenceHandle _poolWait;
    engine::SequenceHandle _blink;
    TransformData _tDataWeb, _tDataWebBack, _tDataHuman;
    engine::Vec3 _localScale;
    engine::Transient<std::map<engine::Ref<engine::SceneObject>, TransformData>> _savedTransforms;  ///< Of the bones.
};
