/*
 * Takes a gate through one stay on the road: set up as it leaves its pool, changed by what touches
 * it, handed back once the row goes through. `SetValue` stores the number, `SetType` settles the
 * kind and calls `Prepare`, and `SetBarrier` comes last because it depends on the settled kind.
 * `OnTriggerEnter` then sends bullets, blasts and the row down separate paths, which share
 * `_gateCount`: the hits left on a countdown, the growing value on other gates. Being disabled
 * returns the barrier and clears `_isPowerSet`, so the next stay draws a new stat.
 */
#include "game/runner/gates/Gate.h"

#include "engine/Physics.h"
#include "engine/Ui.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/motion/AutoMover.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/core/random/RandomExtension.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/fever/FeverHit.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/gates/ObstacleItem.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/obstacles/GateBarrier.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr int HitsPerHand = 4;
constexpr int MarketingHits = 3;
constexpr int RewardedValue = 999;
constexpr int FirstBarrierLevel = 3;
constexpr float IndicatorReach = 2;
constexpr float FeedbackSeconds = 0.1f;

Player& Row() {
    return *GameManager::Instance().Player;
}

/// A gate that is made while no row exists, as when a pool is filled, counts on one hand.
float HitsToOpen() {
    const Ref<Player> row = GameManager::Instance().Player;
    return float(HitsPerHand * (row ? row->WeaponCount() : 1));
}

bool IsMarketing() {
    return CpiManager::Instance().CpiModeActive;
}

std::string HeaderOf(GateEnumType kind) {
    if (kind == GateEnumType::FireRate) return "FIRE RATE";
    std::string name(NameOf(kind));
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return char(std::toupper(letter)); });
    return name;
}

void Spawn(const Ref<SceneObject>& effect, Vec3 position) {
    if (effect) LevelManager::Instance().GetOrAddPool(effect).Get(position);
}

}  // namespace

// An empty hero list makes this false whatever the kind, so code behind this check can rely on
// entry 0.
bool Gate::_superheroGate() const {
    if (_superheroGates.empty()) return false;
    return _gateTypes == GateEnumType::RandomSuperHero ||
           _superheroGates.Find([this](const SuperheroGate& entry) { return entry.Superhero == _gateTypes; });
}

bool Gate::IsCountdown() const {
    return _gateTypes == GateEnumType::AddWeapon || IsBuffGate(_gateTypes) || _elementGate() || _superheroGate();
}

bool Gate::IsBlocked() const {
    // A fallen barrier goes back to its pool, and may stand whole again before another gate.
    return _hasBarrier && _gateBarrier && !_gateBarrier->Destroyed() && _gateBarrier->Object().IsUnder(Object());
}

GateEnumType Gate::ShownKind() const {
    return _gateTypes == GateEnumType::RandomDefault ? StatGateAt(randomDefaultGateIndex) : _gateTypes;
}

// Setting up

void Gate::SetValue(int value, GateEnumType type) {
    // Set before `SetType`, because `ResetValue` draws a new stat whenever this is false. The stat
    // drawn in `OnEnable` therefore survives the setup.
    _isPowerSet = true;
    _gateCount = _gateMaxCount = float(value != 0 ? value : DrawValue(type));
    SetType(type);
    SetBarrier();
}

int Gate::DrawValue(GateEnumType type) const {
    const int most = std::clamp(DataManager::Instance().Level, 5, 15);
    if (IsBuffGate(type) || _superheroGate()) return most;
    // A gate of +0 would do nothing, so the draw skips 0: -most to -1 or 1 to most, one draw either way.
    const int drawn = Random::Range(-most, most);
    // With `most` at 5 the draw gives -5 to 4: -5 stays, 0 becomes 1 and 4 becomes 5.
    return drawn >= 0 ? drawn + 1 : drawn;
}

void Gate::SetType(GateEnumType type) {
    _gateTypes = type;
    if (_superheroGate()) {
        ChooseHero();
    } else if (type == GateEnumType::AddWeapon && IsMarketing()) {
        ShowIcon(_superheroGates[0].Sprite, true);
        if (const auto mover = Get<AutoMover>()) mover->SetEnabled(true);
    }
    Prepare();
}

