/*
 * Spends spare gems on card summons, then evolves the cards on show that can, all by tapping named
 * controls. Whether the trip is worth making is settled from the card manager before the first
 * tap. Gems and card properties are compared across the visit to tell the caller if it changed
 * anything.
 */
#include "playtest/CardKeeper.h"

#include "engine/ui/Inspection.h"
#include "game/core/data/DataManager.h"
#include "game/merge/cards/Card.h"
#include "game/merge/cards/CardManager.h"
#include "playtest/PetKeeper.h"

using namespace engine;

namespace playtest {
namespace {

/// Ten cards come out a tenth of a second apart, after a quarter.
constexpr float SummonRevealSeconds = 1.5f;

/// The pet comes first: only the gems beyond its next evolution go on cards.
int Summons(const CardManager& cards) {
    // Goes negative while the evolution is still being saved for. With 500 gems, an evolution at
    // 450 and one summon at 100, the spare 50 buys nothing.
    const int spare = DataManager::Instance().Diamonds - NextEvolutionPrice();
    return spare >= cards.Summon10DiamondPrice ? 10 : spare >= cards.Summon1DiamondPrice ? 1 : 0;
}

int Evolvable(const CardManager& cards) {
    return int(std::ranges::count_if(
        cards.CardList, [](const Ref<Card>& view) { return view->Object().IsActive() && view->CanEvolve(); }));
}

}  // namespace

bool TendCards(Driver& driver) {
    if (!CardManager::Instance) return false;
    const CardManager& cards = *CardManager::Instance;
    const int summons = Summons(cards);
    if (summons == 0 && Evolvable(cards) == 0) return false;
    if (!driver.TapIfReachable("GatesTab") || !driver.TapIfReachable("ShowCards")) return false;

    const auto before = std::pair(DataManager::Instance().Diamonds, DataManager::Instance().CardProperties);
    if (summons > 0 && driver.TapIfReachable(summons == 10 ? "Summon10" : "Summon1", SummonRevealSeconds))
        driver.TapIfReachable("Collect");
    for (int view = 0; view < cards.CardList.Count(); ++view) {
        const Card& card = *cards.CardList[view];
        // Asked afresh, since the summons above may have made more cards ready.
        if (!card.Object().IsActive() || !card.CanEvolve()) continue;
        if (!driver.TapIfReachable(card.Object().Name())) continue;
        // One card may climb several steps; an unreachable button also ends the loop.
        while (card.CanEvolve() && driver.TapIfReachable("EvolveCard")) {
        }
        driver.TapIfReachable("Close");
    }
    driver.TapIfReachable("ShowGates");
    driver.TapIfReachable("HomeTab");
    return std::pair(DataManager::Instance().Diamonds, DataManager::Instance().CardProperties) != before;
}

}  // namespace playtest
