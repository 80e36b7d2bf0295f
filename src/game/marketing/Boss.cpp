/*
 * Runs the marketing boss's fight, from its leap to the win. Clip events open and close the part
 * at `bodyIndex`, and `GetDamage` drains that part's bar; an empty bar moves the index on and
 * closes the parts, until the third fall leads to `Die` and a delayed `Win`. `Finale` takes over
 * from the clips and feeds the remaining parts to the same `GetDamage`, so both ways end alike.
 * The flags `isDead`, `finale` and `onGetHitDamage` keep late clip events from reopening a part or
 * striking out of turn.
 */
#include "game/marketing/Boss.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/marketing/Row.h"
#include "game/runner/player/Player.h"

using namespace engine;
using Marketing::Row;

namespace {

// `ResetTriggers` clears just these, so a trigger that `PlayAnim` is to set belongs in this list.
constexpr std::string_view Triggers[] = {"Die", "Attack", "Flex", "Jump", "GetDamage", "GetDamage2"};
constexpr float PartBurstScale = 10, SlowDownSeconds = 0.25f, SpeedUpSeconds = 0.5f, ScreamSeconds = 2;
/// Into the die clip of 2 s, where its back meets the road; and how long a part's bar takes to drain in the finale.
constexpr float CrashSeconds = 1.5f, DrainSeconds = 0.3f, CrashScale = 14;

}  // namespace

void Boss::Jump() {
    if (!instance) return;
    // From here on `DisableCritAreas` also stops the row's fire. Its earlier call on the first
    // frame must leave that alone.
    jumped = true;
    PlayAnim("Jump");
    if (const Ref<SceneObject> parent = Object().Parent()) {
        tween::Move(*parent, jumpFinishPos->Position(), JumpSeconds);
    }
}

void Boss::PlayAnim(std::string_view animState) {
    // A trigger that no transition has used yet would otherwise stay set and could play its clip
    // later.
    ResetTriggers();
    if (bossAnimator) bossAnimator->SetTrigger(animState);
}

void Boss::ResetTriggers() {
    if (!bossAnimator) return;
    for (const std::string_view trigger : Triggers) bossAnimator->ResetTrigger(trigger);
}

void Boss::SetArmWeights(float weight, bool both) {
    if (!bossAnimator) return;
    bossAnimator->SetLayerWeight(FirstArmLayer, weight);
    if (both) bossAnimator->SetLayerWeight(SecondArmLayer, weight);
}

void Boss::ShowBar(int part, bool shown) const {
    // A bar's frame is its slider's grandparent.
    if (const Ref<SceneObject> frame = healthSliders[part]->Object().Parent()->Parent()) frame->SetActive(shown);
}

void Boss::HideBars() const {
    for (int part = 0; part < int(healthSliders.size()); ++part) ShowBar(part, false);
}

void Boss::TweenSpeed(float from, float to, float seconds) {
    // The animator is captured by itself and checked at each step, as it may go before the tween
    // ends.
    tween::Value(*this, from, to, seconds, [animator = bossAnimator](float speed) {
        if (animator) animator->speed = speed;
    }).Eased(Ease::Linear);
}

void Boss::EnableCritArea() {
    // After the last part fell there is nothing left to open, and in the finale the rest falls by itself.
    if (isDead || finale) return;
    SetActive(hitParticle, false);
    TweenSpeed(1, slowMotionSpeed, SlowDownSeconds);
    ShowBar(bodyIndex, true);
    if (Row().playerHealthSlider) Row().playerHealthSlider->Object().SetActive(true);

    Collider& part = *bodyColliders[bodyIndex];
    part.SetEnabled(true);
    part.Object().SetLayer(OpenCritLayer);
    onGetHitDamage = false;
    // The clips can open the same part more than once, but the fire starts once for each part.
    // `GetDamage` clears the flag when the part falls.
    if (!fireStarted) {
        Row().StartFire();
        fireStarted = true;
    }
}

void Boss::DisableCritAreas() {
    if (jumped) Row().StopFire();
    // The clips return to full speed from the slow motion, the reverse of what `EnableCritArea`
    // does.
    TweenSpeed(slowMotionSpeed, 1, SpeedUpSeconds);
    HideBars();
    for (const Ref<Collider>& part : bodyColliders) {
        part->SetEnabled(false);
        part->Object().SetLayer(0);
    }
}

void Boss::GetDamage(float damageAmount) {
    if (isDead) return;
    screenShakeFeedback.Play();
    Slider& bar = *healthSliders[bodyIndex];
    bar.SetValue(bar.Value() - damageAmount);
    // The part falls only when the bar reads exactly 0, so this counts on the slider stopping
    // there when a hit takes more than is left.
    if (bar.Value() != 0) return;

    // Taken before `bodyIndex` moves on, so that the burst appears at the part that fell.
    const Vec3 fallen = bodyColliders[bodyIndex]->Position();
    LevelManager::Instance().GetOrAddPool(bulletPartDefeatParticle).Get(fallen).SetLocalScale(PartBurstScale);
    ++bodyIndex;
    SoundManager::Play(&SoundManager::MonsterRoar);
    screenShakeHitFeedback.Play();
    if (bodyIndex < Parts) {
        // The index has already moved on: 1 means that the first part fell, 2 the second.
        PlayAnim(bodyIndex == 1 ? "GetDamage" : "GetDamage2");
        // Makes `HitPlayer` miss until `EnableCritArea` opens the next part.
        onGetHitDamage = true;
        DisableCritAreas();
        fireStarted = false;
        return;
    }

    // `bodyIndex` is now 3, past the end of both lists. `GetDamage` and `EnableCritArea` check
    // this flag before they index with it.
    isDead = true;
    Die();
    Row().StopSequences();
    Schedule(WinDelay, &Boss::Win);
    DisableCritAreas();
}

