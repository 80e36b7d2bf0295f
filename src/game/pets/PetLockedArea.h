#pragma once

#include "engine/ui/Image.h"
#include "game/core/data/DataManager.h"

/// Covers the pets tab, and takes its taps, until the player has reached the level of the first pet.
class PetLockedArea : public engine::Component {
public:
    int _requiredLevel = 11;
    engine::Ref<engine::Image> _image;  ///< With what it says on it.

    void SetRequiredLevel(int level) { _requiredLevel = level; }

private:
    void OnEnable() override { SetActive(_image, DataManager::Instance().Level < _requiredLevel); }
};
