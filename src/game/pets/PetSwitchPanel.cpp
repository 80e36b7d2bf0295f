/*
 * Keeps the pets tab in step with the record in `DataManager` and moves the pet and the panels as
 * the player opens and closes them. The chosen pet's index is not stored here: methods read it
 * from the record when called, so it must be written before they run. `CheckPets()` redraws the
 * sockets and starts the recorded pet's switch, which calls back into this panel after a short
 * wait. The picker and the evolution strip share `FocusPet()` and the same two buttons: opening
 * either one disables them, and closing it gives their input back after a delay.
 */
#include "game/pets/PetSwitchPanel.h"

#include "engine/core/Numbers.h"

#include "engine/render/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/pets/Pet.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSocket.h"
#include "game/pets/UpgradeSocket.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/ItemSocket.h"
#include "game/pets/items/PetItemEconomy.h"

using namespace engine;

namespace {

constexpr float ButtonPopSeconds = 0.1f, SlideSeconds = 0.2f, FocusSeconds = 0.25f;

// A new card counts whatever its fragments. An open one needs a level left to gain and enough
// fragments: 10 of 10 counts, 9 of 10 does not.
bool CanLevelUp(const FragmentSlider& card) {
    return card.NewItem() ||
           (card.hasOpen && !card.IsItemMaxLevel() && card.currentFragmentCount >= card.requiredFragmentCount);
}

}  // namespace

Ref<PetSocket> PetSwitchPanel::GetNext() const {
    // Serves directly as an index from 0, so 2 gives the third socket. Past the last pet the
    // result is null.
    const int next = DataManager::Instance().PetMaxIndex();
    return PetSockets.HasIndex(next) ? PetSockets[next] : nullptr;
}

Ref<PetSocket> PetSwitchPanel::NewPetUnlocked() const {
    // Looks for the exact level, not the highest one passed. With unlock levels 5 and 12, level 12
    // gives the second socket and level 13 gives none.
    const int pet = PetUnlockLevels.IndexOf(DataManager::Instance().Level);
    return PetSockets.HasIndex(pet) ? PetSockets[pet] : nullptr;
}

void PetSwitchPanel::CheckPets() {
    DataManager& data = DataManager::Instance();
    data.LoadData();
    // Must run before the switch below, which tests the lock set here. No socket is drawn as
    // selected yet; the frame comes with the switch, so a locked pet gets none.
    for (int pet = 0; pet < PetSockets.Count(); ++pet) PetSockets[pet]->Unlock(PetManager::IsUnlocked(pet), false);
    UnlockUpgrades();

    PetManager& pets = PetManager::Instance();
    if (PetSockets.HasIndex(data.PetIndex)) {
        _activePetSocket = PetSockets[data.PetIndex];
        _activePetSocket->Switch();
    }
    // Before the first pet opens it stands on show all the same, as a promise, but nothing of it joins a run.
    if (!PetManager::IsUnlocked(data.PetIndex)) {
        if (pets.PetList().HasIndex(data.PetIndex)) pets.PetList()[data.PetIndex]->Object().SetActive(true);
        for (const Ref<Pet>& pet : pets.InGamePetList()) pet->Object().SetActive(false);
        pets.CurrentInGamePet = nullptr;
        pets.UpdateBuffData();  // No switch does it, and the readouts show through the lock.
    }
    // A locked pet's switch returns at once, so this call is what sets its picture and name.
    SetSpriteToButtons();
}

void PetSwitchPanel::UnlockUpgrades() {
    const DataManager& data = DataManager::Instance();
    const int pet = data.PetIndex;
    // The highest evolution bought, counted from 0: with 1, sockets 0 and 1 are open and 2 is
    // locked. A pet without an entry counts as 0, which leaves its first evolution open.
    const int bought = data.PetsMaxUpgradeIndexes.HasIndex(pet) ? data.PetsMaxUpgradeIndexes[pet] : 0;
    const int shown = data.PetsUpgradeIndexes.HasIndex(pet) ? data.PetsUpgradeIndexes[pet] : 0;
    for (int evolution = 0; evolution < UpgradeSockets.Count(); ++evolution)
        UpgradeSockets[evolution]->Unlock(bought >= evolution, evolution == shown);
    if (_evolutionText) _evolutionText->text = fmt::format("EVOLUTION {}/{}", shown + 1, UpgradeSockets.Count());
    if (_evolveGainText) _evolveGainText->text = EvolveGainLine();
}

