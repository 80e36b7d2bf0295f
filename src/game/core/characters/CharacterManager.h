#pragma once

#include "game/core/characters/Character.h"
#include "game/core/flow/Singleton.h"

namespace KorvelEngine::Scripts::Managers {

/// Knows the characters and remembers which one the player has chosen.
class CharacterManager : public PersistentSingleton<CharacterManager> {
public:
    static constexpr std::string_view PpkCharacter = "CURRENT_CHARACTER";

    engine::List<engine::Ref<Character>> Characters;

    /// The first one's until a choice is made.
    std::string CurrentCharacterName() const;
    void SetCurrentCharacterName(std::string name);
    /// None when nobody has that name.
    engine::Ref<Character> CurrentCharacter() const;
};

}  // namespace KorvelEngine::Scripts::Managers

using KorvelEngine::Scripts::Managers::CharacterManager;
