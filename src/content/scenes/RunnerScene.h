#pragma once

#include "game/core/flow/GameManager.h"

class AbTestManager;
class AdManager;
class CheatMenu;
class CpiFeverModeManager;
class CpiManager;
class CameraManager;
class GameInProgressState;
class GameOverState;
class LevelManager;
class LoadoutState;
class MenuButtons;
class MergeManager;
class PoolHelper;
class PrefabManager;
class ScoreManager;
class DiamondManager;
class SkipItManager;
class WeaponManager;
class WinState;

namespace KorvelEngine::Scripts::Managers {
class DataManager;
class SoundManager;
}  // namespace KorvelEngine::Scripts::Managers

namespace scenes {

/// Scene 1 while it is being built: the pieces that its features share. Each feature is one `AddXxx(RunnerScene&)`
/// recipe in a file of its own, listed in RunnerScene.cpp. Nothing runs until all have returned, so a recipe reaches
/// a manager through this and never through `Instance`.
struct RunnerScene {
    /// Adds the managers below and nothing else, which is all that some showcases need.
    explicit RunnerScene(engine::Scene& scene);

    /// Adds a manager on an active object of its own.
    template <class T>
    T& AddManager(std::string name) {
        return scene.Add(std::move(name)).Add<T>();
    }

    engine::Scene& scene;

    GameManager& game;  ///< Also holds the player, the spawners and the themes, once they are added.
    KorvelEngine::Scripts::Managers::DataManager& data;
    CameraManager& cameras;
    ScoreManager& score;
    DiamondManager& diamonds;
    SkipItManager& tickets;
    PrefabManager& prefabs;
    MergeManager& merge;                              ///< Its object is active in the menu only.
    engine::Ref<CpiManager> marketing;                ///< Its switches are what a marketing scene sets.
    engine::Ref<CpiFeverModeManager> marketingFever;  ///< Added with the runner.
    engine::Ref<CheatMenu> cheats;                    ///< Added last.
    engine::Ref<KorvelEngine::Scripts::Managers::SoundManager> sounds;  ///< Added with the runner.
    engine::Ref<WeaponManager> roster;                                  ///< Likewise.
    engine::Ref<LevelManager> levels;
    engine::Ref<PoolHelper> pools;
    // Added with the services.
    engine::Ref<AdManager> ads;
    engine::Ref<AbTestManager> abTest;

    // The states. The objects of the last three are their screens, and fill the canvas.
    engine::Ref<LoadoutState> loadout;
    engine::Ref<GameInProgressState> run;
    engine::Ref<WinState> win;
    engine::Ref<GameOverState> gameOver;

    // The interface, from back to front. Each fills the screen.
    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<engine::SceneObject> menu;     ///< Shown between levels.
    engine::Ref<engine::SceneObject> topBar;   ///< The balances and the settings button; shown on every screen.
    engine::Ref<engine::SceneObject> popups;   ///< The parent of every popup.
    engine::Ref<engine::SceneObject> overlay;  ///< Bursts and confetti, over the popups.

    // The menu's tabs. Each fills the room between the balances and the tab bar.
    engine::Ref<MenuButtons> tabs;
    engine::Ref<engine::SceneObject> handsTab, homeTab, gatesTab, petsTab, shopTab;

    /// The menu's world, which `cameras._mergeCamera` looks at along +z. It stands far from the road.
    engine::Ref<engine::SceneObject> mergeArea;
};

/// The whole of scene 1. A showcase that plays levels adds or changes what it needs in `finish`.
void BuildRunnerScene(engine::Scene& scene, const engine::Function<void(RunnerScene&)>& finish = {});

}  // namespace scenes
