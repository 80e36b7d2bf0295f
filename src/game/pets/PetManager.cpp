/*
 * Keeps the chosen pet's models and the bonuses it brings. Bonuses sit in three tables, for worn
 * items, the pet's own evolution and opened item cards, and are added only when asked for. Putting
 * an item on or taking it off rebuilds the tables, so the getters can read stored numbers at each
 * shot. At the start of a run, InitiatePet refreshes the tables, swaps the pooled copy and
 * announces the worn items to it.
 */
#include "game/pets/PetManager.h"

#include "engine/core/Numbers.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

using Bonuses = std::array<float, 4>;

void Show(const std::array<Ref<Text>, 4>& readouts, const Bonuses& values) {
    for (size_t stat = 0; stat < readouts.size(); ++stat)
        if (readouts[stat]) readouts[stat]->text = PetManager::FormatBonus(values[stat]);
}

void AddStatsOf(const PetItemData* item, int level, bool passiveOnly, Bonuses& into) {
    // Worn items count all their stats, and opened cards only the passive ones. An unknown item
    // adds nothing.
    if (!item) return;
    for (const PetStats& stat : item->stats)
        if (stat.isPassiveStat || !passiveOnly) into.at(size_t(stat.statType)) += stat.ValueAt(level);
}

}  // namespace

std::string PetManager::FormatBonus(float percent) {
    return "+" + FormatNumber(percent, "0.#") + "<size=25>%</size>";
}

bool PetManager::IsUnlocked(int pet) {
    const Ref<PetSwitchPanel> panel = PetSwitchPanel::instance;
    // The level must be passed, not just reached: an unlock level of 10 opens the pet at level 11.
    // Without a panel, every pet counts as locked.
    return panel && panel->PetUnlockLevels.HasIndex(pet) && panel->PetUnlockLevels[pet] < DataManager::Instance().Level;
}

void PetManager::InitiatePet() {
    // Nothing else may have worked the bonuses out since the game started: the tab might not have been opened.
    UpdateBuffData();
    const int chosen = DataManager::Instance().PetIndex;
    // The old copy goes back before the checks below, so a locked or missing pet leaves none in
    // play instead of last run's.
    if (CurrentInGamePet) std::exchange(CurrentInGamePet, {})->SendToPool();
    if (!IsUnlocked(chosen) || !_inGamePetList.HasIndex(chosen)) return;

    const Ref<Player> row = GameManager::Instance().Player;
    SceneObject& copy = LevelManager::Instance().GetOrAddPool(_inGamePetList[chosen]->Object()).Get();
    Pet& pet = *copy.Get<Pet>();
    copy.SetActive(true).SetParent(row ? row->PetParent : nullptr, Keep::Local);
    // Clears whatever placement the pooled copy had, so it sits exactly on its new parent at its
    // own scale.
    copy.SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(pet.DefaultScale);
    pet.ResetPet();
    CurrentInGamePet = pet;
    // Only what is worn is announced, so a pooled copy would otherwise keep what it wore last time.
    UnequipAll();
    EquipPhysicalItems();
}

void PetManager::ActivateCurrentSlot() {
    LoadData();
    for (const Ref<Pet>& pet : _petList) pet->Object().SetActive(false);
    // The run's models serve as templates for the pool, so they stay hidden here; only the tab's
    // model is shown.
    for (const Ref<Pet>& pet : _inGamePetList) pet->Object().SetActive(false);
    const int chosen = DataManager::Instance().PetIndex;
    if (!_petList.HasIndex(chosen)) return;
    _petList[chosen]->Object().SetActive(true);
    _petList[chosen]->ResetPet();
}

void PetManager::LoadData() {
    // Only the first call loads; later ones return at once.
    if (std::exchange(_dataLoaded, true)) return;
    DataManager::Instance().LoadData();
}

void PetManager::UpdateBuffData() {
    const DataManager& data = DataManager::Instance();
    buffValues = {};
    for (const EquippedItemData& worn : equipsOnMerge)
        AddStatsOf(PetItemEconomy::Instance().GetItem(worn.fragmentType), worn.level, false, buffValues);
    Show(statTexts, buffValues);

    const int pet = data.PetIndex;
    const int bought = data.PetsMaxUpgradeIndexes.HasIndex(pet) ? data.PetsMaxUpgradeIndexes[pet] : 0;
    // Zeroed first, so a pet or evolution without listed stats does not keep the previous pet's
    // values.
    petBaseValues = {};
    if (PetBaseStats.HasIndex(pet) && PetBaseStats[pet].StatsByEvolve.HasIndex(bought)) {
        const ::PetBaseStats& base = PetBaseStats[pet].StatsByEvolve[bought];
        // The order must match PetStatType, because the getters index this table by the enum's
        // value.
        petBaseValues = {base.Damage, base.FireRate, base.Range, base.Income};
    }
    Show(baseStatTexts, petBaseValues);
    CollectPassiveStats();
}

void PetManager::CollectPassiveStats() {
    passiveValues = {};
    const PetItemEconomy& items = PetItemEconomy::Instance();
    for (const Ref<FragmentSlider>& card : items.FragmentSliders) {
        // Refreshes the card's open flag, which the next line relies on.
        card->LoadOpenStatus();
        if (card->hasOpen) AddStatsOf(items.GetItem(card->fragmentType), card->currentLevel, true, passiveValues);
    }
    Show(passiveStatTexts, passiveValues);
}

void PetManager::AddEquipped(const FragmentSlider& card) {
    // Each category holds one item, so a second one replaces the first in place instead of adding
    // its bonuses on top.
    EquippedItemData* same =
        equipsOnMerge.Find([&](const EquippedItemData& worn) { return worn.ItemCategory == card.category; });
    if (same) {
        same->Change(card.category, card.fragmentType, card.currentLevel);
    } else {
        equipsOnMerge.push_back({card.category, card.fragmentType, card.currentLevel});
    }
    UpdateBuffData();
}

void PetManager::RemoveEquipped(const FragmentSlider& card) {
    // Matches by category alone, so whatever is worn in that place comes off, even if it is not
    // this card's item.
    const auto same = std::ranges::find(equipsOnMerge, card.category, &EquippedItemData::ItemCategory);
    if (same == equipsOnMerge.end()) return;
    equipsOnMerge.erase(same);
    UpdateBuffData();
}

void PetManager::EquipPhysicalItems() {
    for (const EquippedItemData& worn : equipsOnMerge)
        EventManager::OnItemPlaced.Raise(worn.ItemCategory, worn.fragmentType);
}

void PetManager::UnequipAll() {
    using enum PetItemCategory;
    for (const PetItemCategory slot : {Accesory, Head, Skin, Weapon}) EventManager::OnItemPlaced.Raise(slot, "");
}

// Sums the tables as last built, so UpdateBuffData must run after a change for it to show. Unlike
// GetTotalBuffValue, it includes the passive stats of opened cards.
float PetManager::GetTotalBuffValuePerformant(PetStatType stat) const {
    const auto i = size_t(stat);
    return buffValues.at(i) + petBaseValues.at(i) + passiveValues.at(i);
}

float PetManager::GetTotalBuffValue(PetStatType stat) const {
    const auto i = size_t(stat);
    return buffValues.at(i) + petBaseValues.at(i);
}

void PetManager::OnEnable() {
    ActivateCurrentSlot();
    EventManager::OnPetEvolve.Join(this, &PetManager::UpdatePetStats);
}

void PetManager::OnDisable() {
    // Undoes the Join in OnEnable, so a disabled manager is not called and enabling it again does
    // not subscribe it twice.
    EventManager::OnPetEvolve.Leave(this);
}
