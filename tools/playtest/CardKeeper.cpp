#include "playtest/CardKeeper.h"

#include "engine/ui/Inspection.h"
#include "game/core/data/DataManager.h"
#include "game/merge/cards/Card.h"
#include "game/merge/cards/CardManager.h"
#include "playtest/PetKeeper.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float CardGestureSeconds = 0.4f;
/// Ten cards come out a tenth of a second apart, after a quarter.
constexpr float SummonRevealSeconds = 1.5f;

bool TapWhenReachable(Driver& driver, const std::string& name, float then = CardGestureSeconds) {
    return driver.TapIfReachable(name, then);
}

/// The pet comes first: only the gems beyond its next evolution go on cards.
int Summons(const CardManager& cards) {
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
    if (!TapWhenReachable(driver, "GatesTab") || !TapWhenReachable(driver, "ShowCards")) return false;

    const auto before = std::pair(DataManager::Instance().Diamonds, DataManager::Instance().CardProperties);
    if (summons > 0 && TapWhenReachable(driver, summons == 10 ? "Summon10" : "Summon1", SummonRevealSeconds))
        TapWhenReachable(driver, "Collect");
    for (int view = 0; view < cards.CardList.Count(); ++view) {
        const Card& card = *cards.CardList[view];
        if (!card.Object().IsActive() || !card.CanEvolve()) continue;
        if (!TapWhenReachable(driver, card.Object().Name())) continue;
        while (card.CanEvolve() && TapWhenReachable(driver, "EvolveCard")) {
        }
        TapWhenReachable(driver, "Close");
    }
    TapWhenReachable(driver, "ShowGates");
    TapWhenReachable(driver, "HomeTab");
    return std::pair(DataManager::Instance().Diamonds, DataManager::Instance().CardProperties) != before;
}

}  // namespace playtest
