#pragma once

#include "engine/Core.h"

class PetSocket;

/// The pets tab: one socket for each pet.
class PetSwitchPanel : public engine::Component {
public:
    static inline engine::Ref<PetSwitchPanel> instance;

    engine::List<engine::Ref<PetSocket>> PetSockets;
    engine::List<int> PetUnlockLevels;                   ///< For each pet, the level whose win unlocks it.
    engine::Ref<engine::SceneObject> _petsDefaultPoint;  ///< Where the pet on show rests.

    /// The socket of the next pet to unlock, if there is one.
    engine::Ref<PetSocket> GetNext() const;
    /// The socket of the pet that the current level unlocks, if there is one.
    engine::Ref<PetSocket> NewPetUnlocked() const;
    /// Will refresh the sockets; does nothing until the pets come.
    void CheckPets() {}

private:
    void OnCreate() override { instance = this; }
};
