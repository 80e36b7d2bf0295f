#pragma once

#include "engine/Core.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/FpsBoss.h"

namespace engine {
class Animator;
class Collider;
class Slider;
}  // namespace engine

/// The animated three-part monster at the end of a marketing scene. Its own clips drive the fight through their
/// events: it roars, opens one part at a time to the row's fire in slow motion, and swipes at the row. A part whose
/// bar runs empty falls, the next one opens, and after the third the boss dies and the scene is won soon after. The
/// aim's countdown ends the fight: what still stands then falls part by part, in a finale that the footage ends on.
class Boss : public engine::Component {
public:
    static inline engine::Ref<Boss> instance;
    static constexpr int Parts = 3;
    /// The clips' arm layers, which cover a fallen part as the fight goes on.
    static constexpr int FirstArmLayer = 1, SecondArmLayer = 2;
    static constexpr float WinDelay = 3.5f;  ///< From its death, which takes the clip's 2 s to topple.
    /// How long the player aims once the row stands before it: the monster lands, roars and opens its first part
    /// meanwhile.
    static constexpr float CountdownSeconds = 7;
    static constexpr float PartFallSeconds = 0.9f;  ///< Between the parts that fall in the finale.
    /// The layer of an open part, which the row's bullets and the aiming ray meet.
    static constexpr int OpenCritLayer = Layers::Boss;
    static constexpr float StrikeDamage = 0.6f;  ///< Off the row's health, whose bar runs from 0 to 1.

    float slowMotionSpeed = 0.1f;  ///< Of the clips while a part is open.
    engine::Ref<engine::Animator> bossAnimator;
    bool isDead = false;
    ScreenShake screenShakeFeedback;     ///< On every hit it takes.
    ScreenShake screenShakeHitFeedback;  ///< When it strikes.
    engine::Ref<engine::SceneObject> jumpFinishPos;
    engine::List<engine::Ref<engine::Slider>> healthSliders;    ///< One for each part, in part order.
    engine::List<engine::Ref<engine::Collider>> bodyColliders;  ///< Likewise.
    int bodyIndex = 0;                                          ///< The part being fought; 3 once all have fallen.
    bool onGetHitDamage = false;                                ///< Reeling from a fallen part: its strikes miss.
    engine::Ref<engine::SceneObject> bulletHitParticle, bulletcritParticle, bulletPartDefeatParticle;  ///< Templates.
    engine::Ref<engine::SceneObject> screamParticle, hitParticle;
    bool jumped = false;
    bool fireStarted = false;                        ///< The row's fire has been started for the open part.
    bool finale = false;                             ///< The countdown has run out, and the rest falls by itself.
    engine::Ref<engine::SceneObject> crashParticle;  ///< A template, where it lands on its back.

    /// Leaps from where it waits to `jumpFinishPos`.
    void Jump();
    void PlayAnim(std::string_view animState);
    void ResetTriggers();
    void GetDamage(float damageAmount);
    void Die();
    void Win();
    /// Ends the aiming and brings down whatever still stands, one part after another. Once only.
    void Finale();

    // The clips' events.
    void HitPlayer();
    void DelayedHit();
    void DelayedStartFire();
    void Scream();
    void StopScream();
    void Shake();
    void EnableCritArea();
    void DisableCritAreas();
    void MaskArms();

private:
    static constexpr float JumpSeconds = 1.5f;

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override { DisableCritAreas(); }

    void ShowBar(int part, bool shown) const;
    void HideBars() const;
    void SetArmWeights(float weight, bool both);
    void TweenSpeed(float from, float to, float seconds);
    engine::Sequence FallApart();
    void Crash();
};
