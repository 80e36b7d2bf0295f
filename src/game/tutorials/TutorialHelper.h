#pragma once

#include "game/tutorials/MenuTutorial.h"

class GridPart;

/// The merge area's first-time tutorials: at level 2 the finger has the player buy two crystals, merge them and put
/// the new one into a slot of the first hero; at level 3 it opens the customize popup and has them pick a colour for
/// the hand and one for the sleeve. Each copy runs once and takes itself away when it is over.
class TutorialHelper : public MenuTutorial {
public:
    static constexpr int MergeTutorialLevel = 2, ColorTutorialLevel = 3;

    engine::Ref<engine::SceneObject> _customizeBg;  ///< Keeps every other control out of reach of the colour tutorial.
    engine::Ref<engine::Button> _customizeButton;   ///< The tutorial's own, laid over the menu's.

    void IncreaseBuyCount() { ++_buyCount; }
    void ConfirmPopUp() { _popUpConfirmed = true; }
    void ShowCustomizationPopup();
    void SetAsClickedColor1();
    void SetAsClickedColor2Main();
    void SetAsClickedColor2();

private:
    void OnEnable() override;
    void OnFrame() override;

    engine::Sequence MergeSequence();
    engine::Sequence ColorSequence();
    /// Locks the customize popup down to the buttons that the colour tutorial points at, or gives it back.
    engine::Vec3 BoardCaptionPoint() const;
    void HoldColourPopup(bool held);
    /// When the board or the popup lacks what a step needs.
    void GiveUp(std::string_view why) override;
    void Finish();

    int _buyCount = 0;
    bool _popUpConfirmed = false;
    bool _rowsScrolled = true;  ///< Whether the colour rows could be scrolled before the tutorial held them.
    bool _popupHeld = false;
};
