/*
 * Shows an item's level and its fragments against the next level's price, pays for levels, and
 * puts the item on or takes it off. A component works as an inventory card or as the popup's view:
 * InitalizeForView points the view at a card through `lastShownFragment` and copies its numbers,
 * and LevelUp, Equip and Unequip pass their result back to that card. Levels and open flags are
 * kept by PetItemStore, counts by PetItemEconomy and the worn item by the category's ItemSocket,
 * so the fields here are copies to refresh. The level must be settled before the count is shown,
 * because text, bar and fill all use `requiredFragmentCount`.
 */
#include "game/pets/items/FragmentSlider.h"

#include "engine/Ui.h"
#include "game/pets/items/ItemSocket.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/pets/items/PetItemPopUp.h"
#include "game/pets/items/PetItemStore.h"

using namespace engine;

namespace {

constexpr float CountSeconds = 0.1f, PopSeconds = 0.1f, PopScale = 1.2f;
/// The view waits for the popup to be laid out before it counts up.
constexpr double ViewDelayMilliseconds = 10;

}  // namespace

bool FragmentSlider::NewItem() const {
    return firstDrawIcon && firstDrawIcon->Object().IsActiveSelf();
}

void FragmentSlider::OnFirstFrame() {
    UpdateLevels(true);
    if (valueTmp) valueTmp->text = fmt::format("{}", valueHolder);
    UpdateCurrency();
    ReplaceIcons();
    if (infoButton) {
        // Cleared before joining, so that one tap opens the popup once.
        infoButton->onClick.ClearJoined();
        infoButton->onClick.Join(this, &FragmentSlider::OpenUpgradePopUp);
    }
}

// Both tweens write to this card or its text, so neither may run on once the card is disabled.
void FragmentSlider::OnDisable() {
    tween.Kill();
    bounceTween.Kill();
}

void FragmentSlider::UpdateLevels(bool getFromSave) {
    if (!PetItemStore::HasLevel(fragmentType)) {
        // An item without a stored level keeps the level it has and asks for one fragment, the
        // same price as level 1.
        requiredFragmentCount = 1;
    } else {
        if (getFromSave) currentLevel = PetItemStore::Level(fragmentType);
        requiredFragmentCount = CalculateReqiredFragmentCount(currentLevel);
    }
    ShowLevel();
}

void FragmentSlider::ShowLevel() {
    if (levelTmp) levelTmp->text = fmt::format("Level {}", currentLevel);
}

void FragmentSlider::UpdateCurrency() {
    // A count-up cut short here leaves `valueHolder` at the number on show, and the new one starts
    // from there instead of jumping.
    tween.Kill();
    bounceTween.Kill();
    const int from = valueHolder;
    currentFragmentCount = PetItemEconomy::Instance().CurrentCount(fragmentType);
    // Only a rise makes the text pop; after a payment the number just runs down.
    if (valueTmp && from < currentFragmentCount) {
        SceneObject& text = valueTmp->Object();
        bounceTween = tween::Scale(text, PopScale, PopSeconds).OnComplete([&text] { text.SetLocalScale(1); });
    }
    tween = tween::Property(
        *this, [this] { return valueHolder; },
        [this](int shown) {
            valueHolder = shown;
            if (slider) slider->SetValue(float(shown));
            if (valueTmp) valueTmp->text = fmt::format("{}/{}", shown, requiredFragmentCount);
        },
        currentFragmentCount, CountSeconds);
    if (slider) slider->maxValue = float(requiredFragmentCount);
    ShowFill();
}

void FragmentSlider::ShowFill() {
    // At the top level the price stays at 5 (level 6 gives min(6, 5)), so enough fragments alone
    // would still light the full bar; hence the extra check for the maximum.
    const bool ready = currentFragmentCount >= requiredFragmentCount;
    if (fillImage && defaultFillSprite && fullFillSprite) {
        fillImage->sprite = ready && !IsItemMaxLevel() ? fullFillSprite : defaultFillSprite;
    }
    if (fullContainer) fullContainer->SetActive(ready && !IsItemMaxLevel());
}