void Gate::ChooseHero() {
    if (IsMarketing() && !cpiAddWeaponHand) {
        // The counter is shared through `LevelManager` and stepped before use, so successive gates
        // offer successive heroes. With 3 entries and a counter at 0 they get entries 1, 2 and 0.
        _gateTypes = _superheroGates[++LevelManager::Instance().HeroGateIndex % _superheroGates.Count()].Superhero;
    } else if (_gateTypes == GateEnumType::RandomSuperHero) {
        List<SuperheroGate> entries = _superheroGates;  // The gate's own must stay in hero order.
        RandomExtension::Shuffle(entries);
        _gateTypes = entries.front().Superhero;
    }
}

void Gate::SetBarrier() {
    const int level = DataManager::Instance().Level;
    if (_gateTypes == GateEnumType::AddWeapon || _superheroGate() || _elementGate()) return;
    if (level < FirstBarrierLevel || (IsMarketing() && CpiManager::Instance().HideGateBarriers)) return;
    // One gate in 4 gets a barrier at levels 3 to 9, one in 3 at 10 to 19, and one in 2 from 20.
    // The draw runs from 1 to `oneIn`, as the upper bound is left out.
    const int oneIn = level < 10 ? 4 : level < 20 ? 3 : 2;
    if (Random::Range(1, oneIn + 1) != 1) return;

    ReturnBarrier();
    barrierLevel = Random::Range(0, 2);
    SceneObject& barrier = *PrefabManager::Instance->GateBarrier(Position(), barrierLevel);
    barrier.SetParent(Object()).SetLocalPosition(axis::Back * 0.25f);
    _hasBarrier = true;
    _gateBarrier = barrier.Get<GateBarrier>();
    _gateBarrier->ResetItem();
}

// Drops the reference and leaves the barrier itself where it is; `ReturnBarrier` is what sends it
// to its pool.
void Gate::ForgetBarrier() {
    _gateBarrier = {};
    _hasBarrier = false;
}

/// Whole or fallen, a barrier that stayed under the gate would come back with it.
void Gate::ReturnBarrier() {
    // Searches the children rather than use `_gateBarrier`, which may have been forgotten after an
    // earlier touch. Inactive ones are included, so a hidden barrier is found too.
    if (const auto barrier = GetInChildren<GateBarrier>(Inactive::Include)) barrier->PoolableObject().Destroy();
    ForgetBarrier();
}

void Gate::OnEnable() {
    Prepare();
}

void Gate::OnDisable() {
    ReturnBarrier();
    _isPowerSet = false;
}

// Runs on enabling and again from `SetType`, so its steps must bear repeating. The value comes
// before the texts and materials, which are derived from it.
void Gate::Prepare() {
    ResetParts();
    ResetValue();
    RefreshTexts();
    SetMaterials();
    if (_rewardedGate) {
        const bool hasTicket = SkipItManager::Instance().IsEnough(1);
        SetActive(_rewardedGateTicketIcon, hasTicket);
        SetActive(_rewardedGateVideoIcon, !hasTicket);
    }
}

void Gate::ResetParts() {
    _gateBoxCollider->SetEnabled(true);
    didGateCountIncreased = false;
    SetActive(_obstacle, true);
    for (const Ref<ObstacleItem>& piece : _obstacleItems) SetActive(piece, false);
    SetActive(_objectsToBeClosed, true);
    for (const FeverParticles& entry : _feverParticles) entry.Show(false);
    // A pulse still running would write its own scale over the one set next.
    _scaleTween.Kill();
    Object().SetLocalScale(1);
    if (_indicator) {
        SceneObject& marker = _indicator->Object();
        tween::Kill(marker);
        marker.SetLocalPosition({-IndicatorReach, marker.LocalPosition().y, marker.LocalPosition().z});
    }
    if (_greenGradient) {
        tween::Kill(*_greenGradient);
        _greenGradient->SetFloat("_Cutoff", 1);
    }
}

