/*
 * Drives the city's interface: slides the build menu, keeps the badge of unplaced buildings up to
 * date, shows notices and leads back to the runner's menu. The panel's height and isPanelOpen must
 * change together, since the next slide picks its direction from the flag. The badge is counted
 * afresh each frame from the database fetched on the first one.
 */
#include "game/city/IdleCanvas.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/city/BuildingButton.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

void IdleCanvas::OnCreate() {
    Instance = this;
    SetActive(CantPlaceNotificationObject, false);
}

void IdleCanvas::OnFirstFrame() {
    SetMenuY(startY);
    if (PlacementSystem::Instance) Database = PlacementSystem::Instance->database;
}

void IdleCanvas::SetMenuY(float y) {
    if (!BuildingsPanel) return;
    if (const Ref<UiRect> rect = BuildingsPanel->Get<UiRect>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void IdleCanvas::ShowBuildingPanel() {
    if (BuildingsPanel) {
        if (const Ref<UiRect> rect = BuildingsPanel->Get<UiRect>()) {
            // Ends a slide still under way, or two tweens would pull at the same height.
            tween::Kill(*rect);
            tween::Property(
                *rect, [rect] { return rect->AnchoredPosition().y; },
                [rect](float y) {
                    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                },
                isPanelOpen ? startY : endY, SlideSeconds)
                .Eased(Ease::OutExpo);
        }
    }
    // Flips as the slide starts, not when it ends, so a second press halfway sends the menu back
    // from where it is.
    isPanelOpen = !isPanelOpen;
    SetActive(CantPlaceNotificationObject, false);
    SetActive(BuildingLevelsPanel, false);
}

void IdleCanvas::DisableBuildingPanel() {
    if (BuildingsPanel) {
        // A slide left running would carry the menu away again from the closed height set below.
        if (const Ref<UiRect> rect = BuildingsPanel->Get<UiRect>()) tween::Kill(*rect);
    }
    SetMenuY(startY);
    isPanelOpen = false;
    SetActive(CantPlaceNotificationObject, false);
}

void IdleCanvas::CheckBuildingNotificationCount() {
    if (!Database || !BuildingCountNotificationText) return;
    int sum = 0;
    for (const ObjectData& record : Database->objectsData) sum += record.Count;
    BuildingCountNotificationText->text = std::to_string(sum);
    // Two records with 2 and 1 left show 3; at 0 the whole badge is hidden, not just its number.
    SetActive(BuildingCountNotificationText->Object().Parent(), sum > 0);
}

void IdleCanvas::ShowCantPlace(const char* why) {
    if (CantPlaceText) CantPlaceText->text = why;
    SetActive(CantPlaceNotificationObject, true);
}

void IdleCanvas::ResetButtonTints() {
    for (const Ref<::BuildingButton>& button : BuildingButtons) {
        if (button && button->BuildingBtnImage) button->BuildingBtnImage->color = Color(1, 1, 1, 1);
    }
}

void IdleCanvas::GoBackToHome() {
    if (PlacementSystem* placement = PlacementSystem::Instance.Pointer()) {
        // A building in the air goes back where it stood before the city closes.
        placement->CancelDragging();
        // Placement is wound up before UnloadIdle, while the city it works on is still loaded.
        placement->StopPlacement();
        placement->ReturnBuildings();
    }
    GameManager& game = GameManager::Instance();
    game.UnloadIdle();
    game.ShowRunnerMenu();
    game.Player->ResetGun();
}
