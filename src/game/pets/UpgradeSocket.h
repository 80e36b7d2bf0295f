#pragma once

#include "game/pets/SocketLook.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// One evolution of the chosen pet on the strip: bought once with gems, then shown whenever it is picked. The pet's
/// stats follow the highest one bought, its looks the one shown.
class UpgradeSocket : public SocketLook {
public:
    int UpgradeIndex = 0;
    engine::Ref<engine::Button> UpgradeButton;
    engine::Ref<engine::Text> _upgradePriceText;  ///< While not bought.
    engine::Ref<engine::Button> _evolveButton;
    engine::Ref<engine::SceneObject> gemButton;  ///< The shop's page of gems.
    engine::Color _shortColor;                   ///< Of the price while the gems fall short of it.
    engine::Ref<engine::Text> _titleText;        ///< The strip's title, which gives way to the short line.
    engine::Ref<engine::Text> _shortText;        ///< "NOT ENOUGH GEMS", while the gems fall short.
    engine::Tween _shortShake;

    // Brought up to date every frame.
    int petMaxIndex = 0;
    bool isMoneyEnough = false;
    bool isUnlocked = false;

    void Unlock(bool unlock, bool selected);
    /// Buys this evolution, if it is not bought yet and the gems cover it.
    void OnButtonClick();
    void OnSwitch() { Switch(); }
    void Switch();

private:
    void OnFrame() override;
    engine::Sequence Switching();
    /// Says why the shop is about to open.
    engine::Sequence ShowShortOfGems();
    int Price() const;
};
