#include "playtest/CardKeeper.h"

#include "engine/ui/Inspection.h"
#include "game/core/data/DataManager.h"
#include "game/merge/cards/Card.h"
#include "game/merge/cards/CardManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSwitchPanel.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float CardGestureSeconds = 0.4f;
/// Ten cards come out a tenth of a second apart, after a quarter.
constexpr float SummonRevealSeconds = 1.5f;

bool TapWhenReachable(Driver& driver, const std::string& name, float then = CardGestureSeconds) {
    const TapTarget target = FindTapTarget(name);
    if (target.state != TapTarget::State::Reachable) return false;
    driver.Tap(target.screenPoint);
    driver.Wait(then);
    return true;
}

/// What the newest open pet's next evolution costs, or the first pet's while none is open: the pet comes first.
int GemsForThePet() {
    if (!PetSwitchPanel::instance) return 0;
    const PetSwitchPanel& panel = *PetSwitchPanel::instance;
    const List<int>& bought = DataManager::Instance().PetsMaxUpgradeIndexes;
    int pet = 0;
    for (int each = 0; each < panel.PetSockets.Count(); ++each)
        if (PetManager::IsUnlocked(each)) pet = each;
    const int next = (bought.HasIndex(pet) ? bought[pet] : 0) + 1;
    return panel.PetUpgradePrices.HasIndex(next) ? panel.PetUpgradePrices[next] : 0;
}

int Summons(const CardManager& cards) {
    const int spare = DataManager::Instance().Diamonds - GemsForThePet();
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
