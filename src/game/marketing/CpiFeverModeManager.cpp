/*
 * Runs an endless firing sequence between EnableFeverMode and DisableFeverMode, taking its
 * projectiles from the level's pool. Apart from that, the space key steps the bullet number,
 * whether the mode is on or not.
 */
#include "game/marketing/CpiFeverModeManager.h"

#include "engine/input/Input.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/Projectile.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;

void CpiFeverModeManager::EnableFeverMode() {
    if (_isInFeverMode) return;
    _isInFeverMode = true;
    _fireSequence = Run(FireVolleys());
}

void CpiFeverModeManager::DisableFeverMode() {
    _fireSequence.Stop();
    _isInFeverMode = false;
}

void CpiFeverModeManager::OnFrame() {
    if (Input::KeyPressed(Key::Space)) IncreaseBulletNo();
}

Sequence CpiFeverModeManager::FireVolleys() {
    while (true) {
        // A copy, since a projectile's blast may change the row before the loop is through.
        const List<Ref<Hand>> hands = GameManager::Instance().Player->Weapons();
        for (int k = 0; k < hands.Count() && _projectile; ++k) {
            if (!hands[k]) continue;
            hands[k]->AnimateHand();
            SceneObject& spawn = *hands[k]->FirePoint();
            SceneObject& shot = LevelManager::Instance().GetOrAddPool(_projectile->Object()).Get(spawn.Position());
            // The flag alternates by place in the row, and a missing hand still takes up its
            // place.
            shot.Get<Projectile>()->Fire(spawn, k % 2 == 0);
        }
        // Reached even when there is no hand or template, so the endless loop gives way on each
        // round.
        co_await Seconds(_delay);
    }
}
