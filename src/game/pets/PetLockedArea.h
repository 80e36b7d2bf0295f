#pragma once

#include "engine/ui/Image.h"
#include "game/core/data/DataManager.h"

/// Covers part of the pets tab until the player has reached a level.
class PetLockedArea : public engine::Component {
public:
    int _requiredLevel = 11;
    engine::Ref<engine::Image> _image;

    void SetRequiredLevel(int level) { _requiredLevel = level; }

private:
    void OnEnable() override { _image->SetEnabled(DataManager::Instance().Level < _requiredLevel); }
};
