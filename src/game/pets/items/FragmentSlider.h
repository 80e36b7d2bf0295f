#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"
#include "game/pets/PetItemCategory.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class PetItemPopUp;

/// The card of one item: its icon on its quality's colour, its level, a bar of the fragments owned against those the
/// next level needs, and whether it is open, new or worn. The item popup holds one more, which mirrors the card it was
/// opened from and levels the item up.
class FragmentSlider : public engine::Component {
public:
    bool equipped = false;
    engine::Ref<engine::Image> equippedBorder, equippedBorder2;
    std::string fragmentType;  ///< The item's name.
    PetItemCategory category = PetItemCategory::Weapon;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> valueTmp, levelTmp;
    int valueHolder = 0;  ///< The count shown, which follows the count-up.
    engine::Tween bounceTween, tween;
    int currentLevel = 1;  ///< 1 to 6.
    int currentFragmentCount = 0;
    int requiredFragmentCount = 1;
    engine::Ref<engine::Image> fillImage, backgroundImage;
    engine::Sprite defaultFillSprite, fullFillSprite;
    engine::Ref<engine::SceneObject> fullContainer;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<PetItemPopUp> itemPopUp;
    bool hasOpen = false;
    engine::Ref<FragmentSlider> lastShownFragment;  ///< On the popup's view: the card it mirrors.
    engine::Ref<engine::Image> firstDrawIcon;       ///< The item is new; not stored.
    engine::Ref<engine::Text> _upgradeText;
    engine::Ref<engine::Text> _upgradeCostText;  ///< Under "Upgrade": what it costs, or what is missing.
    engine::Ref<engine::Button> _upgradeButton;

    std::string SaveKey() const { return fragmentType + "_level"; }
    std::string SaveKeyOpen() const { return fragmentType + "_open"; }
    bool IsItemMaxLevel() const { return currentLevel > 5; }
    bool NewItem() const;
    static int CalculateReqiredFragmentCount(int level) { return std::min(level, 5); }

    void UpdateLevels(bool getFromSave);
    void UpdateCurrency();
    void RefreshSlider();
    void UpdateCurrencyHard();
    void LevelUp();
    void InitalizeForView(FragmentSlider& card);
    void ReplaceIcons();
    void OpenUpgradePopUp();
    void Save() const;
    void LoadOpenStatus();
    void GetOpenStatus();
    void SaveOpenStatus() const;
    void OpenFirstDrawIcon();
    void UpdateCurrencyForRedDot();
    void SetEquipMark();
    void Equip();
    void Unequip();
    /// The popup's Upgrade: open once the fragments are there, and saying what it takes or lacks.
    void ShowUpgradeButton();

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    engine::Sequence ViewLater();
    void ShowLevel();
    void ShowFill();
};
