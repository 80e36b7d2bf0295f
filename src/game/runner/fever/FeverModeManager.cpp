#include "game/runner/fever/FeverModeManager.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiFeverModeManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/Layers.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/fever/FeverModeProjectile.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr float SightRadius = 2, MarketingSightRadius = 30, SightDistance = 20;
constexpr LayerMask Targets = MaskOf(Layers::DefaultCollision, Layers::Gate, Layers::MoneyTank);

constexpr float LoadingSeconds = 0.2f, FlightSeconds = 0.7f, FinishFlightSeconds = 0.35f;
constexpr float Bend = 2;  ///< How far a flight bows upwards and outwards.

Player& Row() {
    return *GameManager::Instance().Player;
}

/// The finish is one great object, whose tanks are targets each for itself.
bool IsOnFinish(SceneObject& object) {
    return object.Root().NameContains("Finish");
}

SceneObject& TargetOf(SceneObject& struck) {
    return IsOnFinish(struck) ? struck : struck.Root();
}

/// Between a pair of things, or else at the one that was seen. That is where its collider is: a crowd stands well
/// away from its own origin.
Vec3 AimAt(const Collider& seen) {
    SceneObject& struck = seen.Object();
    if (IsOnFinish(struck)) return struck.Position();
    if (struck.Root().ChildCount() >= 2) return struck.Root().Position() + axis::Up;
    const Vec3 middle = seen.WorldBounds().Center();
    return {middle.x, struck.Position().y + 1, middle.z};
}

}  // namespace

Ref<FeverModeProjectile> FeverModeManager::GetProjectile() const {
    const ElementModeManager& element = ElementModeManager::Instance();
    return element.IceMode() ? _frostProjectile : element.LightningMode() ? _lightningProjectile : _fireProjectile;
}

void FeverModeManager::EnableFeverMode(int feverLevel) {
    const auto seconds = float(_feverTime[feverLevel - 1]);
    FeverLevel = feverLevel;
    _isInFeverMode = true;
    Run(SendRockets());

    ShowRush(true);
    _feverTimeSliderObj->SetActive(true);
    _feverTimeSlider->SetValue(1);
    tween::Value(*this, 1.0f, 0, seconds, [this](float left) { _feverTimeSlider->SetValue(left); })
        .Eased(Ease::Linear)
        .OnComplete(this, &FeverModeManager::EndFeverMode);
}

void FeverModeManager::EndFeverMode() {
    if (GameManager::Instance().IsIdleScene) return;
    DisableSlider();
    _isInFeverMode = false;
    ShowRush(false);
    _currentRocketTarget = _previousRocketTarget = {};
}

void FeverModeManager::DisableSlider() {
    SetActive(_feverTimeSliderObj, false);
}

void FeverModeManager::ShowRush(bool shown) {
    const ElementModeManager& element = ElementModeManager::Instance();
    const bool withTrail = shown && _usePlayerTrails;
    SetActive(_firePlayerTrail, withTrail && element.FireMode());
    SetActive(_frostPlayerTrail, withTrail && element.IceMode());
    SetActive(_lightningPlayerTrail, withTrail && element.LightningMode());
    SetActive(_windParticle, shown);
}

void FeverModeManager::OnFrame() {
    RunBelt();
    if (_isInFeverMode) LookForTarget();
}

void FeverModeManager::RunBelt() {
    if (_bentMaterials.empty()) return;
    Vec2& offset = _bentMaterials[DataManager::Instance().WeaponMaxIndex % _bentMaterials.Count()]->uvOffset;
    offset.y += Time::Delta() * _bentMoveSpeed;
    if (offset.y < -1) offset = {0, offset.y + 1};
}

void FeverModeManager::LookForTarget() {
    const Ray downTheMiddle{Row().Position() * Vec3(0, 1, 1), Object().Forward()};
    const float radius = CpiManager::Instance().CpiModeActive ? MarketingSightRadius : SightRadius;
    hit = Physics::SphereCast(downTheMiddle, radius, SightDistance, Targets);
    if (hit) _currentRocketTarget = TargetOf(hit->collider->Object());
}

/// One volley for each new target. A marketing crowd that stays in place is shot at without a pause.
Sequence FeverModeManager::SendRockets() {
    Volley volley;  // Its room is kept from one volley to the next.
    while (_isInFeverMode) {
        if (_currentRocketTarget == _previousRocketTarget && !CpiManager::Instance().IsTarroxScene()) {
            co_await NextFrame();
            continue;
        }
        TakeRockets(volley);
        co_await Seconds(LoadingSeconds);
        for (const Ref<FeverModeProjectile>& rocket : volley)
            rocket->Object().SetPosition(Row().Position()).SetActive(true);
        if (!hit || !hit->collider) continue;

        Launch(volley, *hit->collider);
        _previousRocketTarget = _currentRocketTarget;
    }
}

/// They go back with the level's other pools, and no sooner.
void FeverModeManager::TakeRockets(Volley& volley) const {
    ObjectPool& pool = LevelManager::Instance().GetOrAddPool(GetProjectile()->Object());
    volley.clear();
    for (int i = 0; i < FeverLevel; ++i) {
        volley.push_back(pool.Get(Row().Position()).SetActive(false).Get<FeverModeProjectile>());
        volley.back()->RocketObject()->SetActive(true);
    }
}

void FeverModeManager::Launch(const Volley& volley, const Collider& seen) const {
    SceneObject& struck = seen.Object();
    SoundManager::Play(&SoundManager::FeverRocketSent);
    Row().FireAnim();

    // The first swings out to one side, the second to the other, and any more go straight over.
    const Vec3 halfway = (volley.front()->Position() + TargetOf(struck).Position()) / 2.0f;
    const float swing = volley.Count() > 1 ? halfway.x + Bend : 0;
    const float seconds = IsOnFinish(struck) ? FinishFlightSeconds : FlightSeconds;
    for (int i = 0; i < volley.Count(); ++i) {
        const float x = i == 0 ? swing : i == 1 ? -swing : 0;
        volley[i]->Fly({x, halfway.y + Bend, halfway.z}, AimAt(seen), seconds);
    }
}

bool IsAnyFeverModeOn() {
    return FeverModeManager::Instance().IsInFeverMode() || CpiFeverModeManager::Instance().IsInFeverMode();
}
