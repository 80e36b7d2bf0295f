#pragma once

#include "engine/Core.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
class UiRect;
}  // namespace engine

class ItemSocket;
class PetSocket;
class UpgradeSocket;

/// The pets tab: which pets are open and chosen, which evolutions are bought and shown, the picker and the evolution
/// strip, and the move that brings the pet on show to the front while either is open.
class PetSwitchPanel : public engine::Component {
public:
    static inline engine::Ref<PetSwitchPanel> instance;

    engine::List<engine::Ref<PetSocket>> PetSockets;          ///< The picker's buttons, by pet.
    engine::List<engine::Ref<UpgradeSocket>> UpgradeSockets;  ///< The evolution strip, by evolution.
    engine::Ref<engine::SceneObject> petsPanel;
    engine::List<int> PetUnlockLevels;   ///< For each pet, the level to beat: it opens once the level is above it.
    engine::List<int> PetUpgradePrices;  ///< In gems, by evolution.
    engine::Ref<engine::CanvasGroup> _statsPanel;
    engine::Ref<engine::SceneObject> _chestLayout;
    engine::Ref<engine::Button> _switchButton, _evolveButton, _evolveClose;
    engine::Ref<engine::Image> _switchImage;
    engine::Ref<engine::Text> _nameText;        ///< The pet on show.
    engine::Ref<engine::Text> _evolutionText;   ///< And the evolution that it shows.
    engine::Ref<engine::Text> _evolveGainText;  ///< On the evolution strip: what the next evolution brings.
    engine::Tween _panelMoveTween;
    engine::List<engine::Ref<engine::SceneObject>> _evolveButtons;  ///< Shown while the strip is open.
    engine::List<engine::Ref<ItemSocket>> ItemHolders;              ///< One for each item category.
    // What the pet tutorial locks and unlocks around its steps.
    engine::Ref<engine::Button> InfoButton, Chest1RewardedButton, Chest1Button, Chest2Button;
    engine::Ref<engine::SceneObject> Chest1FreeButton;
    engine::Ref<engine::Text> Chest1Text;
    engine::List<engine::Ref<engine::Button>> AddCurrencyButtons;
    engine::Ref<PetSocket> _activePetSocket;
    engine::Ref<engine::SceneObject> _petsParent;  ///< Of the pets' menu models.
    engine::Ref<engine::SceneObject> _petsFocusPoint;
    engine::Ref<engine::SceneObject> _petsDefaultPoint;  ///< Where the pet on show rests.
    engine::Tween _focusMove, _focusRotate;
    engine::Ref<engine::UiRect> SwitchPanelRect;  ///< The picker, which slides up from below the screen.
    float panelOpenY = 430;                       ///< Of the picker, from its anchor.

    engine::Ref<engine::Button> SwitchButton() const { return _switchButton; }
    engine::Ref<engine::Button> EvolveButton() const { return _evolveButton; }
    engine::Ref<engine::SceneObject> PetDefaultPoint() const { return _petsDefaultPoint; }

    /// Above this level the evolutions can be bought: that of the first pet, which the test group meets later.
    int EvolveLevel() const { return PetUnlockLevels.empty() ? 0 : PetUnlockLevels[0]; }
    /// The socket of the next pet to unlock, if there is one.
    engine::Ref<PetSocket> GetNext() const;
    /// The socket of the pet that the current level unlocks, if there is one.
    engine::Ref<PetSocket> NewPetUnlocked() const;
    /// Brings every socket up to date with the record; the tab does this whenever it opens.
    void CheckPets();
    /// Puts the red dot on each item socket that has a new card, or one that can level up.
    void CheckForRedDot();
    void UnSelectAll();
    void UnSelectAllUpgrade();
    /// Marks every evolution socket of the chosen pet as bought or not, and as shown or not.
    void UnlockUpgrades();
    /// The strip's line on the next evolution to buy: the pet's bonuses that it raises, as the PET row shows them.
    std::string EvolveGainLine() const;
    void UpdateActivePet();
    void SetSpriteToButtons();
    /// Brings the pet to the front, or sends it back.
    void FocusPet(bool status, float seconds);
    void OnPetFocusInvoke(bool status);
    void DisableButons();
    void EnableButtonsInteractable();
    void BounceButtons();
    void OpenPanel();
    void ClosePanel();
    void OpenEvolves();
    void CloseEvolves();
    /// Shows the tab's panel in place, for a control that opens it.
    void OpenPetsPanel();
    /// Ends the menu on the win screen, for a control of the showcases.
    void DelayedWin();

private:
    void OnCreate() override { instance = this; }
};
