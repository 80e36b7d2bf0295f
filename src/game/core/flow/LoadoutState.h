#pragma once

#include "game/core/flow/GameManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class IPopup;
class UiFeedbackAnimation;
class WinState;

/// The menu between levels. Entering it clears away what the last run left behind; its Play button starts the next.
class LoadoutState : public GameManager::GameState {
public:
    using Objects = engine::List<engine::Ref<engine::SceneObject>>;

    /// Shown while this state is current. It is no child of the state, so that the tab bar starts up first.
    engine::Ref<engine::SceneObject> _menu;
    engine::Ref<engine::SceneObject> _mergeArea;
    engine::Ref<engine::SceneObject> _gameLight;  ///< Shines during runs only.
    engine::Ref<engine::Canvas> _allUI;           ///< Its camera follows the theme.
    engine::Ref<WinState> winState;
    engine::Ref<engine::SceneObject> _tutorialHelper;     ///< Template.
    engine::Ref<engine::SceneObject> _tutorialHelperPet;  ///< Template.
    engine::Ref<engine::SceneObject> _customizeButton;
    Objects _shopButtons;  ///< The ways into the shop, which opens with the second hero.
    Objects _shopLockedContainer;
    Objects _shopUnlockedContainer;
    Objects _petLockedContainer;
    Objects _petUnlockedContainer;
    engine::Ref<engine::SceneObject> _tierUpButton;
    engine::Ref<engine::SceneObject> _tierUpPopup;  ///< Carries the IPopup that says whether the button shows.
    engine::Ref<UiFeedbackAnimation> _energyFeedback;

    engine::Ref<engine::SceneObject> _handsPanel;
    /// Over the tab bar: a finger on the home tab and what it leads to, while the merge tutorial waits there.
    engine::Ref<engine::SceneObject> _wayHome;
    /// Near the slots: why a new hero's slots stand empty and take higher crystals. Once for each new hero.
    engine::Ref<engine::Text> _newHeroNotice;
    engine::Ref<engine::SceneObject> _goalsPanel;
    engine::Ref<engine::SceneObject> _leaderboardPanel;
    engine::Ref<engine::SceneObject> _leaguesPanel;
    engine::Ref<engine::SceneObject> _homePanel;
    engine::Ref<engine::SceneObject> _gatesPanel;
    engine::Ref<engine::SceneObject> _shopPanel;
    engine::Ref<engine::SceneObject> _petsPanel;

    engine::Ref<engine::SceneObject> _gridObject;
    engine::Ref<engine::SceneObject> _slotObject;
    engine::Ref<engine::SceneObject> _petsObject;
    engine::Ref<engine::Button> GatesButton;
    engine::Ref<engine::Button> CardsButton;
    engine::Ref<engine::Image> LoadoutBgImage;

    void Enter(engine::Ref<GameState> from) override;
    std::string_view GetName() const override { return GameStateName::Loadout; }

    /// The Play button. It does nothing until the services are up, and may refuse for want of a network or of energy.
    void StartGame();
    /// The hands page's Play: by way of the home page, where a tutorial that is due holds the run back until it is
    /// done.
    void PlayFromHands();

    void SetHandsPanel(bool status);
    void SetGatesPanel(bool status);
    void SetShopPanel(bool status);
    void SetHomePanel(bool status);
    /// Once for each new hero, while it is the one on show on the home tab.
    /// A crystal has landed in a slot of the hero on show: the new hero's notice has done its work, and it leaves the
    /// stats that the crystal has just changed in view.
    void NoteSlotFilled();
    void ShowNewHeroNotice(bool onHome);
    void SetPetsPanel(bool status);
    void ToggleGateCardButtons(bool status);
    void ToggleScales(bool isGates);

    /// Whether Play would open the out-of-energy popup instead of starting a run.
    static bool AsksForEnergy();

    void CheckForTutorial();
    void CheckForPetTutorial();
    void CheckTierUpBtn();
    /// Pays the experience for a won level and picks the tab to open on.
    void CheckIfHandPanelShouldOpen();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// May start the first level, so it has to run after every other first-frame step of the scene.
    void OnFirstFrame() override;

    void EndRun();
    void EndCityBattle();
    void ShowUnlockedFeatures();
    /// The first level is always free.
    static bool RunCostsEnergy();
    bool PayForRun();
    void EnableTheme();

    engine::Ref<IPopup> _tierUpIPopup;
};
