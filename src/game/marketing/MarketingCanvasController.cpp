/*
 * Opening a panel closes the whole list first, so the panel passed in may itself be in that list
 * and still ends up open.
 */
#include "game/marketing/MarketingCanvasController.h"

#include "game/behaviours/CanvasGroupTweener.h"

using namespace engine;

namespace Marketing::DIY {

void MarketingCanvasController::Open(CanvasGroupTweener& tweener) {
    for (const Ref<CanvasGroupTweener>& panel : canvasGroupTweeners) panel->Close();
    tweener.Open();
}

void MarketingCanvasController::OnClickStart() {
    fadeScreenImage->Object().SetActive(true);
    tween::Fade(*fadeScreenImage, 1, blackScreenFadeTime);
}

}  // namespace Marketing::DIY
