#pragma once

#include "engine/render/surfaces/Material.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/flow/Singleton.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace KorvelEngine::Scripts::Characters {
class CharacterController;
}
namespace KorvelEngine::Scripts::Spawner {
class Spawner;
}

class GateSwitchPanel;
class HandSwitchPanel;
class PetSwitchPanel;
class Player;

namespace KorvelEngine::Scripts::Managers {

/// Knows which screen of the game is current, starts and stops the runner, shows popups, and holds the pieces of the
/// scene that everything else needs to reach. It does no work of its own from frame to frame.
class GameManager : public PersistentSingleton<GameManager> {
public:
    /// One screen of the game. Its object is active only while it is current.
    class GameState : public engine::Component {
    public:
        engine::Ref<GameManager> manager;  ///< Set when the state is registered.

        /// Runs before CurrentState changes, so the state being left still counts as current.
        virtual void Enter(engine::Ref<GameState> from) = 0;
        virtual void Exit(engine::Ref<GameState> /*to*/) { Object().SetActive(false); }
        virtual void Tick() {}
        virtual std::string_view GetName() const = 0;
    };

    /// One look of the road.
    struct RoadData {
        engine::Ref<engine::SceneObject> Road;  ///< Template of a piece.
        engine::MaterialPtr Material;           ///< The finish road wears it too.
    };

    /// The surroundings of the road.
    struct ThemeData {
        engine::Ref<engine::SceneObject> Environment;
        engine::Ref<engine::SceneObject> Camera;
        engine::MaterialPtr Material;  ///< For the environment's own renderer; may be empty.
        engine::Color FogColor;

        void Enable() const;
        void Disable() const;
    };

    // The numbers under which the scenes are registered.
    static constexpr int RunnerSceneIndex = 1;
    static constexpr int CitySceneIndex = 2;
    /// From this level on, playing needs a network.
    static constexpr int FirstOnlineLevel = 6;

    int TargetFrameRate = 60;
    engine::List<engine::Ref<GameState>> states;  ///< The first is entered first.
    engine::Ref<GameState> CurrentState;

    // The runner.
    engine::Ref<Scripts::Spawner::Spawner> RoadSpawner;
    engine::Ref<Scripts::Spawner::Spawner> ObstacleSpawner;
    engine::Ref<::Player> Player;
    engine::Ref<Characters::CharacterController> _characterController;
    engine::Ref<engine::SceneObject> TeseractCubeContainer;
    engine::Ref<engine::SceneObject> RunnerRoad;
    engine::List<ThemeData> ThemeDataList;
    engine::List<RoadData> RoadList;
    engine::List<engine::MaterialPtr> GateMaterial;  ///< Of a gate's pane: 0 when it helps, 1 when it harms.
    engine::List<engine::MaterialPtr> BorderMaterial;
    int HumanMoneyAmount = 3;
    int BridgeMoneyAmount = 5;
    bool GenerateParticleOnHuman = true;

    // Templates of pickups and effects.
    engine::Ref<engine::SceneObject> DarkSmoke;
    engine::Ref<engine::SceneObject> Money;
    engine::Ref<engine::SceneObject> MoneyParticle;
    engine::Ref<engine::SceneObject> GemParticle;
    engine::Ref<engine::SceneObject> GiftBoxParticle;

    // The interface.
    engine::Ref<engine::Canvas> MainUiCanvas;
    engine::Ref<engine::SceneObject> ConfettiParticle;
    engine::Ref<engine::SceneObject> ConfettiParticle2;
    engine::Ref<engine::SceneObject> _coinParticle;
    engine::Ref<engine::SceneObject> _gemParticle;
    engine::Ref<engine::SceneObject> _skipItParticle;
    engine::Ref<engine::SceneObject> _energyParticle;
    engine::Ref<engine::Image> PlayerCountryImage;  ///< The flag that the country picker fills.
    engine::Ref<engine::SceneObject> CountrySelectionPopup;
    engine::Ref<engine::SceneObject> CountrySelectionInGamePopup;
    engine::Ref<engine::SceneObject> InGameLeaderboardCanvas;
    engine::List<engine::Ref<engine::SceneObject>> NetworkPopups;
    bool PopupActive = false;  ///< The merge board takes no input while this is set.

