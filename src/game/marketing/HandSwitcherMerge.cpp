/*
 * Activates the parent at the chosen index, deactivates the others, starts that hand's attack and
 * tints its button.
 */
#include "game/marketing/HandSwitcherMerge.h"

#include "engine/ui/Image.h"
#include "game/marketing/CPIAreaHand.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/PointDetector.h"

using namespace engine;

void HandSwitcherMerge::OpenHandByIndex(int index) {
    if (!_handParents.HasIndex(index)) {
        Log::Warning("No hand to open at {}", index);
        return;
    }
    for (int i = 0; i < _handParents.Count(); ++i) _handParents[i]->SetActive(i == index);
    if (const Ref<CPIAreaHand> hand = _handParents[index]->GetInChildren<CPIAreaHand>()) hand->Attack();

    for (const Ref<Image>& button : _heroButtons) button->color = Color{1, 1, 1, 1};
    // The button list may be shorter than the hand list: a hand without a button still opens, and
    // then no button is tinted.
    if (_heroButtons.HasIndex(index)) _heroButtons[index]->color = _buttonSelectionColor;

    // So that the new hand turns to the present aim at once.
    if (DebugSphere::instance) PointDetector::OnClick.Raise(DebugSphere::instance->Position());
}