void Gate::ResetValue() {
    if (IsCountdown()) {
        // A row of 3 hands needs 12 hits. In marketing scenes 3 are enough, except for buff gates,
        // which keep the usual count.
        _gateCount = _gateMaxCount = IsMarketing() && !IsBuffGate(_gateTypes) ? MarketingHits : HitsToOpen();
        if (_elementGate()) ChooseElement();
        if (_superheroGate()) {
            const int hero = int(_gateTypes);
            // The kind's number doubles as an index, which is why the list must stay in hero
            // order. Numbers outside the range show entry 0.
            ShowIcon(_superheroGates[hero > 0 && hero < UnlockableHeroCount ? hero : 0].Sprite, false);
        }
    } else if (const List<float>& starts = _growth.starts; !starts.empty()) {
        _gateCount = starts.Count() == 1 ? starts[0] : starts[Random::Range(0, starts.Count())];
    } else {
        // Drawn whatever stat it last stood for, since it is not told its kind until afterwards.
        if (!_isPowerSet) randomDefaultGateIndex = Random::Range(0, 3);
        if (_gateHeaderText) _gateHeaderText->text = HeaderOf(ShownKind());
        for (int i = 0; i < _statIcons.Count(); ++i) _statIcons[i]->SetActive(StatGateAt(i) == ShownKind());
        if (_rewardedGate) _gateCount = RewardedValue;
    }
}

void Gate::ChooseElement() {
    if (_gateTypes == GateEnumType::RandomElement) {
        const int level = DataManager::Instance().Level;
        // Counts the elements open at this level beyond fire, which needs no unlocking. With
        // unlock levels 10 and 20, level 12 counts 1, so the draw is between index 0 and 1, fire
        // or ice.
        const auto unlocked = std::ranges::count_if(_elementUnLockLevels, [&](int from) { return from <= level; });
        randomElementGateIndex = Random::Range(0, int(unlocked) + 1);
    } else {
        randomElementGateIndex = ElementIndex(_gateTypes);
    }
    _iconImage->sprite = _elementGates[randomElementGateIndex].Sprite;
}

// Looks

void Gate::ShowIcon(const Sprite& sprite, bool withBadge) {
    _iconImage->sprite = sprite;
    _iconImage->Object().Parent()->Child(1).SetActive(withBadge);
}

void Gate::RefreshTexts() {
    if (_gateCounterText) {
        _gateCounterText->text = "+" + FormatNumber(_gateCount, _gateTypes == GateEnumType::GiftBox ? "0.0" : "0");
    }
    if (!_gateCountText) return;
    const std::string number = FormatNumber(std::abs(_gateCount), "0");
    if (IsCountdown()) {
        _gateCountText->text = _gateCount > 0 ? number : "OPEN";
    } else {
        _gateCountText->text = (_gateCount < 0 ? "-" : "+") + number;
    }
}

void Gate::SetMaterials() {
    const GameManager& game = GameManager::Instance();
    _isGateGreen = _gateCount >= 0;
    const int look = _isGateGreen ? 0 : 1;
    if (_glassMeshRenderer && !_rewardedGate) _glassMeshRenderer->SetSharedMaterial(game.GateMaterial[look]);
    for (const Ref<MeshRenderer>& part : _borderMeshRenderer) part->SetSharedMaterial(game.BorderMaterial[look]);
}

void Gate::RefreshIndicators() {
    // The share still to go: 9 of 12 hits gives 0.75 and puts the marker at 2 * (1 - 1.5) = -1. A
    // maximum of 0 counts as open, which also avoids dividing by it.
    const float closed = _gateMaxCount > 0 ? Clamp01(_gateCount / _gateMaxCount) : 0;
    if (_indicator) tween::MoveLocalX(_indicator->Object(), IndicatorReach * (1 - 2 * closed), FeedbackSeconds);
    if (_greenGradient) tween::MaterialFloat(*_greenGradient, "_Cutoff", closed, FeedbackSeconds);
}

