/*
 * Runs the game's screens as a stack of states and moves the scene between the runner and the
 * city. OnEnable registers the states by name and enters the first; later changes call Exit on the
 * state being left before Enter on the one that follows. StartGame and PauseGame work the
 * character controller and both spawners, and StartIdleGame builds on StartGame. LoadIdle sets
 * IsIdleScene and UnloadIdle clears it, while the menu comes back only through ShowRunnerMenu.
 */
#include "game/core/flow/GameManager.h"

#include "engine/core/App.h"
#include "engine/render/Graphics.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Canvas.h"
#include "game/city/CameraControlMovement.h"
#include "game/city/IdleCanvas.h"
#include "game/city/PrefabSpawner.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/Spawner.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/player/Player.h"

// The states, the runner and the city. Popups and other interface work are in GameManagerInterface.cpp.

using namespace engine;

void GameManager::ThemeData::Enable() const {
    SetActive(Environment, true);
    SetActive(Camera, true);
    Use<Graphics>().atmosphere.fogColor = FogColor;
    if (Material && Environment) Environment->Get<MeshRenderer>()->SetSharedMaterial(Material);
}

// The fog colour and the material stay as they were; the next theme's Enable sets its own fog.
void GameManager::ThemeData::Disable() const {
    SetActive(Environment, false);
    SetActive(Camera, false);
}

void GameManager::OnEnable() {
    m_StateDict.clear();
    if (states.empty()) return;
    for (const Ref<GameState>& state : states) {
        // Set before the first PushState below, because a state's Enter may already use its
        // manager.
        state->manager = this;
        m_StateDict.emplace(state->GetName(), state);
    }

    m_StateStack.clear();
    // PushState does not set CurrentState, so it is set here, before the first Enter runs.
    CurrentState = states.front();
    PushState(CurrentState->GetName());

    if (MainUiCanvas && IsTablet()) MainUiCanvas->match = 1;
}

void GameManager::OnFirstFrame() {
    App::SetTargetFrameRate(TargetFrameRate);
}

Ref<GameManager::GameState> GameManager::FindState(std::string_view stateName) const {
    const auto found = m_StateDict.find(stateName);
    return found == m_StateDict.end() ? nullptr : found->second;
}

Ref<GameManager::GameState> GameManager::RequireState(std::string_view name) const {
    const Ref<GameState> state = FindState(name);
    if (!state) Log::Error("Can't find the state named {}", name);
    return state;
}

// Replaces only the top of the stack: A, B switched to C becomes A, C. An unknown name is logged
// and changes nothing. The stack must already hold a state.
void GameManager::SwitchState(std::string_view newState) {
    const Ref<GameState> next = RequireState(newState);
    if (!next) return;
    const Ref<GameState> previous = m_StateStack.back();
    previous->Exit(next);
    next->Enter(previous);
    CurrentState = m_StateStack.back() = next;
}

void GameManager::PushState(std::string_view name) {
    const Ref<GameState> next = RequireState(name);
    if (!next) return;
    const Ref<GameState> previous = m_StateStack.empty() ? nullptr : m_StateStack.back();
    if (previous) previous->Exit(next);
    next->Enter(previous);
    // Pushed after Enter, so the stack still ends with the previous state while the new one is
    // being entered.
    m_StateStack.push_back(next);
}

void GameManager::PopState() {
    if (m_StateStack.Count() < 2) {
        Log::Error("Can't pop states, only one in stack.");
        return;
    }
    const Ref<GameState> top = m_StateStack.back();
    const Ref<GameState> below = m_StateStack[m_StateStack.Count() - 2];
    top->Exit(below);
    // The uncovered state is entered afresh, with the one leaving it as its origin. From A, B this
    // runs B's Exit, then A's Enter, and leaves A.
    below->Enter(top);
    m_StateStack.pop_back();
}

bool GameManager::IsInElementMode() const {
    return ElementModeManager::Instance().IsInElementMode();
}

