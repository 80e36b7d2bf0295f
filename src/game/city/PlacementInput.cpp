// The pointer side of `PlacementSystem`: a tap opens a building's panel, a long press lifts it, and while a building
// is placed its ghost follows the pointer.

#include "engine/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "game/city/Building.h"
#include "game/city/BuildingStatsPanel.h"
#include "game/city/CameraControlMovement.h"
#include "game/city/GridInputManager.h"
#include "game/city/IdleCanvas.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"
#include "game/city/PreivewSystem.h"

using namespace engine;

namespace {

constexpr float CellIndicatorDelay = 0.15f;

}  // namespace

// Works in two modes. Without a ghost it tells a tap from a long press by time and distance; with
// one, a press shows the ghost and a release either finishes a move or brings up the buttons for a
// new building. Paths that do not return early end in Track. Over the interface nothing runs, so
// the ghost stays put while the pointer is on a button.
void PlacementSystem::OnFrame() {
    if (GridInputManager::IsPointerOverUI()) return;
    const bool ghost = PreivewSystem && PreivewSystem->previewObject;
    const float now = Time::UnscaledNow();
    if (!ghost) {
        if (Input::PointerPressed()) {
            buttonPressTime = now;
            _pressPoint = Input::PointerPosition();
            _pressLifted = false;
            // While the view glides, what is under the finger is not what the player aimed at.
            _pressWhileGliding = CameraControlMovement && CameraControlMovement->IsGliding();
        } else if (_pressWhileGliding) {
            // Nothing, until the next press.
        } else if (Input::PointerHeld()) {
            // The long press fires while the finger is still down, as soon as the threshold is
            // reached. A release after that point is not a tap, because the branch below asks for
            // a shorter time.
            if (now - buttonPressTime >= holdTimeThreshold) {
                // One lift a press: a move that ends while the finger stays down does not start again.
                const bool dragging = CameraControlMovement && CameraControlMovement->isDragging;
                if (!dragging && !_pressLifted) HandleLongPress();
                return;
            }
        } else if (Input::PointerReleased() && now - buttonPressTime < holdTimeThreshold) {
            // A quick flick of the view is no tap.
            if (glm::distance(Input::PointerPosition(), _pressPoint) <= ::CameraControlMovement::DragThreshold) {
                lastMouseClickPos = Input::PointerPosition();
                HandleSingleClick();
            }
        }
    } else {
        Building& preview = *PreivewSystem->previewObject;
        if (Input::PointerPressed()) {
            preview.Object().SetActive(true);
            SetActive(PreivewSystem->cellIndicator, true);
            // A new press on the ground takes the ghost up again, wherever its controls stood: it follows the
            // finger, and they come back where it is let go.
            if (PlaceButton && PlaceButton->IsActiveSelf()) {
                SetActive(PlaceButton, false);
                SetActive(QuitPlaceButton, false);
                // Otherwise Track would skip the update when the finger comes down on the cell the
                // ghost had last.
                lastDetectedPosition = {};
            }
        }
        if (Input::PointerReleased()) {
            if (selectedObjectIndex < 0) return;
            // The button is still up here when the press began over the interface, as such a press
            // never reached the branch above. The position already chosen is then kept.
            if (PlaceButton && PlaceButton->IsActiveSelf()) return;
            // PlaceStructure and GhostFits work out the target cell from this point, not from the
            // ghost's own position.
            lastMouseClickPos = Input::PointerPosition();
            // The order matters. PlaceStructure forgets the moved building when it succeeds, and
            // CancelDragging then does nothing. On a cell that is taken it returns early, and
            // CancelDragging puts the building back on its old cell. StopPlacement comes last
            // because it also forgets the building, which would leave CancelDragging nothing to
            // restore.
            if (BuildingBeingMoved) {
                PlaceStructure();
                CancelDragging();
                StopPlacement();
                return;
            }
            ActivatePlaceButton();
        }
    }
    Track();
}

// With nothing selected, this shows any placed building that is still hidden, such as one that was
// lifted. With a selection it moves the ghost.
void PlacementSystem::Track() {
    if (selectedObjectIndex < 0) {
        for (const ::PlacedObjectClass& placed : placedObjectClass) {
            if (placed.PlacedObject && !placed.PlacedObject->Object().IsActiveSelf())
                placed.PlacedObject->Object().SetActive(true);
        }
        SetActive(QuitPlaceButton, false);
        return;
    }
    if (!PreivewSystem || !PreivewSystem->previewObject || !inputManager) return;
    // The ghost stands still while its buttons are up, so the player confirms the place that was
    // let go.
    if ((PlaceButton && PlaceButton->IsActiveSelf()) || !PreivewSystem->previewObject->Object().IsActiveSelf()) return;
    const Vec3 point = inputManager->GetSelectedMapPosition(Input::PointerPosition());
    const Int3 cell = WorldToCell(point);
    // The validity check and the redraw run only when the pointer enters another cell, so the
    // ghost moves in whole cells.
    if (cell == lastDetectedPosition) return;
    const bool validity = CheckPlacementValidity(cell, selectedObjectIndex);
    if (mouseIndicator) mouseIndicator->SetPosition(point);
    PreivewSystem->UpdatePosition(CellToWorld(cell), validity);
    lastDetectedPosition = cell;
}

