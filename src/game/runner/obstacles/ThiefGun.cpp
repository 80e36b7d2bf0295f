/*
 * Fires pooled shots while the row is in range and has not reached the gun, and handles a shot's
 * contact with the player's layer. The gun starts the tween that carries a shot; the shot ends it
 * when disabled.
 */
#include "game/runner/obstacles/ThiefGun.h"

#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/runner/Layers.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

void ThiefGun::OnEnable() {
    shootMuzzle->SetActive(false);
    if (!getRandomFireRate) return;
    fireRate = Random::Range(1.5f, 3.5f);
    nextFire = Random::Range(0.5f, 2.0f);
}

void ThiefGun::OnFrame() {
    constexpr float Overshoot = 3;
    if (Time::Now() <= nextFire || !canShoot || !BuffManager::Instance().SessionStart) return;
    const Vec3 row = GameManager::Instance().Player->Position(), gun = Position();
    const float distance = Distance(row, gun);
    if (distance >= shootRange || row.z >= gun.z) return;

    // The muzzle stays on after a shot, so it is switched off first to make it flash again.
    shootMuzzle->SetActive(false).SetActive(true);
    nextFire = Time::Now() + fireRate;
    SceneObject& shot = LevelManager::Instance().GetOrAddPool(bullet->Object()).Get(shootMuzzle->Position());
    SoundManager::Play(&SoundManager::Fire);
    // The shot keeps the gun's x and ends 3 units beyond the row. From 15 units away at speed 15
    // it takes 18 / 15 = 1.2 seconds.
    tween::Move(shot, {gun.x, row.y, row.z - Overshoot}, (distance + Overshoot) / bulletSpeed).Eased(Ease::Linear);
}

void EnemyBullet::OnDisable() {
    // Shots are reused, so neither the delayed showing nor the flight may carry over into the next
    // use.
    CancelScheduled();
    tween::Kill(Object());
    SetActive(_bulletObject, false);
}

void EnemyBullet::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Player) return;
    SoundManager::Play(&SoundManager::FireHit);
    if (const GameManager& game = GameManager::Instance(); !game.IsIdleScene) game.Player->DebuffPlayer();
    poolable->Destroy();
}
