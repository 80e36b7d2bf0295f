/*
 * Runs the menu between levels. Enter tidies up after a run or a city battle, shows what the
 * player has unlocked and offers popups; StartGame checks whether a run may begin, takes its
 * energy, sets the theme and switches the state. The panel setters show and hide the menu's pages,
 * and the home page also decides on the notice about a new hero. Whether a tutorial or that notice
 * is due rests on the player's progress compared with what Prefs has stored. In the city,
 * StartGame stops short of the switch and Enter does extra clearing.
 */
#include "game/core/flow/LoadoutState.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/city/CameraControlMovement.h"
#include "game/city/IdleCanvas.h"
#include "game/city/IdleHandSocket.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/city/Square.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/MenuButtons.h"
#include "game/core/flow/WinState.h"
#include "game/core/interface/UiFeedbackAnimation.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/pets/PetManager.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/analytics/AbTestManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/country/CountryApi.h"
#include "game/services/energy/EnergyManager.h"
#include "game/services/offers/FreeDealsManager.h"
#include "game/services/popups/IPopup.h"
#include "game/services/popups/PopUpManager.h"
#include "game/tutorials/TutorialHelper.h"

using namespace engine;

namespace {

// Levels 1 to 5 give theme 0 and levels 6 to 10 theme 1; with three themes, level 16 starts again
// at theme 0.
constexpr int LevelsPerTheme = 5;
constexpr int PetsLevel = 11;
// At level 20, say, pets are locked for the test group and open for everyone else.
constexpr int PetsLevelOfTestGroup = 51;

// The level must match exactly, so a player who has moved past it is not offered the tutorial
// later. A key that was never written reads as -1 and counts as not shown.
bool IsDue(int level, std::string_view shownKey) {
    return DataManager::Instance().Level == level && Prefs::GetInt(shownKey, -1) == -1;
}

void ResetMissionPanel(SpecialMissionPanel& panel) {
    // The list is emptied before the first hand goes back, so the loop walks a list of its own and
    // nothing SendToPool does to CurrentHands can upset it.
    for (const Ref<Hand>& hand : std::exchange(panel.CurrentHands, {})) hand->SendToPool();
    panel.CurrentHeroIndexes.clear();
    panel.Object().SetActive(false);
    for (const Ref<IdleHandSocket>& socket : panel.IdleHandSocketList) socket->Button->interactable = true;
}

}  // namespace

void LoadoutState::OnEnable() {
    SetActive(_menu, true);
}

void LoadoutState::OnDisable() {
    SetActive(_menu, false);
}

void LoadoutState::OnFirstFrame() {
    AnalyticsManager::Instance().Init();
    // A player without the tutorial key goes into a run without tapping start. StartGame skips the
    // analytics check for them, but not the network and energy ones.
    if (!Prefs::Has(PreferenceKeys::FirstRunnerTutorial)) StartGame();
    CountryApi::GetCountry();
}

void LoadoutState::Enter(Ref<GameState>) {
    CameraManager& cameras = CameraManager::Instance();
    if (manager->HandSwitchPanel) manager->HandSwitchPanel->RefreshSockets();
    EndRun();

    Object().SetActive(true);
    EnergyManager::Instance().SetActivePanel(true);
    LevelManager::Instance().ResetFinish();
    if (!manager->IsIdleScene) manager->Player->ResetGun();
    cameras.SetMergeCamera(true);
    SetActive(_mergeArea, true);
    SetActive(_gameLight, false);
    AbTestManager::Instance().TestV1B();
    CheckIfHandPanelShouldOpen();

    if (manager->IsIdleScene) EndCityBattle();
    SetActive(cameras.IdleGameVirtucalCam, false);
    StopSequences();
    manager->Player->StopFire();

    // Offers come once for each level reached, and so not again on a return after a loss, which keeps the level, nor on
    // each launch of the game.
    PopUpManager::Instance().CheckForPopUpOnce();
    MergeManager::Instance().Object().SetActive(true);
    Schedule(1, &LoadoutState::CheckTierUpBtn);
    ShowUnlockedFeatures();
    // All are switched off, since the one that the last run enabled is not remembered here;
    // EnableTheme turns one on again at the next start.
    for (const GameManager::ThemeData& theme : manager->ThemeDataList) theme.Disable();
    FreeDealsManager::Instance().CheckNotDot();
}

