#pragma once

#include "engine/Core.h"

/// The first chest's cheap way in: free until the player has drawn an item, and for a video after that.
class FreeChestOffer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> freeButton, rewardedButton;

    void OpenFree();

private:
    void OnEnable() override { Refresh(); }
    void Refresh();
};
