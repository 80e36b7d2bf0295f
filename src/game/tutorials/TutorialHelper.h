#pragma once

#include "game/tutorials/MenuTutorial.h"

class GridPart;

/// The merge area's first-time tutorials: at level 2 the finger has the player buy two crystals, merge them and put
/// the new one into a slot of the first hero. Each copy runs once and takes itself away when it is over.
class TutorialHelper : public MenuTutorial {
public:
    void IncreaseBuyCount() { ++_buyCount; }
    void ConfirmPopUp() { _popUpConfirmed = true; }

private:
    void OnEnable() override;
    void OnFrame() override;

    engine::Sequence MergeSequence();
    /// Ends the merge tutorial early, when the board lacks what it needs, with the board free to use.
    void GiveUp(std::string_view reason);
    void Finish();

    int _buyCount = 0;
    bool _popUpConfirmed = false;
};