// Quick hits overlap, so the running pulse is stopped first. The new one is given 1 as its resting
// scale, not the current scale, which may be half-way through a pulse.
void Gate::Pulse() {
    _scaleTween.Kill();
    _scaleTween = TweenExtension::Pulse(Object(), Vec3(1), 1.1f, FeedbackSeconds);
}

// Being shot

void Gate::OnTriggerEnter(Collider& other) {
    // Once the barrier is found fallen or gone the gate lets go of it, before the paths below ask
    // `IsBlocked` again.
    if (!IsBlocked()) ForgetBarrier();
    if (other.Layer() == Layers::Bullet) {
        OnBullet(other.Object());
    } else if (other.Layer() == Layers::Player) {
        OnRow();
    } else if (other.Layer() == Layers::TNT) {
        OnBlast(other.Position());
    }
}

void Gate::OnBullet(SceneObject& bullet) {
    // Comes before the barrier check, so a fever bullet acts on the gate even behind a standing
    // barrier. An ordinary bullet at a blocked gate changes nothing and gets no `OnHit` from here.
    if (IsFeverHit(bullet)) return OnHitFeverMode(bullet);
    if (IsBlocked()) return;

    SoundManager::Play(&SoundManager::GateBulletHit);
    if (const auto shot = bullet.Get<Bullet>()) shot->OnHit();
    Pulse();
    if (IsCountdown()) {
        _gateCount -= 1;
        ChipObstacle();
        RefreshIndicators();
    } else {
        _gateCount += _growth.perHit;
    }
    RefreshTexts();
    SetMaterials();
}

/// The pieces fall over the last four hits.
void Gate::ChipObstacle() {
    if (!_obstacle) return;
    // The first hit swaps the whole obstacle for its pieces. Switching them on runs
    // `ObstacleItem::OnEnable`, which puts them back in place, held still, before any can drop.
    if (_obstacle->IsActiveSelf()) {
        _obstacle->SetActive(false);
        for (const Ref<ObstacleItem>& piece : _obstacleItems) SetActive(piece, true);
    }
    int due = CeilToInt((4 - _gateCount) * 0.25f * float(_obstacleItems.Count()));
    for (const Ref<ObstacleItem>& piece : _obstacleItems) {
        if (piece->IsDropped()) continue;
        if (due-- <= 0) break;
        piece->Drop(_obstacle->Position());
        SoundManager::Play(&SoundManager::GateBarrierBulletHit);
    }
}

void Gate::DropAllPieces(Vec3 /*explosionPosition*/) {
    _gateCount = 0;
    if (_obstacle) {
        _obstacle->SetActive(false);
        for (const Ref<ObstacleItem>& piece : _obstacleItems) {
            SetActive(piece, true);
            piece->Drop(_obstacle->Position());
        }
    }
    RefreshIndicators();
}

/// What a blast and a fever bullet have in common: a countdown opens at once, and any other gate grows.
void Gate::Boost(float growth, Vec3 from) {
    if (_superheroGate()) {
        _gateCount = 0;
        RefreshIndicators();
    } else if (IsCountdown()) {
        DropAllPieces(from);
    } else {
        _gateCount += growth;
    }
}

void Gate::OnBlast(Vec3 position) {
    // Relies on the order of `GateEnumType`: kinds numbered after `AddWeapon` ignore blasts unless
    // they offer a hero.
    if (_gateTypes > GateEnumType::AddWeapon && !_superheroGate()) return;
    Pulse();
    if (IsBlocked()) {
        _gateBarrier->TntHit();
        ForgetBarrier();
    } else {
        Boost(_growth.perBlast, position);
        RefreshTexts();
    }
    SetMaterials();
}

