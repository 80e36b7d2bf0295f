#pragma once

#include "engine/Core.h"

namespace Marketing::DIY {

/// Shows the one gadget that a gadget button picks, in the colours picked last when it is told to follow them.
class UpgradeBinderMarketing : public engine::Component {
public:
    bool upgradesFollowMainColor = false;  ///< Wins over the texture's colour when both are set.
    bool upgradesFollowTextureColor = false;
    engine::Color lastSelectedTextureColor, lastSelectedMainColor;
    int lastSelectedUpgradeIndex = 0;
    int lastSelectedColorIndex = 0;
    int lastSelectedTextureIndex = 0;
    bool skipScale = false;                                   ///< Shows a gadget at once instead of popping it in.
    float bounceTime = 0.25f;                                 ///< Seconds.
    engine::List<engine::Ref<engine::SceneObject>> upgrades;  ///< One for each gadget button.

    /// Hides every gadget, and a moment later shows that one.
    void UpdateUpgrades(int index);
    /// Remembers the colour for the next gadget; the one on show keeps its own.
    void Recolor(int buttonType, int selectionIndex, engine::Color color);
    void ChangeColors(engine::SceneObject& upgrade);

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Sequence ShowUpgrade(int index);
};

}  // namespace Marketing::DIY
