#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/core/flow/LoadoutState.h"
#include "game/tutorials/TutorialHelper.h"

using namespace engine;

namespace screens {
namespace {

/// Over the menu's popups, which the finger points into, and under the leaderboards, which cover the menu whole.
constexpr int TutorialSortOrder = 5;

/// A canvas of the tutorial's own, with the finger on it.
template <class T>
T& AddTutorialCanvas(SceneObject& root) {
    kit::Screen(root, {.sortOrder = TutorialSortOrder});
    T& tutorial = root.Add<T>();
    tutorial._canvas = root.Get<Canvas>();
    tutorial._finger = AddFinger(root);
    return tutorial;
}

void BuildMergeTutorial(SceneObject& root) {
    AddTutorialCanvas<TutorialHelper>(root);
}

}  // namespace

void AddTutorials(RunnerScene& s) {
    s.loadout->_tutorialHelper = Template("MergeTutorial", BuildMergeTutorial);
}

}  // namespace screens
