/*
 * Builds what the player sees during a run, the progress bar with its level badge and the drag
 * hint, and hands both to `s.run`. The run state and the player must already exist, since their
 * objects are used here.
 */
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "game/behaviours/AutoLooper.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/core/interface/ProgressBar.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace screens {
namespace {

ProgressBar& AddProgressBar(RunnerScene& s) {
    const auto bar = kit::ProgressBar(s.run->Object(), "Progress", {kit::Top, {0, -TopBarHeight - 26}, {330, 30}});
    SceneObject& badge = kit::Panel(bar.root, "Level", {kit::Left, {-12, 0}, {62, 54}}, {palette::Action, 20}).Object();
    // The badge is only for show, so it must not catch a touch that begins on it.
    badge.Get<Image>()->blocksPointer = false;
    kit::Icon(bar.root, "🏁", {kit::Right, {14, 4}, {50, 50}});

    auto& progress = bar.root.Add<ProgressBar>();
    progress._player = s.game.Player->Object();
    progress._progressImage = bar.fill;
    // Starts empty, as the text is left to the `ProgressBar` component, which also gets the fill
    // image and the player's object.
    progress._levelText = kit::Label(badge, "", kit::Inset(6), {.size = 32});
    return progress;
}

/// In the sky under the progress bar, where nothing is met: over the road it hid the first gates that it asks for.
SceneObject& AddHint(RunnerScene& s) {
    // Built inactive and stored in `_RunnerTutorial`, so nothing here shows it. It hangs 120 lower
    // than the progress bar, from the same anchor.
    SceneObject& hint =
        kit::Group(s.run->Object(), "Hint", {kit::Top, {0, -TopBarHeight - 146}, {440, 200}}).SetActive(false);
    kit::Title(hint, "DRAG TO MOVE", {kit::Top, {0, -30}, {440, 64}}, 52).Object().Add<AutoScaler>();

    // The track spans -140 to 140. The arrows, 44 wide and centred at 164 either side, begin at
    // 142, so widening the track means moving them too.
    kit::Picture(hint, "Track", {.size = {280, 18}}, kit::PanelSprite(palette::White, 9, kit::Finish::Card))
        .keepAspect = false;
    kit::Icon(hint, kit::icon::Back, {kit::Center, {-164, 0}, {44, 44}});
    kit::Icon(hint, kit::icon::Play, {kit::Center, {164, 0}, {44, 44}});

    auto& swipe = kit::Icon(hint, "👆", {kit::Center, {-100, -34}, {88, 88}}).Object().Add<AutoLooper>();
    swipe.ToMoveX = 120;
    swipe.Duration = 0.9f;
    return hint;
}

}  // namespace

void AddRunScreen(RunnerScene& s) {
    s.run->_progressBar = AddProgressBar(s);
    s.run->_RunnerTutorial = AddHint(s);
    s.run->canvasRectTransform = s.run->Get<UiRect>();
}

}  // namespace screens
