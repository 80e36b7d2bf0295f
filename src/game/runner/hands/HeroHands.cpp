/*
 * Gives some heroes their own touch on a shot and keeps the bullet level of ammunition hands in
 * step with the merge grid. Those hands listen for grid changes from OnEnable until OnDisable, and
 * the handler is virtual, so Merculo's version also swaps the weapon on show.
 */
#include "game/runner/hands/HeroHands.h"

#include "game/core/flow/EventManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/bullets/HeroBullets.h"
#include "game/runner/player/BuffManager.h"

using namespace engine;

void RakkenHand::OnBulletCreated(::Bullet& bullet, float /*delay*/, bool isRightHand) {
    bullet.SetSide(isRightHand ? ShootSide::Right : ShootSide::Left);
    // The slant is read back from the bullet's ShootSide, so SetSide has to come first.
    bullet.Object().Child(0).SetLocalRotation(RakkenBullet::Slant(bullet.ShootSide));
}

void BruntHand::OnSendBullet() {
    LevelManager::Instance().GetOrAddPool(_dustParticle->Object()).Get(_firePoint->Position());
}

Ref<SceneObject> BruntHand::ShotEffect() const {
    return _dustParticle ? &_dustParticle->Object() : nullptr;
}

void AmmunitionHand::UpdateBulletLevel(SlotType type, int level) {
    if (type == SlotType::AmmoChanger && inGameHand) BulletLevel = level;
}

void AmmunitionHand::OnEnable() {
    Hand::OnEnable();
    EventManager::OnGridChange.Join(this, &AmmunitionHand::UpdateBulletLevel);
    if (inGameHand) SetActive(DisplayModels(), false);
}

void AmmunitionHand::OnDisable() {
    EventManager::OnGridChange.Leave(this);
}

void MerculoHand::UpdateBulletLevel(SlotType type, int level) {
    if (type != SlotType::AmmoChanger || !inGameHand || !BuffManager::Instance().SessionStart) return;
    BulletLevel = level;
    SetActive(WeaponViews, false);
    // The level is used directly as an index, so it must lie within WeaponViews. All views go off
    // first, which leaves just this one on.
    SetActive(WeaponViews[level], true);
    Log::Info("AmmoChanger {}", level);
}

void MerculoHand::OnEnable() {
    AmmunitionHand::OnEnable();
    if (inGameHand) WeaponViews = _weaponParts[indexOfThrowables].Upgrades;
}
