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
    while (hands.size() > 1) {
        hands.back()->SendToPool();  // Back to its pool rather than destroyed, so that a later gate copies none.
        hands.pop_back();
    }
    Object().SetActive(false);
}
