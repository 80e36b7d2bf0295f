/*
 * On contact with the player's layer, removes weapons from the back of the row until one is left,
 * then switches the gate off.
 */
#include "game/marketing/HeroArmyGateCpi.h"

#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/Layers.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;

void HeroArmyGateCpi::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Player) return;
    List<Ref<Hand>>& hands = GameManager::Instance().Player->Weapons();
    while (hands.Count() > 1) {
        // An empty entry has nothing to destroy but is still popped.
        if (hands.back()) hands.back()->Object().Destroy();
        hands.pop_back();
    }
    Object().SetActive(false);
}
