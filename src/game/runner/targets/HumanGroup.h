#pragma once

#include "game/core/motion/AutoMover.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/targets/BulletTarget.h"

class Human;

/// A crowd on the road. Shortly after it is placed it fills itself with as many humans as its power; a bullet that
/// touches any of them kills those nearest to it.
class HumanGroup : public BulletTarget {
public:
    static constexpr float StepBack = 7;  ///< How far towards the row it moves once it is filled.

    bool generateRandom = false;  ///< Scatters the members widely, facing the row, and leaves `mCollider` off.
    bool canRebound = true;       ///< No member has bounced the row back yet.
    engine::List<engine::Ref<Human>> humans;  ///< A fever explosion leaves its victims listed.
    engine::Ref<engine::Collider> mCollider;  ///< Catches fever bullets, and gives every hit its contact point.
    engine::List<engine::Ref<Human>> _humanPrefabs;
    engine::Ref<AutoMover> _autoMover;
    engine::Ref<PoolableObject> _poolableObject;

    float Power() const { return _currentPower; }
    /// A listed human may have gone back to its pool since, and even serve another crowd.
    bool IsMember(const engine::Ref<Human>& human) const;

    /// Decides the number of members if called before they appear. A power of 0 or less is ignored.
    void SetPower(float power);
    /// A member hands on the bullet that touched it.
    void Hit(engine::SceneObject& other);
    void GenerateHumans();
    void DestroyHumans();
    void CheckIfAllHumansAreDead();
    /// At most `count` members, nearest first.
    engine::List<engine::Ref<Human>> GetHumans(engine::Vec3 center, int count) const;
    void GenerateWeb(float damage, engine::Vec3 center);
    void OnHitFeverMode(engine::Vec3 contactPoint, float explosionPower, float upwardsModifier, float explosionRadius);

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
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void DrawPower();
    void AddMember();
    void PickNearest(engine::Vec3 center, int count, engine::List<engine::Ref<Human>>& nearest) const;
    void KillNearest(Bullet& bullet, Reaction reaction);
    engine::List<engine::Ref<Human>> FrontRank() const;
    void SetColliderOff();
    void SetMoving(bool moving);
    engine::Sequence SendToPool();

    float _currentPower = 0;
    float _startPower = 0;  ///< Before it was clamped.
    bool _isPowerSet = false;
    engine::Transient<engine::List<engine::Ref<Human>>> _picked;  ///< Room for those that one hit or blast takes.
};

/// What every hero's hit on a crowd has in common.
struct HumanGroupExtesion {
    /// Takes each human out of the crowd, pays for it, kills it and then hands it to `action`.
    static void Process(const engine::List<engine::Ref<Human>>& humans, HumanGroup& humanGroup,
                        const engine::Function<void(Human&)>& action);
};