void LoadoutState::EndRun() {
    FeverModeManager::Instance().EndFeverMode();
    ElementModeManager::Instance().DisableElementMode();
    WeaponManager::Instance().SetWeaponIndex();
    // LevelPassed is left as it is: Enter calls CheckIfHandPanelShouldOpen later, which needs it
    // to know that a win is to be rewarded.
    LevelManager::Instance().NewHandUnlocked = false;
    manager->StopGame();
}

// The camera control, mission panel, enemy manager and spawner are each tested for null, so any of
// them may be absent. Every spawned square is shown again, whichever were hidden before.
void LoadoutState::EndCityBattle() {
    SetActive(IdleCanvas::Instance, true);
    if (CameraControlMovement::Instance) SetActive(CameraControlMovement::Instance->idleVirtualCamera(), false);
    manager->Player->DisableAllWeapons();
    if (SpecialMissionPanel::Instance) ResetMissionPanel(*SpecialMissionPanel::Instance);
    if (EnemyManager::Instance) EnemyManager::Instance->CurrentEnemies.clear();
    if (PrefabSpawner::Instance) {
        for (const Ref<Square>& square : PrefabSpawner::Instance->spawnedPrefabs) SetActive(square->Object(), true);
    }
    manager->Player->IdleCanTriggerGate();
}

void LoadoutState::ShowUnlockedFeatures() {
    SetActive(_customizeButton, DataManager::Instance().Level >= TutorialHelper::ColorTutorialLevel);

    const bool testGroup = AbTestManager::Instance().AbGroup() == AbTestManager::TestGroup;
    const bool petsOpen = DataManager::Instance().Level >= (testGroup ? PetsLevelOfTestGroup : PetsLevel);
    SetActive(_petUnlockedContainer, petsOpen);
    SetActive(_petLockedContainer, !petsOpen);

    const bool shopOpen = DataManager::Instance().WeaponMaxIndex > 0;
    SetActive(_shopLockedContainer, !shopOpen);
    SetActive(_shopUnlockedContainer, shopOpen);
    SetActive(_shopButtons, shopOpen);
}

void LoadoutState::CheckIfHandPanelShouldOpen() {
    LevelManager& levels = LevelManager::Instance();
    if (!levels.LevelPassed) return;

    DataManager& data = DataManager::Instance();
    const ExperienceRules& experience = WeaponManager::Instance().Experience;
    const float earned = float(experience.ForWinReaching(data.Level));
    if (data.Level == 2) {
        // The first win is the player's first sight of the experience bar, so it fills while they watch.
        SetHandsPanel(true);
        // Relative makes earned an amount to add: with 30 stored and 50 earned the field ends at
        // 80, after a second's delay and 0.2 seconds of filling.
        tween::Field(data, data.HeroExperience, earned, 0.2f).Relative().Delayed(1);
        levels.LevelPassed = false;
        MenuButtons::Instance().SelectButton(MenuButtons::MenuButton::Hands);
    } else {
        data.HeroExperience += earned;
        MenuButtons::Instance().SelectButton(MenuButtons::MenuButton::Home);
    }
}

// Paying is the last of the checks because it spends energy: a start refused for analytics or the
// network then costs nothing. Nothing after the payment refuses the run.
void LoadoutState::StartGame() {
    const bool firstRun = !Prefs::Has(PreferenceKeys::FirstRunnerTutorial);
    if (!firstRun && !AnalyticsManager::Instance().IsGameReadyToStart()) return;
    if (DataManager::Instance().Level >= GameManager::FirstOnlineLevel && !manager->CheckNetwork()) return;
    if (!PayForRun()) return;

    EventManager::OnClickStart.Raise();
    if (_newHeroNotice && _newHeroNotice->Object().IsActive()) {  // Seen, then.
        Prefs::SetInt(PreferenceKeys::NewHeroNoticeShown, DataManager::Instance().WeaponMaxIndex);
        _newHeroNotice->Object().Parent()->SetActive(false);
    }
    PetItemEconomy::Instance().CheckSockets();

    const bool inCity = manager->IsIdleScene;
    if (!inCity) {
        CameraManager::Instance().SetMergeCamera(false);
        SetActive(_mergeArea, false);
    }
    SetActive(_gameLight, true);
    EnableTheme();
    manager->Player->ResetWeaponColors();
    if (inCity) return;  // The battle switches the state itself.

    PetManager::Instance().InitiatePet();
    SetActive(manager->RoadParent, false);
    SetActive(manager->RunnerRoad, true);
    SetActive(CameraManager::Instance().IdleGameVirtucalCam, false);
    manager->SwitchState(GameStateName::GameInProgress);
    SetActive(_energyFeedback, DataManager::Instance().Level > 1);
}

