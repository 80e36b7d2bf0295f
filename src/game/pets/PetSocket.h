#pragma once

#include "game/pets/SocketLook.h"

namespace engine {
class Text;
}

/// One pet on the picker: it shows whether the pet is open, and choosing it puts that pet on show and in the runs.
class PetSocket : public SocketLook {
public:
    int PetIndex = 1;  ///< Counted from 1.
    std::string PetName;
    engine::Ref<engine::Text> _unlockText;

    void Unlock(bool unlock, bool selected);
    /// Chooses this pet, unless it is locked.
    void Switch();
    void InvokePetFocus();

private:
    engine::Sequence Switching();
};