void FragmentSlider::RefreshSlider() {
    if (slider) {
        slider->maxValue = float(requiredFragmentCount);
        slider->SetValue(float(currentFragmentCount));
    }
    ShowFill();
    ShowLevel();
    if (valueTmp) valueTmp->text = fmt::format("{}/{}", currentFragmentCount, requiredFragmentCount);
}

// Follows a level gained on the popup's view without reading the store or counting up. It adds
// exactly one level, so it must be called once for each level, and after the payment, since it
// reads the remaining count. Setting `valueHolder` as well makes the next count-up start from the
// right number.
void FragmentSlider::UpdateCurrencyHard() {
    currentLevel += 1;
    requiredFragmentCount = CalculateReqiredFragmentCount(currentLevel);
    currentFragmentCount = PetItemEconomy::Instance().CurrentCount(fragmentType);
    valueHolder = currentFragmentCount;
    RefreshSlider();
}

void FragmentSlider::LevelUp() {
    if (currentFragmentCount < requiredFragmentCount) return;
    // The price is that of the level being left: at level 3 with 4 fragments, 3 are paid, and
    // level 4 then shows 1/4.
    const int paid = requiredFragmentCount;
    currentLevel += 1;
    // Stored before UpdateLevels, which asks the store whether the item has a level at all.
    Save();
    PetItemEconomy::Instance().Add(fragmentType, -paid);
    UpdateLevels(false);
    UpdateCurrency();
    if (lastShownFragment) lastShownFragment->UpdateCurrencyHard();
    const Ref<ItemSocket> socket = PetItemEconomy::Instance().SocketOf(category);
    if (itemPopUp) itemPopUp->JustUpdateStatsOnUpgrade(*this);
    ShowUpgradeButton();
    // The socket holds its own copy of the level, so a worn item is equipped again to pass the new
    // one on.
    if (socket && socket->equippedItem.equipped && socket->equippedItem.fragmentType == fragmentType) {
        Log::Info("Same Item Level Updated in Worn Socket");
        Equip();
    }
}

void FragmentSlider::ShowUpgradeButton() {
    const bool max = IsItemMaxLevel(), ready = currentFragmentCount >= requiredFragmentCount;
    if (_upgradeText) _upgradeText->text = max ? "MAX LEVEL" : "Upgrade";
    if (_upgradeButton) _upgradeButton->interactable = ready && !max;
    if (!_upgradeCostText) return;
    // The cost's row holds the fragment's icon as well; at the top level there is nothing left to pay.
    _upgradeCostText->Object().Parent()->SetActive(!max);
    // The text gives the whole price when it can be paid and otherwise the shortfall: with 2 of 5
    // it reads "Needs 3 more fragments", with 4 of 5 "Needs 1 more fragment".
    const int count = ready ? requiredFragmentCount : requiredFragmentCount - currentFragmentCount;
    const std::string_view plural = count == 1 ? "" : "s";
    _upgradeCostText->text =
        ready ? fmt::format("{} fragment{}", count, plural) : fmt::format("Needs {} more fragment{}", count, plural);
}

void FragmentSlider::InitalizeForView(FragmentSlider& card) {
    lastShownFragment = card;
    fragmentType = card.fragmentType;
    category = card.category;
    currentLevel = card.currentLevel;
    ShowLevel();
    if (infoButton) infoButton->onClick.ClearJoined();
    // Copied now because ViewLater fills in the upgrade button from these two before
    // UpdateCurrency reads the count afresh.
    currentFragmentCount = card.currentFragmentCount;
    requiredFragmentCount = card.requiredFragmentCount;
    RunAsync(ViewLater());
}