void LoadoutState::PlayFromHands() {
    MenuButtons::Instance().SelectButton(MenuButtons::MenuButton::Home);
    // The first win lands on the hands page, and the merge tutorial must not be skipped by going on from there.
    if (!MenuTutorial::Running()) StartGame();
}

bool LoadoutState::AsksForEnergy() {
    const EnergyManager& energy = EnergyManager::Instance();
    return RunCostsEnergy() && !energy.IsEnergyEnough();
}

// Level 1 is free even with the energy system active.
bool LoadoutState::RunCostsEnergy() {
    return EnergyManager::Instance().IsEnergySystemActive() && DataManager::Instance().Level > 1;
}

bool LoadoutState::PayForRun() {
    EnergyManager& energy = EnergyManager::Instance();
    if (!RunCostsEnergy()) return true;
    if (AsksForEnergy()) {
        energy.ShowPopUpEnergy();
        return false;
    }
    energy.SpendEnergy();
    // Enter shows the panel again on the way back to the menu.
    energy.SetActivePanel(false);
    return true;
}

void LoadoutState::EnableTheme() {
    const CpiManager& marketing = CpiManager::Instance();
    const auto& themes = manager->ThemeDataList;
    if (themes.empty()) return;
    const int index = marketing.CpiModeActive ? int(marketing.BackgroundSkin)
                                              : (DataManager::Instance().Level - 1) / LevelsPerTheme % themes.Count();
    // For this value no theme is turned on, and the cameras stay as they were.
    if (index == int(CpiManager::BackgroundTheme::Custom)) return;

    const GameManager::ThemeData& theme = themes[index];
    const Ref<Camera> camera = theme.Camera ? theme.Camera->Get<Camera>() : nullptr;
    if (!marketing.CpiModeActive) winState->SetGameCamera(camera);
    if (_allUI) _allUI->camera = camera;
    theme.Enable();
}

void LoadoutState::SetHandsPanel(bool status) {
    SetActive(_goalsPanel, status);
    SetActive(_handsPanel, status);
    // The first win opens this tab, and a new player would not know that the merge tutorial waits on another.
    const bool mergeWaits = DataManager::Instance().Level == TutorialHelper::MergeTutorialLevel &&
                            (IsDue(TutorialHelper::MergeTutorialLevel, PreferenceKeys::TutorialShown) ||
                             MenuTutorial::Running().As<TutorialHelper>());
    // The second half of mergeWaits keeps this on while the merge tutorial is running, even if its
    // key has been stored by then.
    SetActive(_wayHome, status && mergeWaits);
    SetActive(_leaderboardPanel, false);
    SetActive(_leaguesPanel, false);
    // With a run still in progress the call also moves the game on to Win, whichever status is
    // passed.
    if (manager->IsGameInProgress()) {
        SetActive(CameraManager::Instance().GetMergeCamera(), false);
        manager->SwitchState(GameStateName::Win);
    }
}

void LoadoutState::SetGatesPanel(bool status) {
    SetActive(_gatesPanel, status);
}

void LoadoutState::SetShopPanel(bool status) {
    SetActive(_shopPanel, status);
}

// Leaving the page passes false on, which hides the notice without marking it as seen.
void LoadoutState::SetHomePanel(bool status) {
    SetActive(_homePanel, status);
    ShowNewHeroNotice(status);
}