void Boss::Die() {
    SetArmWeights(0, true);
    PlayAnim("Die");
    HideBars();
    // The row's health no longer matters, and the footage ends on the fall.
    if (Row().playerHealthSlider) Row().playerHealthSlider->Object().SetActive(false);
    // The crash comes 1.5 s after death, well before the win at 3.5 s.
    Schedule(CrashSeconds, &Boss::Crash);
}

void Boss::Crash() {
    screenShakeHitFeedback.Play();
    SoundManager::Play(&SoundManager::TntExplosion);
    if (crashParticle) LevelManager::Instance().GetOrAddPool(crashParticle).Get(Position()).SetLocalScale(CrashScale);
}

void Boss::Finale() {
    if (isDead || finale) return;
    // Set before anything else, so that clip events can no longer open a part or strike.
    finale = true;
    Player& row = Row();
    row.StopFire();
    SetActive(row.Timer, false);
    if (const Ref<CpiSettings> volleys = CpiSettings::instance) {
        SetActive(volleys->taptoShootObj, false);
        SetActive(volleys->_debugSphere, false);
        volleys->SetEnabled(false);
    }
    // Hides the bars and brings the clips back to full speed before `FallApart` shows the bars one
    // at a time.
    DisableCritAreas();
    Run(FallApart());
}

// Each part takes 0.3 s to drain, with 0.9 s between falls, so three standing parts are down after
// about 2.7 s. `GetDamage` moves `bodyIndex` on, which is what ends the loop.
Sequence Boss::FallApart() {
    while (!isDead && bodyIndex < int(healthSliders.size())) {
        // Its bar shows as it drains, so that the footage says which part gave way.
        ShowBar(bodyIndex, true);
        const Ref<Slider> bar = healthSliders[bodyIndex];
        // Stops just above 0, so that the fall itself is left to `GetDamage` with its burst, roar
        // and shake.
        tween::Value(*this, bar->Value(), 0.02f, DrainSeconds, [bar](float value) {
            if (bar) bar->SetValue(value);
        });
        co_await Seconds(DrainSeconds);
        GetDamage(1);
        if (!isDead) co_await Seconds(PartFallSeconds);
    }
}

void Boss::Win() {
    GameManager::Instance().SwitchState(GameStateName::Win);
}

void Boss::MaskArms() {
    // Covers the first arm after one fall and both after two. `Die` takes the weights back to 0.
    if (bodyIndex == 1 || bodyIndex == 2) SetArmWeights(1, bodyIndex == 2);
}

void Boss::Scream() {
    SoundManager::Play(&SoundManager::MonsterRoar);
    SetActive(screamParticle, true);
    Schedule(ScreamSeconds, &Boss::StopScream);
}

void Boss::StopScream() {
    SetActive(screamParticle, false);
}

void Boss::Shake() {
    screenShakeHitFeedback.Play();
}

void Boss::HitPlayer() {
    // `DelayedHit` uses the health slider without a check, so it has to be there.
    if (isDead || onGetHitDamage || finale || !Row().playerHealthSlider) return;
    SoundManager::Play(&SoundManager::PlayerHit);
    SetActive(hitParticle, true);
    Row().StopFire();
    DelayedHit();
    screenShakeHitFeedback.Play();
}

void Boss::DelayedHit() {
    constexpr float KnockSeconds = 1, Pause = 0.5f, BackSeconds = 1, Sideways = 3, Hop = 0.3f;
    Player& row = Row();
    Slider& health = *row.playerHealthSlider;
    // From a full bar the first strike leaves 0.4, and the second empties it.
    health.SetValue(health.Value() - StrikeDamage);
    // Kept as the place to hop back to once the knock is over.
    const Vec3 stood = row.Position();
    row.StopFire();

    // The first part swipes from the left, the second from the right.
    const float side = bodyIndex == 1 ? -1.0f : 1.0f;
    SceneObject& runner = row.Object();
    tween::Jump(runner, {stood.x + side * Sideways, 1.1f, stood.z - 3}, Hop, 1, KnockSeconds).Eased(Ease::Linear);
    tween::RotateLocal(runner, {0, 0, -side * 90}, KnockSeconds)
        .Eased(Ease::Linear)
        .OnComplete(this, [this, stood, health = row.playerHealthSlider] {
            if (!health || health->Value() <= 0) return;  // Knocked down for good.
            SceneObject& runner = Row().Object();
            tween::RotateLocal(runner.Child(0).Child(0), {}, BackSeconds).Delayed(Pause).Eased(Ease::Linear);
            tween::RotateLocal(runner, {}, BackSeconds).Delayed(Pause);
            tween::Jump(runner, stood, Hop, 1, BackSeconds).Delayed(Pause).Eased(Ease::Linear);
            // The way back starts after 0.5 s and takes 1 s, so the fire resumes as the row stands
            // again.
            Schedule(Pause + BackSeconds, &Boss::DelayedStartFire);
        });
}

void Boss::DelayedStartFire() {
    Row().StartFire();
}
