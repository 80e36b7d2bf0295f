/*
 * Handles buying a character with coins and losing the run, and passes physics contacts on to
 * overridable hooks as plain scene objects. `CharacterName` is the key for both the ownership
 * check and the purchase, so `OnCreate` has to fix its case before either.
 */
#include "game/core/characters/Character.h"

#include <cctype>

#include "engine/Physics.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

void Character::OnCreate() {
    // The cast matters: `toupper` is undefined for negative values other than EOF.
    for (char& letter : CharacterName) letter = char(std::toupper(static_cast<unsigned char>(letter)));
}

bool Character::IsUnlocked() const {
    return Price == 0 || DataManager::Instance().CheckPlayer(CharacterName);
}

bool Character::Unlock() {
    // An owned or free character returns here, so it is never charged for.
    if (IsUnlocked()) return true;
    DataManager& data = DataManager::Instance();
    if (data.Coins < Price) return false;
    data.RemoveCoins(Price);
    data.UnlockPlayer(CharacterName);
    return true;
}

void Character::Die() {
    Disable();
    GameManager::Instance().SwitchState(GameStateName::GameOver);
    SoundManager::Play(&SoundManager::GameOverState);
}

void Character::OnTriggerEnter(Collider& other) {
    TriggerEnter(other.Object());
}

void Character::OnTriggerExit(Collider& other) {
    TriggerExit(other.Object());
}

void Character::OnCollisionEnter(const Collision& collision) {
    CollisionEnter(collision.other.Object());
}

void Character::OnCollisionExit(const Collision& collision) {
    CollisionExit(collision.other.Object());
}