std::string PetSwitchPanel::EvolveGainLine() const {
    const DataManager& data = DataManager::Instance();
    const int pet = data.PetIndex;
    // Follows the highest evolution bought, not the one shown. It is at least 1 for a recorded
    // index of 0 or more, so once `next` is known to be in the list, `next - 1` is too.
    const int next = (data.PetsMaxUpgradeIndexes.HasIndex(pet) ? data.PetsMaxUpgradeIndexes[pet] : 0) + 1;
    const List<PetBaseStatsByEvolve>& all = PetManager::Instance().PetBaseStats;
    if (!all.HasIndex(pet) || !all[pet].StatsByEvolve.HasIndex(next)) return "Fully evolved: every bonus at its top";
    const PetBaseStats& now = all[pet].StatsByEvolve[next - 1];
    const PetBaseStats& then = all[pet].StatsByEvolve[next];
    std::string line;
    for (const auto& [name, was, will] :
         {std::tuple("Damage", now.Damage, then.Damage), std::tuple("Rate", now.FireRate, then.FireRate),
          std::tuple("Range", now.Range, then.Range), std::tuple("Coins", now.Income, then.Income)}) {
        // Stats that stay the same are left out, and the rest show their new total, not the gain.
        // If Damage goes from 10 to 15 and nothing else changes, with 1 bought, the line reads
        // "Evolution 3: Damage +15%".
        if (will == was) continue;
        line += fmt::format("{}{} +{}%", line.empty() ? "" : ", ", name, FormatNumber(will, "0.#"));
    }
    return fmt::format("Evolution {}: {}", next + 1, line.empty() ? "a new look" : line);
}

void PetSwitchPanel::CheckForRedDot() {
    const PetItemEconomy& items = PetItemEconomy::Instance();
    for (const Ref<FragmentSlider>& card : items.FragmentSliders) card->UpdateCurrencyForRedDot();
    for (const Ref<ItemSocket>& socket : ItemHolders) {
        const bool due = std::ranges::any_of(items.FragmentSliders, [&](const Ref<FragmentSlider>& card) {
            return card->category == socket->category && CanLevelUp(*card);
        });
        // Set either way, so a dot goes out once no card of its category is due.
        SetActive(socket->dot, due);
    }
}

void PetSwitchPanel::UnSelectAll() {
    for (const Ref<PetSocket>& socket : PetSockets) socket->UnSelect();
}

void PetSwitchPanel::UnSelectAllUpgrade() {
    for (const Ref<UpgradeSocket>& socket : UpgradeSockets) socket->UnSelect();
}

void PetSwitchPanel::UpdateActivePet() {
    const int pet = DataManager::Instance().PetIndex;
    // An index with no socket leaves the previous active socket in place.
    if (PetSockets.HasIndex(pet)) _activePetSocket = PetSockets[pet];
    SetSpriteToButtons();
}

void PetSwitchPanel::SetSpriteToButtons() {
    if (!_activePetSocket) return;
    if (_switchImage) _switchImage->sprite = _activePetSocket->HandSprite;
    if (_nameText) _nameText->text = _activePetSocket->PetName;
}

