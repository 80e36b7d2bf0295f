/*
 * Keeps the two rows of buttons in step with the owned skins, the hero on show and the layer being
 * dressed. Locks flow from DataManager to the first row and from there, by skin name, to the
 * second. Choices come from the ColorSetters through SelectColor. lastColoringType is shared with
 * them: it decides which row is deselected and which layer a reset reaches. Closing the popup and
 * changing tabs raise the same event, on which the setters save.
 */
#include "game/pets/colouring/CustomizeManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/pets/colouring/ColorSetter.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

/// The tab of the layer not being dressed is dimmed, far darker than the chosen tab, which keeps its own bright face,
/// so that which layer is on show is plain.
constexpr Color UnchosenTab{0.36f, 0.4f, 0.56f, 1};

/// Colours are picked from buttons, so a match is exact but for rounding.
constexpr float SameColour = 1e-10f;

// Compares the squared distance over all four channels. One channel off by 0.000001 gives 1e-12
// and matches; a step of 1/255 gives about 1.5e-5 and does not.
bool SameColor(Color a, Color b) {
    const Vec4 difference = Vec4(a.r, a.g, a.b, a.a) - Vec4(b.r, b.g, b.b, b.a);
    return glm::dot(difference, difference) < SameColour;
}

/// How much of a swatch shows while the colour tutorial holds it: plainly faded, yet still its own colour.
constexpr float HeldSwatch = 0.45f;

// The CanvasGroup is optional: a button without one still stops or resumes taking presses, but
// does not fade.
void SetInteractable(const List<Ref<ColorActionInvoker>>& row, bool interactable) {
    for (const Ref<ColorActionInvoker>& button : row) {
        if (!button || !button->Button()) continue;
        button->Button()->interactable = interactable;
        if (const Ref<CanvasGroup> fade = button->Object().Get<CanvasGroup>())
            fade->alpha = interactable ? 1 : HeldSwatch;
    }
}

void Unfade(const Ref<engine::Button>& button) {
    if (const Ref<CanvasGroup> fade = button ? button->Object().Get<CanvasGroup>() : nullptr) fade->alpha = 1;
}

}  // namespace

void SpecifiedElementsTutorial::JustActivateSelectionInColor1() {
    // The whole row is held first and the target released after it, since the sweep would hold the
    // target again if it came second.
    SetInteractable(CustomizeManager::Instance().Color1Buttons, false);
    if (tutorialTargetColor1) tutorialTargetColor1->interactable = true;
    Unfade(tutorialTargetColor1);
}

void SpecifiedElementsTutorial::JustActivateSelectionInColor2() {
    SetInteractable(CustomizeManager::Instance().Color2Buttons, false);
    if (tutorialTargetColor2) tutorialTargetColor2->interactable = true;
    Unfade(tutorialTargetColor2);
}

// Frees both rows, so it can end either step without knowing which was active.
void SpecifiedElementsTutorial::ReactivateAll() {
    SetInteractable(CustomizeManager::Instance().Color1Buttons, true);
    SetInteractable(CustomizeManager::Instance().Color2Buttons, true);
}

void CustomizeManager::OnFirstFrame() {
    DataManager::Instance().LoadData();
    RefreshUi();
}

void CustomizeManager::OpenPopUp() {
    popUpOpen = true;
    if (popup) GameManager::Instance().ShowPopup(popup);
    // Locks must be up to date before the choices are marked, because SetSelected turns down a
    // locked skin.
    RefreshUi();
    // The rows show what the hero on show wears, whichever hero was dressed last.
    const int hero = WeaponManager::Instance().CurrentWeaponIndex();
    // Each menu setter of this hero fills the row of its own layer; the run's hands are passed
    // over.
    for (const Ref<ColorSetter>& setter : FindAll<ColorSetter>())
        if (!setter->isInGameHand && int(setter->heroType) == hero) SelectColor(setter->selections);
}

void CustomizeManager::ClosePopUp() {
    popUpOpen = false;
    if (popup) GameManager::Instance().HidePopup(popup);
    EventManager::OnCloseCustomizePopUp.Raise();
}

// Whatever is not Color1 counts as the second layer, Undecided included, just as in Row.
void CustomizeManager::ShowLayer(ColoringType type) {
    SetActive(Color1Scroll, type == ColoringType::Color1);
    SetActive(Color2Scroll, type != ColoringType::Color1);
    const auto mark = [](const Ref<engine::Button>& tab, bool chosen) {
        if (const Ref<Image> face = tab ? tab->Object().Get<Image>() : nullptr)
            face->color = chosen ? Color{1, 1, 1, 1} : UnchosenTab;
    };
    mark(elementsTutorial.Color1Button, type == ColoringType::Color1);
    mark(elementsTutorial.Color2Button, type != ColoringType::Color1);
}