void Gate::OnHitFeverMode(const SceneObject& other) {
    const ElementModeManager& element = ElementModeManager::Instance();
    if (element.IsInElementMode() && _feverParticles.HasIndex(element.ElementLevel() - 1)) {
        _feverParticles[element.ElementLevel() - 1].Show(true);
    }
    // The exchange lets only the first fever bullet since the last reset change the value; later
    // ones still refresh the looks.
    if (!std::exchange(didGateCountIncreased, true)) {
        const List<float>& raises = _growth.perFever;
        // Levels beyond the list use its last entry: with raises of 2 and 4, level 3 gives 4. A
        // growing gate at -8 gets 1 + 8 = 9 instead and ends at 1.
        const float raise = raises[std::clamp(FeverModeManager::Instance().FeverLevel - 1, 0, raises.Count() - 1)];
        // A gate deep in the red is lifted just into the green.
        Boost(_gateCount < -5 ? 1 - _gateCount : raise, other.Position());
    }
    RefreshTexts();
    SetMaterials();
    SetActive(_objectsToBeClosed, false);
}

// Being passed

void Gate::OnRow() {
    // A standing barrier, or a row that may not trigger gates now, leaves this one in place.
    // Otherwise it is used up below, even a hero gate that was still closed.
    if (!Row().CanTriggerGate() || IsBlocked()) return;
    if (GiveOwnReward()) {
        SoundManager::Play(&SoundManager::GatePass);
    } else if (cpiAddWeaponHand) {
        AddOwnHand();
    } else {
        ChangeRow();
    }
    Spawn(_passEffect, Position());
    _poolableObject->Destroy();
}

/// False for the gates that act through the row, and for closed ones.
bool Gate::GiveOwnReward() {
    // Matters for the countdown kinds; coin and gift gates pay whatever number they have reached.
    const bool isOpen = _gateCount <= 0;
    if (_gateTypes == GateEnumType::Penetration && isOpen) {
        BuffManager::Instance().CanPierce = true;
    } else if (_gateTypes == GateEnumType::Split && isOpen) {
        BuffManager::Instance().BulletsCanSplit = true;
    } else if (_gateTypes == GateEnumType::Coin) {
        DataManager::Instance().AddCoins(int(_gateCount), true);
        Spawn(GameManager::Instance().MoneyParticle, Position() + axis::Up * 0.5f);
    } else if (_gateTypes == GateEnumType::GiftBox) {
        GiveGifts();
    } else if (_elementGate() && isOpen) {
        Run(ElementModeManager::Instance().EnableElementMode(randomElementGateIndex + 1));
    } else {
        return false;
    }
    return true;
}

void Gate::GiveGifts() {
    // Steps of 0.2 fall just short of whole numbers; the player gets what the gate shows.
    const int gifts = RoundToInt(_gateCount * 10) / 10;
    for (int i = 0; i < gifts; ++i) DataManager::Instance().AddGift(0);
    Spawn(GameManager::Instance().GiftBoxParticle, Position() + axis::Up * 0.5f);
    PrefabManager::Instance->GetGiftGateEffect(Position());
}

void Gate::AddOwnHand() {
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySound(sound.GatePass);
    // The call below takes the heroes of the whole row, so those of the present hands are listed
    // first and the gate's own is appended.
    List<int> heroes;
    for (const Ref<Hand>& hand : Row().Weapons()) heroes.push_back(int(hand->SuperHeroType));
    heroes.push_back(int(_gateTypes));
    Row().SetWeaponsMixed(heroes.Count(), SuperHeroType::Weblin, heroes);
}

void Gate::ChangeRow() {
    const bool needsOpening = _gateTypes == GateEnumType::AddWeapon || _superheroGate();
    if (needsOpening && _gateCount > 0) return;

    SoundManager& sound = SoundManager::Instance();
    sound.HapticPlay(sound.GatePass);
    // Chosen by the gate's own count, so a red gate sounds like a failure even in fever mode,
    // where the value handed on is 0.
    sound.PlaySound(_gateCount >= 0 ? sound.GatePass : sound.GatePassFail);
    const int value = FeverModeManager::Instance().IsInFeverMode() ? 0 : int(_gateCount);
    Row().HitGate(ShownKind(), _rewardedGate, randomDefaultGateIndex, value);
}