void PetSwitchPanel::FocusPet(bool status, float seconds) {
    OnPetFocusInvoke(status);
    const Ref<SceneObject> target = status ? _petsFocusPoint : _petsDefaultPoint;
    // The last move may still be running when the player closes quickly; left alive, it would pull
    // the pet towards the other point.
    _focusMove.Kill();
    _focusRotate.Kill();
    // The stats are only made transparent, while the item sockets and the chests below are
    // switched off as objects.
    if (_statsPanel) _statsPanel->alpha = status ? 0 : 1;
    if (_petsParent && target) {
        _focusMove = tween::Jump(*_petsParent, target->Position(), status ? 1 : 0, 1, seconds);
        _focusRotate = tween::RotateTo(*_petsParent, target->Rotation(), seconds);
    }
    for (const Ref<ItemSocket>& socket : ItemHolders) socket->Object().SetActive(!status);
    SetActive(_chestLayout, !status);
}

void PetSwitchPanel::OnPetFocusInvoke(bool status) {
    EventManager::OnPetFocus.Raise(status);
}

// Takes away both the objects and their input. `EnableButtonsInteractable()` gives back the input
// alone.
void PetSwitchPanel::DisableButons() {
    for (const Ref<Button>& button : {_switchButton, _evolveButton}) {
        if (!button) continue;
        button->Object().SetActive(false);
        button->interactable = false;
    }
}

void PetSwitchPanel::EnableButtonsInteractable() {
    for (const Ref<Button>& button : {_switchButton, _evolveButton})
        if (button) button->interactable = true;
}

void PetSwitchPanel::BounceButtons() {
    for (const Ref<Button>& button : {_switchButton, _evolveButton})
        if (button) TweenExtension::Bounce(button->Object(), ButtonPopSeconds, Ease::Linear);
}

void PetSwitchPanel::OpenPanel() {
    DisableButons();
    _panelMoveTween.Kill();
    // The picker rests at local y `panelOpenY` when open and at its negative when closed, so with
    // 430 it travels 860 in either direction.
    _panelMoveTween = tween::MoveLocalY(SwitchPanelRect->Object(), panelOpenY, SlideSeconds).Eased(Ease::Linear);
    FocusPet(true, FocusSeconds);
}

void PetSwitchPanel::ClosePanel() {
    BounceButtons();
    FocusPet(false, FocusSeconds);
    _panelMoveTween.Kill();
    _panelMoveTween = tween::MoveLocalY(SwitchPanelRect->Object(), -panelOpenY, SlideSeconds)
                          .Eased(Ease::Linear)
                          .OnComplete(this, &PetSwitchPanel::EnableButtonsInteractable);
}

void PetSwitchPanel::OpenEvolves() {
    SetActive(_evolveButtons, true);
    FocusPet(true, FocusSeconds);
    DisableButons();
    TweenExtension::Bounce(_evolveClose->Object(), ButtonPopSeconds, Ease::Linear);
    // The close button takes taps only after its pop of 0.1 seconds. The wait is unscaled, so a
    // slowed or stopped game clock does not hold it up.
    tween::Wait(*this, ButtonPopSeconds).Unscaled().OnComplete(this, [this] { _evolveClose->interactable = true; });
}

void PetSwitchPanel::CloseEvolves() {
    SetActive(_evolveButtons, false);
    FocusPet(false, FocusSeconds);
    TweenExtension::CloseBounce(_evolveClose->Object(), ButtonPopSeconds, true, false);
    // Refuses further taps at once, while the switch and evolve buttons get their input back only
    // after the wait below.
    _evolveClose->interactable = false;
    BounceButtons();
    tween::Wait(*this, ButtonPopSeconds).Unscaled().OnComplete(this, &PetSwitchPanel::EnableButtonsInteractable);
}

void PetSwitchPanel::OpenPetsPanel() {
    SetActive(CameraManager::Instance().GetMergeCamera(), true);
    const Vec3 at = petsPanel->LocalPosition();
    // Only the height is reset to 0; x and z keep their values.
    petsPanel->SetActive(true).SetLocalPosition({at.x, 0, at.z});
}

void PetSwitchPanel::DelayedWin() {
    // Switches off the camera that `OpenPetsPanel()` switches on, before the state changes.
    SetActive(CameraManager::Instance().GetMergeCamera(), false);
    GameManager::Instance().SwitchState(GameStateName::Win);
}
