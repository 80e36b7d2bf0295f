/*
 * Clamps the requested level into the list, shows only that model and gives its animator to the
 * linked hand.
 */
#include "game/marketing/HandUpgrader.h"

#include "engine/animation/Animator.h"
#include "game/runner/hands/Hand.h"

using namespace engine;

void HandUpgrader::SetLevel(int i) {
    Log::Debug("Hand level {}", i);
    if (hands.empty()) return;
    level = std::clamp(i, 0, hands.Count() - 1);
    SetActive(hands, false);
    hands[level]->SetActive(true);
    if (hand) hand->Animator = hands[level]->GetInChildren<Animator>();
}
