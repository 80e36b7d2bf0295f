#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/core/flow/LoadoutState.h"
#include "game/tutorials/TutorialHelper.h"
#include "game/tutorials/TutorialHelperPet.h"

using namespace engine;

namespace screens {
namespace {

/// Over the menu's popups, which the finger points into, and under the leaderboards, which cover the menu whole.
constexpr int TutorialSortOrder = 5;

/// As the board's own hint has it: dark, with the game's outlined letters. Hidden until the tutorial speaks.
Ref<Text> AddTutorialCaption(SceneObject& root) {
    const Sprite bubble = kit::PanelSprite(palette::Ink, 20, kit::Finish::Card);
    SceneObject& caption = kit::Stretched(root, "TutorialCaption", {kit::BottomLeft, {}, {300, 38}}, bubble).Object();
    caption.SetActive(false);
    return kit::Label(caption, "", kit::Inset(14, 0, 14, 0), {.size = 24, .color = palette::Gold});
}

/// Also the colour tutorial's: a dark backdrop, and over it a customize button of its own, which it lays over the
/// menu's. The finger goes on top.
void BuildMergeTutorial(SceneObject& root) {
    kit::Screen(root, {.sortOrder = TutorialSortOrder});
    TutorialHelper& tutorial = root.Add<TutorialHelper>();
    tutorial._canvas = root.Get<Canvas>();
    // Both are hidden when the copy starts.
    tutorial._customizeBg = kit::Stretched(root, "Backdrop", kit::Inset(), {}, palette::Ink.WithAlpha(0.55f)).Object();
    tutorial._customizeBg->Get<Image>()->blocksPointer = true;
    const kit::ButtonParts customize = AddCustomizeButton(root);
    customize.onClick.Wire(tutorial, &TutorialHelper::ShowCustomizationPopup);
    tutorial._customizeButton = customize.button;
    tutorial._caption = AddTutorialCaption(root);
    tutorial._finger = AddFinger(root);
}

void BuildPetTutorial(SceneObject& root) {
    kit::Screen(root, {.sortOrder = TutorialSortOrder});
    TutorialHelperPet& tutorial = root.Add<TutorialHelperPet>();
    tutorial._canvas = root.Get<Canvas>();
    tutorial._finger = AddFinger(root);
}

}  // namespace

void AddTutorials(RunnerScene& s) {
    s.loadout->_tutorialHelper = Template("MergeTutorial", BuildMergeTutorial);
    s.loadout->_tutorialHelperPet = Template("PetTutorial", BuildPetTutorial);
}

}  // namespace screens
