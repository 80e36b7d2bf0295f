/*
 * Runs a repeating offer of a timed bonus chest on a free cell of the merge board. SpawnRvChest
 * waits, picks a cell, shows the chest with a draining button, and after ten seconds hands over to
 * FreeRvChest, which clears up and starts the next cycle. GetRvChest makes the chest a permanent
 * part of its cell and saves it. The pair _rvSlot and _rvChest is the shared state that says
 * whether an offer is standing.
 */
#include "engine/storage/Stores.h"
#include "engine/ui/Image.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/GameManager.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"

using namespace engine;

namespace {

constexpr float PauseSeconds = 5;
constexpr float OfferSeconds = 10;
/// Offers start once a pair of this level has been merged.
constexpr int FirstOfferLevel = 3;

int BestMerge() {
    return Prefs::GetInt(PreferenceKeys::HighestCrystalIndex);
}

}  // namespace

bool MergeManager::RvOnSlot() const {
    return _rvSlot && _rvChest && _rvChest->Object().IsActiveSelf();
}

bool MergeManager::IsOfferedOn(const GridPart& cell) const {
    return RvOnSlot() && _rvSlot->ID == cell.ID;
}

bool MergeManager::IsOnShow() const {
    return Object().IsActive() && GameManager::Instance().IsGameInLoadout();
}

Ref<GridPart> MergeManager::_emptyRandomGrid() const {
    Cells free;
    for (const Ref<GridPart>& cell : _gridsThatCanBeCombined) {
        if (IsFree(*cell)) free.push_back(cell);
    }
    return free.empty() ? nullptr : Random::Pick(free);
}

void MergeManager::RestartOffers() {
    _offerCycle.Stop();
    _offerCycle = Run(SpawnRvChest(PauseSeconds));
}

Sequence MergeManager::SpawnRvChest(float delay) {
    if (RvOnSlot() || BestMerge() < FirstOfferLevel) co_return;
    do {
        co_await Seconds(delay);
        if (!IsOnShow()) co_return;
        _rvSlot = _emptyRandomGrid();
    } while (!_rvSlot);

    // The upper bound is exclusive, so a best merge of 5 offers level 4, 5 or 6.
    _rvChest = GetChest(Random::Range(BestMerge() - 1, BestMerge() + 2));
    _rvChest->SetGridPosition(_rvSlot);
    _crystalRvButton->SetPosition(_rvChest->Position() + axis::Back).SetActive(true);
    _crystalRvButtonFill->fill = 1;
    _rvChestTween = tween::Fill(*_crystalRvButtonFill, 0, OfferSeconds).Eased(Ease::Linear);

    co_await Seconds(OfferSeconds);
    FreeRvChest();
}

void MergeManager::FreeRvChest() {
    _rvSlot = nullptr;
    SetActive(_crystalRvButton, false);
    _rvChestTween.Kill();
    // After GetRvChest has taken the chest this is null, so the running wait ends here without
    // pooling a crystal that now belongs to a cell.
    if (const Ref<Chest> offered = std::exchange(_rvChest, nullptr)) offered->SendPool();
    _offerCycle.Stop();
    if (IsActiveAndEnabled() && IsOnShow()) RestartOffers();
}

void MergeManager::GetRvChest() {
    if (!RvOnSlot()) return;
    _rvSlot->SetChest(std::exchange(_rvChest, nullptr));
    DataManager::Instance().SaveGridPart(*std::exchange(_rvSlot, nullptr));
    _crystalRvButton->SetActive(false);
}
