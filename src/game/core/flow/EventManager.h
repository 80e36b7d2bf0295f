#pragma once

#include "engine/Core.h"
#include "game/merge/board/SlotType.h"
#include "game/pets/PetItemCategory.h"
#include "game/pets/colouring/ColoringType.h"
#include "game/runner/GateEnumType.h"

struct PetColorSelections;
struct SkinTexture;

/// The signals that cross from one part of the game to another. Listeners join when enabled and leave when disabled.
struct EventManager {
    /// A wallet of pet-item fragments changed: the item's name and the new amount.
    static inline engine::Event<std::string_view, int> OnCurrencyChange;
    /// The crystal in an ammunition slot changed: the kind of slot and its step.
    static inline engine::Event<SlotType, int> OnGridChange;
    /// A run is about to start.
    static inline engine::Event<> OnClickStart;
    static inline engine::Event<GateEnumType> OnGetDebuff;
    /// An unlock popup closed in the menu.
    static inline engine::Event<> OnPopupClosed;
    /// An unlock popup closed on the win screen a second ago.
    static inline engine::Event<> OnWinPopupClosed;

    static inline engine::Event<> OnClickReset;
    static inline engine::Event<> OnCloseCustomizePopUp;
    static inline engine::Event<ColoringType, engine::Color, const SkinTexture*> OnClickColor;

    static inline engine::Event<const engine::List<PetColorSelections>&> OnPetSkinSpawn;
    static inline engine::Event<> OnDefaultPetSkinSpawn;
    /// An item was put on a pet or taken off: its category and its name.
    static inline engine::Event<PetItemCategory, std::string_view> OnItemPlaced;
    static inline engine::Event<> OnPetEvolve;
    static inline engine::Event<bool> OnPetFocus;
};
