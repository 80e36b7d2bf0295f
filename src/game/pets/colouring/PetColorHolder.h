#pragma once

#include "engine/Core.h"
#include "game/pets/colouring/PetColorSelections.h"

/// The model of a pet's skin item: it has no shape, and when it is put on it tells every pet shown what to wear.
class PetColorHolder : public engine::Component {
public:
    bool isDefault = false;  ///< The empty skin slot: the pets go back to their own colours.
    engine::List<::PetColorSelections> PetColorSelections;

private:
    void OnEnable() override;
};
