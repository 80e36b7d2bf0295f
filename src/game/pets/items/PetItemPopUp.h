#pragma once

#include "engine/Core.h"
#include "game/pets/items/PetItemTypes.h"

namespace engine {
class Button;
class Text;
class UiRect;
}  // namespace engine
class FragmentSlider;

/// The page of one item: its name and quality, what it gives at its level and the next, its fragments, and the
/// buttons that put it on, take it off and level it up.
class PetItemPopUp : public engine::Component {
public:
    engine::Ref<engine::Text> _itemNameText, _itemQualityText;
    engine::Ref<FragmentSlider> _fragmentSlider;  ///< The view, which mirrors the card it was opened from.
    engine::Ref<engine::Text> _statsText;
    /// The box behind the stats, hung from its top, which grows and shrinks with their lines.
    engine::Ref<engine::UiRect> _statsBox;
    float statsLineHeight = 30, statsMargin = 24;
    engine::Ref<engine::Button> _equipButton, _unequipButton, _upgradeButton;
    engine::Ref<engine::Text> _upgradeText;
    engine::Ref<engine::Button> _closeButton;
    PetItemData _itemData;

    engine::Ref<engine::Button> EquipButton() const { return _equipButton; }

    void Initalize(const PetItemData& item, FragmentSlider& card);
    void JustUpdateStatsOnUpgrade(const FragmentSlider& card);
    void SetTutorialButtons(bool status);
    /// Equip and Unequip close the page as well, which the pet tutorial waits for.
    void Equip();
    void Unequip();
    void Close();

private:
    void ShowStats(int level);

public:
    static std::string GetStatTypeString(PetStatType stat);
    /// The stat list of an item at a level: what each open stat gives and its next gain, and what opens next.
    static std::string SetupMessageText(const PetItemData& item, int level);
};
