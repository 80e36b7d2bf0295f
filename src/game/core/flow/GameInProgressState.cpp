#include "game/core/flow/GameInProgressState.h"

#include "engine/input/Input.h"
#include "engine/storage/Stores.h"
#include "engine/ui/UiRect.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/interface/ProgressBar.h"
#include "game/merge/board/MergeManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetManager.h"
#include "game/runner/player/Player.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace {

/// A touch that starts the run is not yet a drag: the hint stays until the finger has gone this far sideways.
constexpr float SteeredPixels = 40;

/// The arrows steer as a drag does, so the first press of one starts the very first run as a first touch would.
bool ArrowPressed() {
    return std::ranges::any_of(std::array{Key::Left, Key::Right, Key::Up, Key::Down}, Input::KeyPressed);
}

}  // namespace

void GameInProgressState::Enter(Ref<GameState>) {
    OpenFire();
    // A city battle has no road to measure: the level's bar makes way for the battle's own view.
    if (_progressBar && manager->IsIdleScene) {
        _progressBar->Object().SetActive(false);
    } else if (_progressBar) {
        _progressBar->Refresh();
    }
    Object().SetActive(true);
    if (manager->IsIdleScene) {
        manager->StartIdleGame();
    } else {
        manager->StartGame();
    }
    MergeManager::Instance().Object().SetActive(false);
    AnalyticsManager::Instance().SendProgressionEvent(AnalyticsManager::ProgressionEventStatus::Start);
}

void GameInProgressState::OpenFire() {
    SetActive(_RunnerTutorial, false);  // A first run that ended without a drag left it up.
    if (manager->IsIdleScene) {
        manager->Player->StartFire();
    } else if (Prefs::Has(PreferenceKeys::FirstRunnerTutorial)) {
        manager->Player->StartFire();
        if (const Ref<Pet> pet = PetManager::Instance().CurrentInGamePet) pet->StartFire();
    } else {
        _draggedPixels = 0;
        SetActive(_RunnerTutorial, true);
    }
}

void GameInProgressState::OnFrame() {
    if ((Input::PointerPressed() || ArrowPressed()) && !Prefs::Has(PreferenceKeys::FirstRunnerTutorial)) EndTutorial();
    if (_RunnerTutorial && _RunnerTutorial->IsActiveSelf() && HasSteered()) SetActive(_RunnerTutorial, false);
    if (imageRectTransform) {
        imageRectTransform->SetAnchoredPosition(canvasRectTransform->ScreenToLocal(Input::PointerPosition()));
    }
}

void GameInProgressState::EndTutorial() {
    Prefs::SetInt(PreferenceKeys::FirstRunnerTutorial, 1);
    manager->Player->StartFire();
    manager->Player->CharacterController()->SetEnabled(true);
}

bool GameInProgressState::HasSteered() {
    if (Input::KeyHeld(Key::Left) || Input::KeyHeld(Key::Right)) return true;
    if (Input::PointerHeld() && !Input::PointerPressed()) _draggedPixels += std::abs(Input::PointerDelta().x);
    return _draggedPixels >= SteeredPixels;
}
