/*
 * Fills the game manager's and the prefab manager's slots with materials, effects and pickups made
 * by the templates. Each slot is simply assigned, so calling it again replaces what was there, and
 * both managers must exist beforehand.
 */
#include "content/scenes/Targets.h"

#include "content/scenes/RunnerScene.h"
#include "content/templates/targets/Finish.h"
#include "content/templates/targets/Gates.h"
#include "content/templates/targets/Pickups.h"
#include "game/core/pooling/PrefabManager.h"

namespace scenes {

void AddTargets(RunnerScene& s) {
    s.game.GateMaterial = templates::GatePaneMaterials();
    s.game.BorderMaterial = templates::GateFrameMaterials();
    s.game.Money = templates::DroppedCoin();
    s.game.MoneyParticle = templates::CoinBurst();
    s.game.GemParticle = templates::GemBurst();
    s.game.GiftBoxParticle = templates::GiftBurst();
    s.game.DarkSmoke = templates::TankSmoke();
    s.prefabs.Gates = templates::GateBarriers();
    s.prefabs.Diamond = templates::DroppedGem();
}

}  // namespace scenes
