#pragma once

#include "engine/Core.h"
#include "game/core/pooling/PoolableObject.h"

namespace engine {
class Animator;
class Slider;
class Text;
}  // namespace engine

class Human;

enum class EnemyType : int { SmallEnemy = 0, MediumEnemy = 1, LargeEnemy = 2, Boss = 3 };

/// The behaviour of an enemy in a wave. It sits on a human body, and comes after it among the object's components.
class Enemy : public engine::Component {
public:
    engine::Ref<::Human> Human;
    ::EnemyType EnemyType = ::EnemyType::SmallEnemy;
    engine::Ref<engine::Animator> EnemyAnimator;  ///< May be none.
    float StartHealth = 1;
    float AttackValue = 0, AttackRate = 0, MovementSpeed = 0;
    float CoinValue = 0;  ///< Paid on its death.
    bool IsMoving = false;
    engine::Ref<engine::Slider> HealthSlider;  ///< Its parent is the whole bar.
    engine::Ref<engine::SceneObject> RayStartPoint;
    engine::LayerMask RayHitLayerMask = 0;
    engine::SequenceHandle attackCoroutine;
    engine::Ref<::PoolableObject> PoolableObject;
    engine::Ref<engine::Text> DamageText;

    float Health() const;

    virtual void Move() {}
    virtual void Attack() {}
    virtual void UpdateSlider();
    virtual void CheckRay() {}

    void AnimationPlay(std::string_view animString);
    engine::Sequence AttackRoutine();
    void StopAllActivities();
    void RemoveHuman() { StopAllActivities(); }

    void GetHit(float damage);
    /// Only pays; the body is left to whoever struck it.
    void Die();
    void ShowDamage(float damage);

protected:
    Enemy() = default;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The common foot soldier of a wave.
class SmallEnemy : public Enemy {
private:
    void OnFrame() override;
};
