#pragma once

#include <memory>

#include "engine/Core.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class BuildingButton;
class ObjectsDatabaseSO;
class SpecialMissionPanel;

/// The city's interface: the sliding build menu and its button, a badge of the buildings still to place, the way
/// home, and the panels that other parts of the city show and hide.
class IdleCanvas : public engine::Component {
public:
    static inline engine::Ref<IdleCanvas> Instance;
    static constexpr float SlideSeconds = 1;

    engine::Ref<engine::Button> BuildingButton;
    engine::Ref<engine::SceneObject> BuildingsPanel;
    float startY = 0, endY = 0;  ///< The build menu's height when closed and when open.
    bool isPanelOpen = false;
    engine::List<engine::Ref<::BuildingButton>> BuildingButtons;
    engine::Ref<engine::SceneObject> BuildingStatsPanel;
    engine::Ref<engine::Text> BuildingCountNotificationText;  ///< Its parent is the badge.
    std::shared_ptr<ObjectsDatabaseSO> Database;
    engine::Ref<engine::SceneObject> CantPlaceNotificationObject;
    engine::Ref<engine::Text> CantPlaceText;  ///< Why: what the player must build, or where.
    engine::Ref<::SpecialMissionPanel> SpecialMissionPanel;
    engine::Ref<engine::SceneObject> MaxLevelMessagePanel, NewCityUnlockPanel;
    engine::Ref<engine::SceneObject> BuildingDescriptionPanel;
    engine::Ref<engine::Image> DescPanelBuildingIcon;
    engine::Ref<engine::Text> DescPanelMessageText;
    engine::Ref<engine::SceneObject> BuildingButtonTutHand;
    engine::Ref<engine::Button> HomeButton, CardButton;
    engine::Ref<engine::SceneObject> BuildingLevelsPanel;
    engine::Ref<engine::Button> SkipButton;  ///< Not used.

    bool IsPanelOpen() const { return isPanelOpen; }
    void ShowBuildingPanel();
    void DisableBuildingPanel();
    void CheckBuildingNotificationCount();
    /// Leaves the city for the menu.
    void GoBackToHome();
    /// The cannot-place notice, saying why.
    static constexpr const char* NoFreeBuilder = "Build another Builder's Hut to run one more job at a time.";
    static constexpr const char* SpotTaken = "That spot is taken. Drag the outline or tap free ground, then place it.";
    void ShowCantPlace(const char* why);
    /// Every build button back to white, as when no placement runs.
    void ResetButtonTints();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { CheckBuildingNotificationCount(); }

    void SetMenuY(float y);
};