Sequence FragmentSlider::ViewLater() {
    co_await Milliseconds(ViewDelayMilliseconds);
    // Back to zero, so the bar fills from empty for each card viewed rather than from the previous
    // card's count.
    valueHolder = 0;
    if (valueTmp) valueTmp->text = "0";
    ReplaceIcons();
    ShowUpgradeButton();
    UpdateCurrency();
}

void FragmentSlider::ReplaceIcons() {
    const PetItemEconomy& economy = PetItemEconomy::Instance();
    if (itemIcon) itemIcon->sprite = economy.GetIcon(fragmentType);
    if (backgroundImage) backgroundImage->color = economy.GetBackGroundColor(fragmentType);
}

void FragmentSlider::OpenUpgradePopUp() {
    // NewItem is true only when the icon exists, so it can be used here unchecked. Looking at the
    // item is what ends its being new.
    if (NewItem()) firstDrawIcon->Object().SetActive(false);
    const PetItemData* item = PetItemEconomy::Instance().GetItem(fragmentType);
    if (itemPopUp && item) itemPopUp->Initalize(*item, *this);
}

void FragmentSlider::Save() const {
    PetItemStore::SaveLevel(fragmentType, currentLevel);
}

void FragmentSlider::LoadOpenStatus() {
    hasOpen = PetItemStore::Open(fragmentType);
    // The passives of an item count at its stored level, worn or not, so the level comes with the flag.
    if (hasOpen) UpdateLevels(true);
}

void FragmentSlider::GetOpenStatus() {
    // The store is asked only while the flag is down; once open, an item is taken to stay open.
    if (!hasOpen) LoadOpenStatus();
}

void FragmentSlider::SaveOpenStatus() const {
    PetItemStore::SaveOpen(fragmentType, hasOpen);
}

void FragmentSlider::OpenFirstDrawIcon() {
    SetActive(firstDrawIcon ? firstDrawIcon->Object() : Ref<SceneObject>{}, true);
}

// Brings level, price and count up to date for a card that may not have had its first frame,
// without starting a count-up. A closed item keeps its old numbers, so `hasOpen` has to be checked
// before they are used.
void FragmentSlider::UpdateCurrencyForRedDot() {
    LoadOpenStatus();
    if (!hasOpen) return;
    currentLevel = PetItemStore::HasLevel(fragmentType) ? PetItemStore::Level(fragmentType) : FirstItemLevel;
    requiredFragmentCount = CalculateReqiredFragmentCount(currentLevel);
    currentFragmentCount = PetItemEconomy::Instance().CurrentCount(fragmentType);
}

void FragmentSlider::SetEquipMark() {
    for (const Ref<Image>& border : {equippedBorder, equippedBorder2}) {
        if (border) border->Object().SetActive(equipped);
    }
}

void FragmentSlider::Equip() {
    PetItemEconomy& economy = PetItemEconomy::Instance();
    for (const Ref<FragmentSlider>& other : economy.FragmentSliders) {
        // Called on the view, this also clears the mirrored card, whose id differs from the
        // view's. The socket and the lines after it raise that card's flag again, so the clearing
        // has to come first.
        if (other && other.Id() != Id() && other->category == category) {
            other->equipped = false;
            other->SetEquipMark();
        }
    }
    if (const Ref<ItemSocket> socket = economy.SocketOf(category)) socket->Equip(*this);
    if (lastShownFragment) {
        lastShownFragment->equipped = true;
        lastShownFragment->SetEquipMark();
    }
}

void FragmentSlider::Unequip() {
    // The socket lowers the flag on this component and on the item's own card, so the borders are
    // redrawn only afterwards.
    if (const Ref<ItemSocket> socket = PetItemEconomy::Instance().SocketOf(category)) socket->Unequip(*this);
    // The card's borders in the open inventory follow its flag at once.
    if (lastShownFragment) lastShownFragment->SetEquipMark();
    SetEquipMark();
}