void CustomizeManager::SetColoringType(ColoringType type) {
    lastColoringType = type;
    ShowLayer(type);
    // The popup stays open, but its closing event is raised so that the choice on the layer being
    // left is saved now.
    EventManager::OnCloseCustomizePopUp.Raise();
}

// The first row leads: a skin found only in the second row keeps the lock it had. The inner search
// stops at the first twin, so a name is expected once per row.
void CustomizeManager::RefreshUi() {
    const DataManager& data = DataManager::Instance();
    for (const Ref<ColorActionInvoker>& button : Color1Buttons) {
        if (!button || !button->SkinTexture.IsSkin()) continue;
        button->SkinTexture.RewardedLocked = !data.CheckSkin(button->SkinTexture.Name);
        button->SetLockUi();
        for (const Ref<ColorActionInvoker>& twin : Color2Buttons) {
            if (!twin || twin->SkinTexture.Name != button->SkinTexture.Name) continue;
            twin->SkinTexture.RewardedLocked = button->SkinTexture.RewardedLocked;
            twin->SetLockUi();
            break;
        }
    }
}

void CustomizeManager::ResetButtons(bool resetAll, bool resetSelected) {
    if (!resetSelected) return;
    const auto deselect = [](const List<Ref<ColorActionInvoker>>& row) {
        for (const Ref<ColorActionInvoker>& button : row)
            if (button) button->SetSelected(false);
    };
    if (resetAll) {
        deselect(Color1Buttons);
        deselect(Color2Buttons);
    } else {
        // A pick on one layer leaves the other layer's mark alone, as each row shows its own
        // choice.
        deselect(Row(lastColoringType));
    }
}

void CustomizeManager::SelectColor(const ColorSelections& selections) {
    List<Ref<ColorActionInvoker>>& row = Row(selections.selectedColorType);
    for (int i = 0; i < row.Count(); ++i) {
        if (!row[i]) continue;
        if (!selections.anyColorSelected) {
            // With nothing chosen the mark goes to button 0, the reset button, and leaves all
            // others.
            row[i]->SetSelected(i == 0);
            continue;
        }
        const ::SkinTexture& skin = row[i]->SkinTexture;
        // Button 0 is kept out whatever its colour: without a colour holder it reports white and
        // could match a saved white. The maps are compared too, since skins may share one swatch
        // colour; for a plain colour they are empty on both sides.
        row[i]->SetSelected(i > 0 && SameColor(row[i]->Color(), selections.selectedColor) &&
                            skin.DiffuseTexture == selections.selectedDiffuseTexture &&
                            skin.NormalTexture == selections.selectedNormalTexture);
    }
}

// `coloringType` is the row of the button that was pressed, so the opposite row is searched. Only
// the flag changes here; the lock picture follows with the RefreshUi that UnlockTexture calls
// next.
void CustomizeManager::UnlockOtherSkin(std::string_view name, ColoringType coloringType) {
    for (const Ref<ColorActionInvoker>& button :
         Row(coloringType == ColoringType::Color1 ? ColoringType::Color2 : ColoringType::Color1)) {
        if (button && button->SkinTexture.Name == name) {
            button->SkinTexture.RewardedLocked = false;
            return;
        }
    }
}

Ref<ColorActionInvoker> CustomizeManager::CurrentSkinButton() {
    // A skin won in the unlock popup is owned before this popup next opens: it must not be offered again.
    const DataManager& data = DataManager::Instance();
    for (const Ref<ColorActionInvoker>& button : Color1Buttons)
        if (button && button->SkinTexture.IsSkin())
            button->SkinTexture.RewardedLocked = !data.CheckSkin(button->SkinTexture.Name);

    List<Ref<ColorActionInvoker>> locked;
    for (const Ref<ColorActionInvoker>& button : Color1Buttons)
        if (button && button->SkinTexture.IsSkin() && button->SkinTexture.RewardedLocked) locked.push_back(button);
    if (locked.empty()) return {};
    // The index wraps around the skins still locked: SkinIndex 5 with three left gives 5 % 3 = 2,
    // the third. A negative index can leave a negative remainder, which becomes 0. The empty test
    // above keeps the divisor from being zero.
    return locked[std::max(data.SkinIndex % locked.Count(), 0)];
}

// The pointer leads into the button itself, so it must not be kept beyond the button's life.
const SkinTexture* CustomizeManager::CurrentSkin() {
    const Ref<ColorActionInvoker> button = CurrentSkinButton();
    return button ? &button->SkinTexture : nullptr;
}

// No button is touched here: the ColorSetter that accepts the reset marks button 0 through
// SelectColor.
void ResetView::Reset() {
    EventManager::OnClickReset.Raise();
}
