/*
 * Fills the page of one item and turns its stats into rich text. Initalize copies the item, points
 * the page's own slider at the card it came from, and shows either the equip or the unequip
 * button. After an upgrade only the stats are rebuilt, from that copy and the card's new level.
 */
#include "game/pets/items/PetItemPopUp.h"

#include <algorithm>

#include "engine/Ui.h"
#include "game/core/flow/GameManager.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/PetItemEconomy.h"

using namespace engine;

namespace {

/// Up to two places, with no trailing zeros.
std::string Number(float value) {
    // The two fixed decimals guarantee a point, which stops the loop below: 10.00 becomes "10."
    // and then "10", keeping its own zero, while 2.50 becomes "2.5".
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 is formatted as "-0.00" and would otherwise read "-0".
    return text == "-0" ? "0" : text;
}

}  // namespace

void PetItemPopUp::Initalize(const PetItemData& item, FragmentSlider& card) {
    _itemData = item;
    GameManager::Instance().ShowPopup(Object());
    if (_itemNameText) _itemNameText->text = item.inGameName;
    if (_itemQualityText) {
        const PetQualityData* quality = PetItemEconomy::Instance().GetColorFromQuality(item.quality);
        if (quality) _itemQualityText->color = quality->color;
        _itemQualityText->text = std::string(NameOf(item.quality));
    }
    ShowStats(card.currentLevel);
    FragmentSlider& view = *_fragmentSlider;
    view.InitalizeForView(card);
    SetActive(_equipButton ? _equipButton->Object() : Ref<SceneObject>{}, !card.equipped);
    SetActive(_unequipButton ? _unequipButton->Object() : Ref<SceneObject>{}, card.equipped);
    view.ShowUpgradeButton();
}

void PetItemPopUp::JustUpdateStatsOnUpgrade(const FragmentSlider& card) {
    ShowStats(card.currentLevel);
}

void PetItemPopUp::ShowStats(int level) {
    if (!_statsText) return;
    std::string text = SetupMessageText(_itemData, level);
    if (_statsBox) {
        const auto lines = std::ranges::count(text, '\n');
        // Each stat line ends in a line break, so breaks count lines; the passive heading adds
        // two. Three lines at the default sizes give 24 + 30 * 3 = 114, and an empty list still
        // gets room for one.
        _statsBox->size.y = statsMargin + statsLineHeight * float(std::max<std::ptrdiff_t>(lines, 1));
    }
    _statsText->text = std::move(text);
}

void PetItemPopUp::SetTutorialButtons(bool status) {
    if (_closeButton) _closeButton->interactable = status;
    if (_upgradeButton) _upgradeButton->SetEnabled(status);
}

void PetItemPopUp::Equip() {
    _fragmentSlider->Equip();
    Close();
}

void PetItemPopUp::Unequip() {
    _fragmentSlider->Unequip();
    Close();
}

void PetItemPopUp::Close() {
    GameManager::Instance().HidePopup(Object());
}

std::string PetItemPopUp::GetStatTypeString(PetStatType stat) {
    // The stat's number is the index, so this order must follow PetStatType.
    constexpr std::string_view Names[] = {"Damage", "Fire Rate", "Range", "Income"};
    return std::string(Names[size_t(stat)]);
}

std::string PetItemPopUp::SetupMessageText(const PetItemData& item, int level) {
    std::string text;
    bool header = false;
    for (const PetStats& stat : item.stats) {
        const std::string name = GetStatTypeString(stat.statType);
        const std::string gain = Number(stat.increasePerLevel);
        if (stat.IsOpen(level)) {
            if (stat.isPassiveStat && !header) {
                text += "\nPassives\n";
                header = true;
            }
            const std::string suffix =
                level < MaxItemLevel ? fmt::format("%  <color=green>(+{}%)</color>", gain) : std::string("%");
            // With a base of 10 and 2 per level, level 3 reads 16% with a green (+2%); the last
            // level has no gain to show.
            text += fmt::format("{} : {}{}\n", name, Number(stat.ValueAt(level)), suffix);
        } else if (stat.openLevel == level + 1) {
            // Only stats opening at the very next level are announced; later ones stay hidden.
            text += fmt::format("<color=green>{} : NEW (+{}%)</color>\n", name, gain);
        }
    }
    return text;
}