    // The menu.
    engine::Ref<::HandSwitchPanel> HandSwitchPanel;
    engine::Ref<::GateSwitchPanel> GateSwitchPanel;
    engine::Ref<::PetSwitchPanel> PetSwitchPanel;
    engine::Ref<engine::SceneObject> MenuButtons;
    engine::Ref<engine::SceneObject> HomeSection;
    engine::Ref<engine::SceneObject> MergeAreaUI;
    engine::Ref<engine::SceneObject> MergeCamera;

    // The city. Its interface and its camera control are reached through their own Instance.
    bool IsIdleScene = false;  ///< The city is loaded on top of the runner.
    engine::Ref<engine::SceneObject> RoadParent;
    engine::Ref<engine::SceneObject> NavMeshSurface;

    void SwitchState(std::string_view newState);
    void PushState(std::string_view name);
    void PopState();
    engine::Ref<GameState> FindState(std::string_view stateName) const;
    bool IsGameInProgress() const { return IsCurrent(GameStateName::GameInProgress); }
    bool IsGameInWin() const { return IsCurrent(GameStateName::Win); }
    bool IsGameInLoadout() const { return !CurrentState || IsCurrent(GameStateName::Loadout); }
    bool IsInElementMode() const;

    /// Prepares the level and sets the row and the road going.
    void StartGame();
    /// The same for a battle in the city.
    void StartIdleGame();
    /// Stops the row and the road. Time goes on.
    void PauseGame();
    /// Pauses, puts the row back at the start and clears the road.
    void StopGame();
    void ResetCharacterPosition();
    void TimeScale(bool pause);
    /// The look of the road, which changes with the highest unlocked hero.
    const RoadData& CurrentRoadData() const;

    /// Hides the menu and loads the city on top of the runner.
    void LoadIdle(bool showNewArea);
    /// Takes the row's hands back and unloads the city.
    void UnloadIdle();
    /// Brings back the menu that LoadIdle hid.
    void ShowRunnerMenu();
    void DelayedNewArea();

    /// Child 0 of a popup's container is its backdrop and child 1 its panel. Popups move even while time stands still.
    void ShowPopup(engine::Ref<engine::SceneObject> container) { OpenPopup(container, false); }
    /// Opens it whole in this very frame, with no growing in: over a screen that has only just appeared, a popup that
    /// grows in lets that screen's controls look ready for a tap that the popup will take.
    void ShowPopupAtOnce(engine::Ref<engine::SceneObject> container) { OpenPopup(container, true); }
    void HidePopup(engine::Ref<engine::SceneObject> container);
    void ShowObject(engine::Ref<engine::SceneObject> container);
    void HideObject(engine::Ref<engine::SceneObject> container);
    void ShowCountrySelect(engine::Ref<engine::Image> flag);
    /// Whether a popup that comes of its own accord may open now. Not while a finger is down, nor just after one came
    /// down: it may be on its way to a control, and a popup opening over it would take the tap.
    static bool IsPointerFree();
    /// Opens such a popup once the pointer is free, unless a run has started by then.
    void ShowPopupWhenFree(engine::Ref<engine::SceneObject> container);

    void ShowConfetti();
    void HideConfetti();
    void ShowCoinParticle() { BurstAtPointer(_coinParticle); }
    void ShowGemParticle() { BurstAtPointer(_gemParticle); }
    void ShowSkipItParticle() { BurstAtPointer(_skipItParticle); }
    void ShowEnergyParticle() { BurstAtPointer(_energyParticle); }

    /// Whether the game may go on; if not, the network popups are showing.
    bool CheckNetwork();
    void CheckNetworkButton() { CheckNetwork(); }

    static float DeviceDiagonalSizeInInches();
    bool IsTablet() const;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    bool IsCurrent(std::string_view stateName) const { return CurrentState && CurrentState->GetName() == stateName; }
    engine::Ref<GameState> RequireState(std::string_view name) const;
    void SetRunnerMenuActive(bool active);
    void BurstAtPointer(engine::Ref<engine::SceneObject> burst);
    engine::Sequence ShowPopupOncePointerFree(engine::Ref<engine::SceneObject> container);
    void OpenPopup(engine::Ref<engine::SceneObject> container, bool atOnce);
    std::optional<float> SecondsShown(engine::Ref<engine::SceneObject> container) const;

    engine::List<engine::Ref<GameState>> m_StateStack;
    std::map<std::string_view, engine::Ref<GameState>> m_StateDict;
    std::unordered_map<engine::Ref<engine::SceneObject>, float> _uiTimerDict;  ///< When each was last shown.
};

}  // namespace KorvelEngine::Scripts::Managers

using KorvelEngine::Scripts::Managers::GameManager;
