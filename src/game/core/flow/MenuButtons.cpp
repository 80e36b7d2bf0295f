/*
 * Runs the tab bar of the menu. Choosing a tab records it, redraws the bar, shows that tab's panel
 * while hiding the other four, and last lets the page bring itself up to date. Shop and goal pages
 * are picked in the same manner: all go back to idle first, then the one whose button matches is
 * brought out, so no caller has to know what was open before.
 */
#include "game/core/flow/MenuButtons.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/panels/GateSwitchPanel.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/pets/PetSwitchPanel.h"

using namespace engine;

namespace {

constexpr float RiseSeconds = 0.25f;
constexpr Color IdleGoalColor{1, 1, 1, 1};
constexpr Color SelectedGoalColor{1, 1, 0, 1};

/// Stops whatever is moving the object, which would otherwise carry it off again.
void PutAtHeight(SceneObject& object, float height) {
    tween::Kill(object);
    const Vec3 at = object.LocalPosition();
    object.SetLocalPosition({at.x, height, at.z});
}

void ShowGoal(const GoalButton& goal, bool selected) {
    SetActive(goal.panel, selected);
    SetActive(goal.focusContainer, selected);
    goal.buttonText->color = selected ? SelectedGoalColor : IdleGoalColor;
}

}  // namespace

void MenuButtons::OnEnable() {
    if (!ShopButtons.empty()) CheckShopButtons(ShopButtons.front().button);
    if (!GoalButtons.empty()) CheckGoalButtons(GoalButtons.front().button);
}

void MenuButtons::OnFirstFrame() {
    SelectButton(MenuButton::Home);
}

void MenuButtons::SelectButton(MenuButton button) {
    MergeManager::Instance().FreeRvChest();
    _selected = button;
    Highlight(button);
    // Every tab but Home counts as an open popup for the rest of the game.
    GameManager::Instance().PopupActive = button != MenuButton::Home;

    loadoutState->SetHandsPanel(button == MenuButton::Hands);
    loadoutState->SetGatesPanel(button == MenuButton::Gates);
    loadoutState->SetPetsPanel(button == MenuButton::Pets);
    loadoutState->SetShopPanel(button == MenuButton::Shop);
    loadoutState->SetHomePanel(button == MenuButton::Home);
    // Comes last, so that the tab's own checks already find _selected and PopupActive at their new
    // values.
    RefreshTab(button);
}

void MenuButtons::Highlight(MenuButton button) {
    SetActive(texts, false);
    for (const Ref<Image>& background : buttonImages) background->color.a = 0;
    // An icon may still be rising from the last change. PutAtHeight stops that, so that it cannot
    // undo the scale and height set here.
    for (const Ref<Image>& icon : iconImages) PutAtHeight(icon->Object().SetLocalScale(startScale), startPosY);

    // The enum value is the index into all three lists: Pets is 3 and lights the fourth entry of
    // each.
    const int tab = int(button);
    buttonImages[tab]->color.a = 1;
    texts[tab]->SetActive(true);
    // The hands page has a Play button of its own.
    SetActive(playBadge, button != MenuButton::Home && button != MenuButton::Hands);
    tween::Scale(iconImages[tab]->Object(), endScale, RiseSeconds);
    tween::MoveLocalY(iconImages[tab]->Object(), endPosY, RiseSeconds);
}

void MenuButtons::RefreshTab(MenuButton button) {
    const GameManager& game = GameManager::Instance();
    switch (button) {
        case MenuButton::Hands:
            game.HandSwitchPanel->CheckProgress();
            game.HandSwitchPanel->CheckPreviewProgress();
            break;
        case MenuButton::Home:
            loadoutState->CheckForTutorial();
            loadoutState->CheckForPetTutorial();
            break;
        case MenuButton::Gates: gateSwitchPanel->CheckGates(); break;
        case MenuButton::Pets: game.PetSwitchPanel->CheckPets(); break;
        case MenuButton::Shop: break;
    }
}

// A button that belongs to no page closes every page and raises none.
void MenuButtons::CheckShopButtons(Ref<SceneObject> button) {
    for (const ShopButton& page : ShopButtons) {
        PutAtHeight(*page.button, shopButtonsStartPos);
        page.panel->SetActive(false);
    }
    if (const ShopButton* page = ShopButtons.Find([&](const ShopButton& each) { return each.button == button; })) {
        tween::MoveLocalY(*page->button, shopButtonsEndPos, RiseSeconds);
        page->panel->SetActive(true);
    }
}

// Of two waits that began on Home, the first opens the shop; the second then finds Shop in
// _selected and returns false.
bool MenuButtons::OpenShopLater(MenuButton from, Ref<SceneObject> page) {
    if (!GameManager::Instance().IsGameInLoadout() || _selected != from) return false;
    CheckShopButtons(page);
    SelectButton(MenuButton::Shop);
    return true;
}

void MenuButtons::CheckGoalButtons(Ref<SceneObject> button) {
    for (const GoalButton& goal : GoalButtons) ShowGoal(goal, false);
    if (const GoalButton* goal = GoalButtons.Find([&](const GoalButton& each) { return each.button == button; })) {
        ShowGoal(*goal, true);
    }
}
