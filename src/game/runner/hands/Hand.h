#pragma once

#include <optional>

#include "engine/Core.h"
#include "game/runner/SuperHeroType.h"
#include "game/runner/bullets/SplitData.h"
#include "game/runner/hands/WeaponPart.h"

namespace engine {
class Animator;
class BoxCollider;
class Slider;
}  // namespace engine

namespace KorvelEngine::Scripts::Pooling {
class PoolableObject;
}

class Bullet;
class Slot;

/// One hero hand: its look, the stats that its merge slots give it, and the firing of one shot.
class Hand : public engine::Component {
public:
    using PoolHandle = KorvelEngine::Scripts::Pooling::PoolableObject;

    engine::Ref<engine::SceneObject> followTarget;  ///< What a single bullet may ride on before it flies.
    SplitData DefaultSplitData{2, {85, 95}};
    ::SuperHeroType SuperHeroType = ::SuperHeroType::Weblin;
    engine::List<WeaponPart> _weaponParts;
    engine::Ref<engine::SceneObject> _firePoint;
    engine::Ref<::Bullet> _bullet;  ///< A template.
    engine::Ref<engine::SceneObject> _gameplayContainer;
    engine::Ref<engine::SceneObject> _finishContainer;  ///< The prize look.
    engine::Ref<engine::Slider> IdleHealthSlider;       ///< Only in a city battle, like the canvas that carries it.
    engine::Ref<engine::SceneObject> WorldCanvas;
    float DelayMultiplier = 1;                ///< The share of the volley interval by which a left hand lags.
    float DelayMultiplierAnimationPoint = 1;  ///< The share of that lag from the start of "Attack" to the shot.
    float AnimatorSpeed = 0;
    engine::Ref<engine::Animator> Animator;  ///< Has the triggers "Attack" and "Idle" and the float "animSpeed".
    int BulletLevel = 0;
    engine::Ref<engine::BoxCollider> BoxCollider;  ///< For picking the hand up from a stand in the city.
    bool isDragging = false;
    int listRowIndex = 0;  ///< Of its stand.

    engine::Ref<engine::SceneObject> FirePoint() const { return _firePoint; }
    engine::Ref<::Bullet> Bullet() const { return _bullet; }
    engine::Ref<::Bullet> GetBulletPrefab() const { return _bullet; }
    engine::Ref<PoolHandle> PoolableObject();

    /// The seconds that the merge slots take off the volley interval.
    float FireRate() const;
    float SlotRangeSum() const;
    float SlotDamageSum() const;
    float Range() const;
    float Damage() const;
    bool standHand() const;
    /// Whether it has a health bar with something left on it.
    bool HasHealth() const;

    virtual void AnimateHand();
    virtual void Idle();
    /// Starts one shot and returns at once; `delay` is the volley interval in seconds. Nothing calls the shot off.
    virtual void Fire(float delay, bool isRightHand);
    virtual engine::Ref<::Bullet> GenerateBullet();
    virtual void OnSendBullet() {}
    /// A template of which each shot takes a copy from its pool, besides the bullet; none for most heroes.
    virtual engine::Ref<engine::SceneObject> ShotEffect() const { return {}; }
    virtual void OnBulletCreated(::Bullet& /*bullet*/, float /*delay*/, bool /*isRightHand*/) {}
    void CpiFire() { Fire(0.2f, false); }

    void SetAnimatorSpeed(float speed);
    /// Puts on the gameplay look and brings every weapon part up to date.
    void ResetColors(bool playAnimation);
    void SetFinishWeapon();
    void ResetUpgrades();
    /// Takes over the bullet level of the row's first hand.
    void GetLevel();
    void SendToPool();

protected:
    Hand() = default;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    /// What all bullets of one shot have in common.
    struct Shot {
        float delay;  ///< Milliseconds.
        bool isRightHand;
    };

    const engine::List<engine::Ref<Slot>>& _slots() const;

    engine::Sequence Shoot(Shot shot);
    bool SendSingle(Shot shot);
    bool SendSplit(Shot shot);
    /// In a city battle, the way to the nearest enemy within range, as long as the range; none elsewhere.
    std::optional<engine::Vec3> CityAim() const;
    bool SendRockets(Shot shot);
    void Load(::Bullet& bullet, Shot shot, const SplitAngleData& split);

    void Drag();
    void SnapToNearestStand();

    engine::Ref<PoolHandle> _poolableObject;
};
