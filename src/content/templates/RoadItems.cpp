/*
 * Resolves an item name from the level table to a `LevelItem` filled with prefabs. `Listings`
 * pairs each name with pointers to builder functions, so the table itself builds nothing.
 * `RoadItem` searches it from the top and calls the builders of the entry it finds.
 */
#include "content/templates/RoadItems.h"

#include "content/templates/fever/Fuel.h"
#include "content/templates/fever/SetPieces.h"
#include "content/templates/obstacles/Obstacles.h"
#include "content/templates/targets/Finish.h"
#include "content/templates/targets/Gaps.h"
#include "content/templates/targets/Gates.h"
#include "content/templates/targets/Humans.h"

using namespace engine;

namespace templates {
namespace {

struct Listing {
    std::string_view name;
    // A builder takes no arguments and returns its template by reference; one that needs a
    // parameter must be wrapped in a function that supplies it.
    std::vector<SceneObject& (*)()> looks;  ///< Each copy on the road draws one.
};

// Names match exactly, case included, and the first match wins, so a repeated name would leave the
// later entry unreached.
const Listing Listings[] = {
    // clang-format off
    {"StatGate", {StatGate}},
    {"CoinGate", {CoinGate}},
    {"GiftGate", {GiftGate}},
    {"PierceGate", {PierceGate}},
    {"SplitGate", {SplitGate}},
    {"AddHandGate", {AddHandGate}},
    {"HeroGate", {HeroGate}},
    {"ElementGate", {ElementGate}},
    {"RewardedGate", {RewardedGate}},
    {"Crowd", {RoadCrowd}},
    {"Gap", {Gap}},
    {"WideGap", {WideGap}},
    {"BagThief", {BagThief}},
    {"MotorcycleThief", {MotorcycleThief}},
    {"FuelBlock", {FuelBlock}},
    {"ChargeBlock", {ChargeBlock}},
    {"FeverPiece", {FeverPiece}},
    {"FireOrIce", {FireOrIce}},
    {"FireIceOrLightning", {FireIceOrLightning}},
    {"ShooterThief", {ShooterThief}},
    {"TimberBridge", {TimberBridge}},
    {"StoneBridge", {StoneBridge}},
    {"ThiefTruck", {ThiefTruck}},
    {"ArmouredTruck", {ArmouredTruck}},
    {"TntKeg", {TntKeg}},
    {"SpeedStrip", {SpeedStrip}},
    {"CrystalCluster", {CrystalCluster}},
    {"TripleLens", {TripleLens}},
    {"FiveFoldLens", {FiveFoldLens}},
    {"Shield", {Shield}},
    {"SlidingShield", {SlidingShield}},
    {"Finish", {Finish}},
    // clang-format on
};

}  // namespace

LevelItemPtr RoadItem(std::string_view name) {
    const auto listing = std::ranges::find(Listings, name, &Listing::name);
    if (listing == std::end(Listings)) return nullptr;
    // Made anew on each call, so two requests for one name get separate items, each with its own
    // prefab list in the order of `looks`.
    const auto item = std::make_shared<LevelItem>();
    for (const auto look : listing->looks) item->prefabs.push_back(look());
    return item;
}

}  // namespace templates
