#pragma once

#include "game/core/flow/Singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GateSwitchPanel;
class LoadoutState;

/// A page of the shop and the button that opens it.
struct ShopButton {
    engine::Ref<engine::SceneObject> button;
    engine::Ref<engine::SceneObject> panel;
};

/// A page of goals and the button that opens it.
struct GoalButton {
    engine::Ref<engine::SceneObject> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> focusContainer;
};

/// The bar of five tabs along the bottom of the menu.
class MenuButtons : public PersistentSingleton<MenuButtons> {
public:
    enum class MenuButton { Hands, Home, Gates, Pets, Shop };

    // One of each for every tab, in MenuButton's order.
    engine::List<engine::Ref<engine::Image>> buttonImages;
    engine::List<engine::Ref<engine::Image>> iconImages;
    engine::List<engine::Ref<engine::SceneObject>> texts;

    // An icon's scale and local height: at the start when its tab is idle, at the end when it is selected.
    float startScale = 1;
    float endScale = 1;
    float startPosY = 200;
    float endPosY = 110;

    engine::List<ShopButton> ShopButtons;
    engine::List<GoalButton> GoalButtons;
    float shopButtonsStartPos = 0;  ///< Local height of an idle shop button.
    float shopButtonsEndPos = 0;    ///< And of the selected one.
    float goalButtonsStartPos = 0;
    float goalButtonsEndPos = 0;

    engine::Ref<LoadoutState> loadoutState;
    engine::Ref<GateSwitchPanel> gateSwitchPanel;
    /// Says that Play is on the Home tab, while another tab is open and it cannot be seen.
    engine::Ref<engine::SceneObject> playBadge;

    void SelectButton(MenuButton button);
    void CheckButtons(int index) { SelectButton(MenuButton(index)); }
    /// The tab chosen last.
    MenuButton Selected() const { return _selected; }
    /// Opens the Shop on the given page, after a wait that began on the tab `from`: only while the menu still shows
    /// that tab, since by then the player may have gone elsewhere or started a run, which a tab change would end.
    bool OpenShopLater(MenuButton from, engine::Ref<engine::SceneObject> page);
    void CheckShopButtons(engine::Ref<engine::SceneObject> button);
    void CheckGoalButtons(engine::Ref<engine::SceneObject> button);

private:
    MenuButton _selected = MenuButton::Home;

    void OnEnable() override;
    void OnFirstFrame() override;

    void Highlight(MenuButton button);
    void RefreshTab(MenuButton button);
};
