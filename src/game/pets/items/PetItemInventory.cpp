/*
 * Fills one shared list of item cards for a chosen slot and shows it as a popup over a dimmed
 * background. SetupFor goes through the economy's cards, whatever their category, and shows just
 * the opened ones of that slot, so switching slots reuses the same cards. Open and Close only
 * handle the popup.
 */
#include "game/pets/items/PetItemInventory.h"
#include "game/pets/PetSwitchPanel.h"

#include "engine/Ui.h"
#include "game/core/flow/GameManager.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/PetItemEconomy.h"

using namespace engine;

const List<Ref<FragmentSlider>>& PetItemInventory::fragmentSliders() const {
    return PetItemEconomy::Instance().FragmentSliders;
}

void PetItemInventory::SetupFor(PetItemCategory category) {
    const std::string header = PetItemEconomy::Instance().GetHeaderName(category, false);
    int count = 0;
    for (const Ref<FragmentSlider>& card : fragmentSliders()) {
        card->UpdateCurrency();
        card->UpdateLevels(true);
        card->Object().SetActive(false);
        // The open state is refreshed before hasOpen is read below, so an item drawn since the
        // last visit counts.
        card->GetOpenStatus();
        const bool shown = card->hasOpen && card->category == category;
        card->Object().SetActive(shown);
        card->SetEquipMark();
        if (shown) {
            ++count;
            card->RefreshSlider();
        }
    }
    SetActive(emptyNote, count == 0);
    if (itemsHeader) itemsHeader->text = header;
    // Every slot has as many items.
    if (itemsCount) itemsCount->text = fmt::format("{}/8 found", count);
}

void PetItemInventory::Open() {
    GameManager::Instance().ShowPopup(Object());
    FadeBackGround();
}

void PetItemInventory::Close() {
    if (blockClose) return;
    GameManager::Instance().HidePopup(Object());
    // What was new has now been seen.
    if (PetSwitchPanel::instance) PetSwitchPanel::instance->CheckForRedDot();
}

void PetItemInventory::FadeBackGround() {
    if (!blackBox) return;
    // Starting from clear makes the fade play again at each opening.
    blackBox->color.a = 0;
    tween::Fade(*blackBox, DimmedAlpha, FadeSeconds);
}
