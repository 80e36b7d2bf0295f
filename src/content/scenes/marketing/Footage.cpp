#include "content/scenes/marketing/Footage.h"

#include "content/scenes/RunnerScene.h"
#include "content/sounds/Effects.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/storage/Stores.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/flow/WinState.h"
#include "game/marketing/CheatMenu.h"
#include "game/runner/player/FeedbackManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace scenes {
namespace {

/// Of the row's steering that the run's view follows in footage.
constexpr float FootageSway = 0.75f;
/// What the win card of footage shows at the least, so that a video ends on a reward worth having: a run that took
/// more shows its own takings.
constexpr int FootageCoins = 2500, FootageGems = 25;

/// Keeps the floating "- " debuff texts off a recording: they spell a stat as the code does, and land on the badges.
class QuietDebuffs : public Component {
    void OnFirstFrame() override {
        if (const Ref<FeedbackManager> feedback = FindFirst<FeedbackManager>()) feedback->SetEnabled(false);
    }
};

/// Opens the scene on its road. The menu and its board are held back until the run is on, so that not even the first
/// frame draws it, and comes back for the levels after. A scratch save takes every run for the very first, which stands
/// still until a touch: the row rolls and fires at once, as footage must whether or not the one recording it drags.
class RollAtOnce : public Component {
public:
    Ref<LoadoutState> loadout;
    Ref<SceneObject> menu, mergeArea;
    bool fires = true;

private:
    void OnFrame() override {
        GameManager& game = GameManager::Instance();
        if (!game.IsGameInProgress() || std::exchange(_rolled, true)) return;
        loadout->_menu = menu;
        loadout->_mergeArea = mergeArea;
        Prefs::SetInt(PreferenceKeys::FirstRunnerTutorial, 1);
        if (fires) game.Player->StartFire();
        game.Player->CharacterController()->SetEnabled(true);
    }

    bool _rolled = false;
};

}  // namespace

void ClearForFootage(RunnerScene& s, bool rowFires) {
    s.topBar->SetActive(false);
    s.cheats->_showHints = false;
    s.game.NetworkPopups.clear();  // Footage is recorded with a network or without.
    s.run->_RunnerTutorial = {};
    // A run of these scenes costs no energy, so the spent bolt would only flash at the screen's edge.
    s.loadout->_energyFeedback = {};

    // The view follows more of the steering than in a run, so that a row steered to the road's edge keeps its outer
    // hand in the shot.
    if (const Ref<SceneObject> view = s.game.RunnerRoad->FindChild("Run View"))
        view->Get<VirtualCamera>()->followAxes.x = FootageSway;

    s.sounds->HandShot.audioClips = sounds::FootageShots();
    s.win->leastCoins = FootageCoins;
    s.win->leastGems = FootageGems;

    SceneObject& director = s.scene.Add("Footage");
    director.Add<QuietDebuffs>();
    RollAtOnce& roll = director.Add<RollAtOnce>();
    roll.loadout = s.loadout;
    roll.fires = rowFires;
    roll.menu = std::exchange(s.loadout->_menu, {});
    roll.mergeArea = std::exchange(s.loadout->_mergeArea, {});
    s.menu->SetActive(false);
    SetActive(roll.mergeArea, false);
}

}  // namespace scenes