void LoadoutState::ShowNewHeroNotice(bool onHome) {
    if (!_newHeroNotice) return;
    const DataManager& data = DataManager::Instance();
    const WeaponManager& heroes = WeaponManager::Instance();
    // Every upgrade of the last hero stays with it, and the new one starts bare: the player is told so once.
    const int newest = data.WeaponMaxIndex;
    // HasIndex and the empty test come before the indexing and the front() they guard, so the
    // order of these conditions must stay. The preference holds a hero index, not a flag: with 1
    // stored and 2 the newest, the notice is due, and once 2 is stored it waits for hero 3.
    const bool due = onHome && newest > 0 && data.WeaponIndex == newest &&
                     Prefs::GetInt(PreferenceKeys::NewHeroNoticeShown, 0) < newest &&
                     heroes.Weapons().HasIndex(newest) && !heroes.Weapons()[newest].Slots.empty() &&
                     heroes.Weapons()[newest].Slots.front();
    _newHeroNotice->Object().Parent()->SetActive(due);
    if (!due) return;
    const int lowest = heroes.Weapons()[newest].Slots.front()->MinLevel;
    _newHeroNotice->text = fmt::format("New hero! Its slots take Level {}+ crystals.{}", lowest,
                                       data.Gifts.Count() > 0 ? " Open your gifts!" : "");
}

// Filling a slot settles the notice just as starting a run does, and stores the same index.
// Nothing is written while the notice is hidden, so a hero does not lose its notice before it has
// been on show.
void LoadoutState::NoteSlotFilled() {
    if (!_newHeroNotice || !_newHeroNotice->Object().Parent()->IsActive()) return;
    Prefs::SetInt(PreferenceKeys::NewHeroNoticeShown, DataManager::Instance().WeaponMaxIndex);
    _newHeroNotice->Object().Parent()->SetActive(false);
}

// The grid and slot objects are switched the opposite way to the pets, so one call swaps the two
// views.
void LoadoutState::SetPetsPanel(bool status) {
    SetActive(_petsPanel, status);
    SetActive(_petsObject, status);
    SetActive(_gridObject, !status);
    SetActive(_slotObject, !status);
}

void LoadoutState::ToggleGateCardButtons(bool status) {
    SetActive(GatesButton, status);
    SetActive(CardsButton, status);
}

// Scales are set outright, not multiplied, so repeated calls leave the chosen button at 1.1 and
// the other at 1.
void LoadoutState::ToggleScales(bool isGates) {
    constexpr float SelectedScale = 1.1f;
    if (GatesButton) GatesButton->Object().SetLocalScale(isGates ? SelectedScale : 1);
    if (CardsButton) CardsButton->Object().SetLocalScale(isGates ? 1 : SelectedScale);
}

void LoadoutState::CheckForTutorial() {
    const bool mergeDue = IsDue(TutorialHelper::MergeTutorialLevel, PreferenceKeys::TutorialShown);
    if (!mergeDue && !IsDue(TutorialHelper::ColorTutorialLevel, PreferenceKeys::ColorTutorialShown)) return;
    // Comes before the helper test, so the button is hidden even when there is no helper to copy.
    if (mergeDue) SetActive(_customizeButton, false);
    if (!_tutorialHelper) return;
    Log::Warning("Tutorial Spawned");
    _tutorialHelper->Copy();
}

void LoadoutState::CheckForPetTutorial() {
    if (!IsDue(PetManager::Instance().PetTutorialLevel, PreferenceKeys::PetTutorialShown)) return;
    // It is stored as seen only once its chest is open, and a second copy would give the chest's item twice.
    if (MenuTutorial::Running()) return;
    Log::Info("Pet Tutorial Spawned");
    if (_tutorialHelperPet) _tutorialHelperPet->Copy();
}

// Enter schedules this with a delay of 1. The interface is looked up until it is found and then
// kept; with no popup, or one that cannot be shown, the button is hidden.
void LoadoutState::CheckTierUpBtn() {
    if (!_tierUpIPopup && _tierUpPopup) _tierUpIPopup = _tierUpPopup->Get<IPopup>();
    SetActive(_tierUpButton, _tierUpIPopup && _tierUpIPopup->CanShown());
}