Ref<Building> PlacementSystem::BuildingHit() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit) return {};
    const Ref<Building> building = hit->collider->Object().Get<Building>();
    // Only buildings listed in `placedObjectClass` count; a hit on any other `Building` answers
    // none.
    return building && IndexOf(*building) >= 0 ? building : Ref<Building>();
}

void PlacementSystem::HandleSingleClick() {
    const Ref<Building> building = BuildingHit();
    IdleCanvas* hud = IdleCanvas::Instance.Pointer();
    if (!building || !hud || (hud->BuildingStatsPanel && hud->BuildingStatsPanel->IsActiveSelf())) return;
    SetActive(hud->BuildingStatsPanel, true);
    if (BuildingPopUpPanel) BuildingPopUpPanel->OpenPanel(IndexOf(*building));
    SetActive(hud->BuildingLevelsPanel, false);
}

void PlacementSystem::HandleLongPress() {
    if (GridInputManager::IsPointerOverUI()) {
        buttonPressTime = 0;
        return;
    }
    const Ref<Building> building = BuildingHit();
    if (!building) return;
    if (inputManager) inputManager->GetSelectedMapPosition(Input::PointerPosition());

    // Buildings are set at the world position of their first cell, so this leads back to the
    // origin.
    const Int3 cell = WorldToCell(building->Position());
    _pressLifted = true;
    // Frees the building's own cells before any validity check. A building two cells wide can then
    // move by one cell, although the new footprint overlaps the old one.
    _lifted = BuildingData.LiftObjectAt(cell);
    oldGridPosition = cell;
    lastDetectedPosition = {};
    // This starts the preview, which hides the new ghost and its cell indicator, so both are shown
    // only afterwards.
    SelectPlacedObject(*building, building->BuildingType);
    selectedObjectIndex = Database().IndexOf(building->BuildingType);

    building->Object().SetActive(false);
    if (PreivewSystem && PreivewSystem->previewObject) {
        PreivewSystem->previewObject->Object().SetPosition(building->Position()).SetActive(true);
        if (PreivewSystem->cellIndicator) {
            PreivewSystem->cellIndicator->SetActive(false);
            PreivewSystem->cellIndicator->SetPosition(building->Position());
        }
        Schedule(CellIndicatorDelay, &PlacementSystem::DelayedCellIndicatorObj);
    }
    if (IdleCanvas::Instance && !IdleCanvas::Instance->IsPanelOpen()) IdleCanvas::Instance->ShowBuildingPanel();
}

void PlacementSystem::SelectPlacedObject(Building& building, BuildingType kind) {
    BuildingBeingMoved = building;
    StartPlacement(kind, building.ThemeType);
}

void PlacementSystem::DelayedCellIndicatorObj() {
    // The placement may have ended during the delay, so the ghost is looked for again.
    if (PreivewSystem && PreivewSystem->previewObject) SetActive(PreivewSystem->cellIndicator, true);
}

void PlacementSystem::ActivatePlaceButton() {
    if (GridInputManager::IsPointerOverUI()) return;
    SetActive(PlaceButton, true);
    SetActive(QuitPlaceButton, true);
}

void PlacementSystem::ActivateQuitPlaceButton(bool active) {
    SetActive(QuitPlaceButton, active);
}

// Puts a lifted building back where it stood and does nothing when none is being moved. With a
// lifted record the saved entry is reused; without one, a new entry is added from the building's
// own fields.
void PlacementSystem::CancelDragging() {
    if (!BuildingBeingMoved) return;
    Building& building = *BuildingBeingMoved;
    const ObjectData* record = Database().Find(building.BuildingType);
    building.Object().SetPosition(CellToWorld(oldGridPosition)).SetActive(true);
    if (_lifted) {
        // A kind missing from the database is put back as one cell by one.
        BuildingData.DropObjectAt(oldGridPosition, record ? record->Size : Int2(1), *_lifted);
    } else if (record) {
        BuildingData.AddObjectAt(oldGridPosition, record->Size, building.BuildingType, building.ThemeType,
                                 building.BuildingLevel, building.BuildingName);
    }
    _lifted.reset();
    BuildingBeingMoved = {};
}
