#pragma once

#include "game/core/flow/Singleton.h"
#include "game/pets/colouring/SkinTexture.h"

/// The colours and skins of the hands.
class CustomizeManager : public PersistentSingleton<CustomizeManager> {
public:
    engine::List<SkinTexture> LockedSkins;  ///< In the order in which they are offered.

    /// The next skin on offer, or null.
    const SkinTexture* CurrentSkin() const;
    /// Takes the skins that the player has come to own out of the locked ones.
    void RefreshUi();
};
