#pragma once

#include "game/tutorials/MenuTutorial.h"

class ItemSocket;
class PetItemPopUp;

/// The pets' first-time tutorial, on the menu of the level at which they open: the finger leads from the Home tab to
/// the Pets tab, to a free first chest that always gives the same weapon, to the weapon socket's list, to that weapon's
/// card and to Equip, while the rest of the menu is held. It comes again at that level until the chest has been opened.
class TutorialHelperPet : public MenuTutorial {
public:
    static constexpr int petButtonIndex = 3;  ///< In the tab bar's order.

    engine::List<engine::Ref<engine::Button>> bottomButtons;  ///< The tab bar's, gathered when it starts.

private:
    void OnEnable() override;

    engine::Sequence PetSequence();
    void CacheButtomSide();
    /// Holds the menu around the tutorial (false) or gives it back (true). The Pets tab stays free either way.
    void SetSocketAndChests(bool status);
    /// Frees the first weapon socket, whose list the finger leads into.
    engine::Ref<ItemSocket> ActivateWeaponSocket();
    void SetAsCompleted();
    /// When the tab lacks what a step leads to.
    void GiveUp(std::string_view why) override;
    void Finish();

    engine::Ref<PetItemPopUp> _heldPopup;  ///< Whose close and upgrade buttons it holds.
};
