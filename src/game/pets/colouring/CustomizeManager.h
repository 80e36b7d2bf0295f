#pragma once

#include "engine/Core.h"
#include "game/core/flow/Singleton.h"
#include "game/pets/colouring/ColorActionInvoker.h"
#include "game/pets/colouring/ColorSelections.h"
#include "game/runner/SuperHeroType.h"

namespace engine {
class Button;
class ScrollList;
}  // namespace engine

/// What the colour tutorial points at, and the steps by which it lets the player press one button only.
struct SpecifiedElementsTutorial {
    engine::Ref<engine::Button> tutorialTargetColor1, tutorialTargetColor2;
    engine::Ref<engine::Button> Color1Button, Color2Button;  ///< The two layer tabs.
    engine::Ref<engine::Button> closeButton;
    bool color2ButtonSelected = false, color1Selected = false, color2Selected = false;

    void JustActivateSelectionInColor1();
    void JustActivateSelectionInColor2();
    void ReactivateAll();
};

/// The customize popup of the hands: its two rows of colours and skins, which layer is being dressed, and which skin is
/// offered next on the win screen and in the unlock popup.
class CustomizeManager : public PersistentSingleton<CustomizeManager> {
public:
    bool DebugButtons = false;  ///< Locked skins can be worn without a video.
    ColoringType lastColoringType = ColoringType::Color1;
    bool popUpOpen = false;
    SpecifiedElementsTutorial elementsTutorial;
    engine::Ref<engine::ScrollList> Color1Scroll, Color2Scroll;
    /// Button 0 of each row resets its layer; the skins have the same names in both rows.
    engine::List<engine::Ref<ColorActionInvoker>> Color1Buttons, Color2Buttons;
    engine::Ref<engine::SceneObject> popup;

    void OpenPopUp();
    void ClosePopUp();
    /// Shows the row of that layer and marks its tab.
    void ShowLayer(ColoringType type);
    void SetColoringTypeColor1() { SetColoringType(ColoringType::Color1); }
    void SetColoringTypeColor2() { SetColoringType(ColoringType::Color2); }
    /// Locks and unlocks the skins of both rows by what the record owns.
    void RefreshUi();
    /// Shows the choice as selected in its layer's row.
    void SelectColor(const ColorSelections& selections);
    void ResetButtons(bool resetAll, bool resetSelected);
    /// The same skin in the other row is no longer locked.
    void UnlockOtherSkin(std::string_view name, ColoringType coloringType);
    /// The locked skin that is offered next, or none.
    engine::Ref<ColorActionInvoker> CurrentSkinButton();
    const ::SkinTexture* CurrentSkin();

private:
    void OnFirstFrame() override;
    void SetColoringType(ColoringType type);
    engine::List<engine::Ref<ColorActionInvoker>>& Row(ColoringType type) {
        return type == ColoringType::Color1 ? Color1Buttons : Color2Buttons;
    }
};

/// The menu's customize button.
class EditPopup : public engine::Component {
public:
    SuperHeroType heroType = SuperHeroType::Weblin;  ///< Not read: the popup dresses the hero on show.

    void OpenFor() { CustomizeManager::Instance().OpenPopUp(); }
};

/// A showcase's button that resets the layer whose tab is open.
class ResetView : public engine::Component {
public:
    void Reset();
};
