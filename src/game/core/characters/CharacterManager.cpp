/*
 * Keeps the chosen character's name in the preferences and looks the character up by it.
 */
#include "game/core/characters/CharacterManager.h"

#include "engine/storage/Stores.h"

using namespace engine;

std::string CharacterManager::CurrentCharacterName() const {
    return Prefs::GetString(PpkCharacter, Characters.empty() ? "" : Characters.front()->CharacterName);
}

void CharacterManager::SetCurrentCharacterName(std::string name) {
    Prefs::SetString(PpkCharacter, std::move(name));
    Prefs::Flush();
}

Ref<Character> CharacterManager::CurrentCharacter() const {
    const std::string name = CurrentCharacterName();
    // The match is exact, and characters upper-case their names on creation, so a name saved in
    // another case finds none.
    const Ref<Character>* found =
        Characters.Find([&](const Ref<Character>& character) { return character->CharacterName == name; });
    return found ? *found : nullptr;
}
