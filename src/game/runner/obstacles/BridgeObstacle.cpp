/*
 * Lets bullets clear a bridge piece by piece until the way is open. OnEnable restores the pieces
 * and undoes what earlier hits switched off. A bullet entering the trigger goes through
 * PrepareFromTrigger; the hero hit methods pick the nearest pieces by damage, take them out of
 * eplodeables and web or smash them. The collider goes off once no piece is left, or at the first
 * bullet during fever mode.
 */
#include "game/runner/obstacles/BridgeObstacle.h"

#include "engine/Physics.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/fever/FeverModeManager.h"

using namespace engine;

void BridgeObstacle::OnEnable() {
    SetActive(_objectsToBeClosed, true);
    GetItems();
    GetInChildren<BrokenParts>()->RandomSimulate();
    mCollider->SetEnabled(true);
    for (const FeverParticles& look : _feverParticles) look.Show(false);
}

void BridgeObstacle::GetItems() {
    // Inactive pieces are included, so those that are switched off come back into the list as
    // well.
    eplodeables = Object().GetAllInChildren<Eplodeable>(Inactive::Include);
    for (const Ref<Eplodeable>& piece : eplodeables) piece->Restore();
}

void BridgeObstacle::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Bullet) return;
    const int piecesBefore = eplodeables.Count();
    PrepareFromTrigger(other.Object());
    // A shorter list is the sign that the bullet took something; a hit that takes no piece stays
    // silent.
    if (eplodeables.Count() < piecesBefore) SoundManager::Play(&SoundManager::GateBarrierBulletHit);

    if (FeverModeManager::Instance().IsInFeverMode()) {
        OnHitFeverMode();
    } else if (eplodeables.empty()) {
        mCollider->SetEnabled(false);
    }
}

HitData BridgeObstacle::ReadBulletData(Bullet& bullet) const {
    return {mCollider->NearestPoint(bullet.Position()), RoundToInt(bullet.Damage), bullet};
}

BridgeObstacle::Fragments BridgeObstacle::GetFragments(Bullet& bullet) {
    const int damagePerPiece = CpiManager::Instance().CpiModeActive ? 1 : 10;
    hitData = ReadBulletData(bullet);
    // Integer division rounds down: outside CPI mode, damage 35 takes three pieces, and damage 7
    // gives 0, which is raised to one. hitData is stored first because Smash places its effect at
    // hitPos.
    return FindClosestEP(hitData.hitPos, std::max(hitData.hitDamage / damagePerPiece, 1));
}

BridgeObstacle::Fragments BridgeObstacle::FindClosestEP(Vec3 center, int count) const {
    // Sorting works on a copy, so eplodeables keeps its order. The count is capped by what is
    // left: asking for three of two pieces returns both, and an empty list returns none.
    Fragments closest = eplodeables;
    std::ranges::stable_sort(closest, {},
                             [&](const Ref<Eplodeable>& piece) { return Distance(piece->Position(), center); });
    closest.resize(size_t(std::clamp(count, 0, closest.Count())));
    return closest;
}

void BridgeObstacle::WeblinHit(Bullet& bullet) {
    FragmentExtension::Process(GetFragments(bullet), eplodeables, &Eplodeable::GenerateWeb);
}

void BridgeObstacle::Smash(Bullet& bullet) {
    const Fragments fragments = GetFragments(bullet);
    if (fragments.empty()) return;
    const Ref<SceneObject> effect = PrefabManager::Instance->GetVFX(RequestSource::Bridge, bullet.SuperHeroType);
    if (effect) effect->SetPosition(hitData.hitPos);
    FragmentExtension::Process(fragments, eplodeables, &Eplodeable::CrashTheFragment);
}

void BridgeObstacle::OnHitFeverMode() {
    mCollider->SetEnabled(false);
    // Fever level 1 uses the first look; a level without an entry shows none, but the bridge still
    // opens.
    const int look = FeverModeManager::Instance().FeverLevel - 1;
    if (_feverParticles.HasIndex(look)) _feverParticles[look].Show(true);
    SetActive(_objectsToBeClosed, false);
}

void FragmentExtension::Process(const BridgeObstacle::Fragments& fragments, BridgeObstacle::Fragments& eplodeables,
                                void (Eplodeable::*action)()) {
    // The fragments must be a list of their own, as GetFragments returns, because removing from
    // the list being walked would upset the loop.
    for (const Ref<Eplodeable>& piece : fragments) {
        if (!piece) continue;
        eplodeables.Remove(piece);
        (*piece.*action)();
    }
}
