/*
 * Wears a tank down by hits until it lets go of its prize. ResetTank sets the power by row and
 * puts a gem or money on the lid, OnTriggerEnter takes the damage, and OnDestroyed passes the
 * prize to the finish road, hides the tank and may raise a wall. ResetTank has to run before each
 * reuse, because a destroyed tank has lost its prize and a sunk one lies too low.
 */
#include "game/runner/finish/MoneyTank.h"

#include "engine/Physics.h"
#include "engine/Ui.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/WeaponStats.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/fever/FeverHit.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/finish/Gem.h"
#include "game/runner/finish/Money.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

constexpr float PowerPerRow = 10;
constexpr Vec3 Lid{0, 0.575f, 0};
constexpr float PulseSeconds = 0.2f;

}  // namespace

void MoneyTank::ResetTank() {
    _scaleTween.Kill();
    // Stops a sink still under way, whose completion would switch the fresh tank off.
    tween::Kill(Object());
    Object().SetLocalScale(1).SetLocalPosition({Object().LocalPosition().x, 0, Object().LocalPosition().z});
    // The row comes from the local z, so the tank must be in its place by now. At z 4 it is row 5,
    // with a power of 50.
    const float row = Object().LocalPosition().z + 1;
    _power = row * PowerPerRow;
    _powerText->text = FormatNumber(_power * (1 + 0.5f * float(DataManager::Instance().WeaponMaxIndex)), "0");

    _gemActive = Random::Range(0, 3) == 0;
    // Both are hidden first, as the last use may have shown the other one. Carried depends on
    // `_gemActive`, which must be drawn before it is called.
    SetActive(_moneyPrefab, false);
    SetActive(_gemPrefab, false);
    Pickup& prize = Carried();
    // Row 5 with a multiplier of 1.5 puts 5 * 2 * 1.5 = 15 into the coin.
    prize.SetValue(_gemActive ? 1 : int(std::trunc(row) * 2 * WeaponManager::Instance().MoneyMultiplier()));
    tween::Kill(prize.Object());
    prize.Object().SetParent(Object()).SetLocalPosition(Lid).SetActive(true);
    Object().SetActive(true);
}

Pickup& MoneyTank::Carried() const {
    if (_gemActive) return *_gemPrefab;
    return *_moneyPrefab;
}

void MoneyTank::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Bullet && other.Layer() != Layers::DefaultCollision) return;
    if (IsFeverHit(other.Object())) return OnHitFeverMode();
    const Ref<Bullet> bullet = other.Get<Bullet>();
    if (!bullet) return;

    bullet->OnHit();
    const bool isNewestHero = WeaponManager::Instance().CurrentWeaponIndex() == DataManager::Instance().WeaponMaxIndex;
    // Damage of 5 takes 10 with the newest hero, and 2.5 rounded up to 3 with an older one.
    _power -= std::ceil(bullet->Damage * (isNewestHero ? 2 : 0.5f));
    _powerText->text = FormatNumber(_power, "0");
    if (_power <= 0) OnDestroyed();
    SoundManager::Play(&SoundManager::MoneyTankHit);

    _scaleTween.Kill();
    _scaleTween = TweenExtension::Pulse(Object(), Vec3(1), 1.2f, PulseSeconds);
}

void MoneyTank::Sink(float depth, float seconds) {
    // A pulse left running would go on scaling the tank as it sinks.
    _scaleTween.Kill();
    // Its parent is scaled by the rows' spacing, which a depth in the world must undo.
    const float down = depth / Object().Parent()->Scale().y;
    tween::MoveLocalY(Object(), Object().LocalPosition().y - down, seconds)
        .Eased(Ease::InQuad)
        .OnComplete(this, [this] { Object().SetActive(false); });
}

void MoneyTank::OnHitFeverMode() {
    // Takes one row's worth whatever the hero, so an untouched tank in row 5 falls at the fifth
    // fever hit.
    _power -= PowerPerRow;
    if (_power <= 0) OnDestroyed();
}

void MoneyTank::OnDestroyed() {
    LevelManager::Instance().GetOrAddPool(GameManager::Instance().DarkSmoke).Get(Position());
    Pickup& prize = Carried();
    // The prize leaves the tank before that is switched off, or it would vanish with it. The tween
    // brings its scale to 1 under the new parent.
    tween::Scale(prize.Object().SetParent(FinishRoad::instance->Object()), 1.0f, 0.1f);
    prize.Jump();
    Object().SetActive(false);

    // An active canvas means that the wall is up already, so a second flagged tank does not fade
    // it in again.
    if (!_activateInvisibleWall || _invisibleWallCanvas->Object().IsActive()) return;
    const Ref<WeaponStats> stats = MergeManager::Instance().WeaponStats();
    if (!stats || !stats->AreStatsMaxLevel()) RaiseWall();
}

void MoneyTank::RaiseWall() {
    constexpr float FadeSeconds = 1;
    _invisibleWallCanvas->alpha = 0;
    tween::Fade(*_invisibleWallCanvas, 1, FadeSeconds);

    const Color color = _invisibleWall->GetColor();
    // Made clear before its parent is activated, so that it does not flash up whole; `color` keeps
    // the hue for the fade.
    _invisibleWall->SetColor(color.WithAlpha(0));
    _invisibleWall->Object().Parent()->SetActive(true);
    tween::MaterialColor(*_invisibleWall, "_Color", color.WithAlpha(1), FadeSeconds);
}