void GameManager::StartGame() {
    LevelManager::Instance().Reset();
    // In the very first run the row stands still until the player taps.
    if (_characterController && Prefs::Has(PreferenceKeys::FirstRunnerTutorial)) _characterController->SetEnabled(true);
    for (const auto& spawner : {ObstacleSpawner, RoadSpawner}) {
        if (!spawner) continue;
        spawner->ResetSpawner();
        spawner->SetEnabled(true);
    }
}

void GameManager::StartIdleGame() {
    // Emptied first, so that the Reset inside StartGame runs with no levels listed.
    LevelManager::Instance().Levels.clear();
    StartGame();

    SetActive(IdleCanvas::Instance, false);
    if (const auto& cameras = CameraControlMovement::Instance) {
        SetActive(cameras->idleVirtualCamera(), true);
        SetActive(cameras->heroPlacementVirtualCamera(), false);
    }
    BuffManager::Instance().MarkSession();

    for (const Ref<Hand>& hand : Player->Weapons()) {
        Player->IdleHealthSlider(*hand);
        SetActive(hand, true);
        // Centres the player sideways and keeps the other two coordinates: (2, 0, 5) becomes (0,
        // 0, 5).
        Player->Object().SetPosition(Player->Position() * Vec3(0, 1, 1));
    }
    // LoadIdle switched this on when it hid the menu.
    SetActive(RoadParent, false);
}

void GameManager::PauseGame() {
    if (_characterController) _characterController->SetEnabled(false);
    if (ObstacleSpawner) ObstacleSpawner->SetEnabled(false);
    if (RoadSpawner) RoadSpawner->SetEnabled(false);
}

void GameManager::StopGame() {
    PauseGame();
    ResetCharacterPosition();
    LevelManager::Instance().FreePools();
}

void GameManager::ResetCharacterPosition() {
    if (_characterController) _characterController->ResetPosition();
}

// PauseGame leaves the clock alone; this is what stops it. False restores a scale of 1, whatever
// it was before.
void GameManager::TimeScale(bool pause) {
    Time::SetScale(pause ? 0 : 1);
}

const GameManager::RoadData& GameManager::CurrentRoadData() const {
    if (RoadList.empty()) throw Fault("the scene has no road looks");
    // The looks repeat in turn: with three of them, a WeaponMaxIndex of 4 gives look 1. The check
    // above also keeps the remainder from dividing by zero.
    return RoadList[DataManager::Instance().WeaponMaxIndex % RoadList.Count()];
}

void GameManager::LoadIdle(bool showNewArea) {
    IsIdleScene = true;
    SetRunnerMenuActive(false);
    CameraManager::Instance().SetIdleCam(true);
    for (const ThemeData& theme : ThemeDataList) SetActive(theme.Environment, false);
    Player->DisableAllWeapons();
    Scenes::Load(CitySceneIndex, LoadMode::Additive);
    // A win whose square was never shown, as when the game ended on the result screen, is shown now.
    if (showNewArea || DataManager::Instance().NewAreaWon) Schedule(1, &GameManager::DelayedNewArea);
}

void GameManager::UnloadIdle() {
    Player->DisableAllWeapons();
    Scenes::Unload(CitySceneIndex);
    IsIdleScene = false;
}

void GameManager::ShowRunnerMenu() {
    SetRunnerMenuActive(true);
    CameraManager::Instance().SetIdleCam(false);
    // The surroundings stay off behind the menu as well, until a theme's Enable shows them.
    for (const ThemeData& theme : ThemeDataList) SetActive(theme.Environment, false);
}

void GameManager::SetRunnerMenuActive(bool active) {
    for (const auto& part : {MergeCamera, MergeAreaUI, RunnerRoad, MenuButtons, HomeSection}) SetActive(part, active);
    SetActive(HandSwitchPanel, active);
    // The road's parent is on exactly when the menu's parts are off.
    SetActive(RoadParent, !active);
}

void GameManager::DelayedNewArea() {
    // Runs some time after LoadIdle asked for it, so the spawner is looked up only now, and
    // nothing happens if there is none.
    if (PrefabSpawner::Instance) PrefabSpawner::Instance->ShowNewArea();
}
