#include "content/templates/RoadItems.h"

using namespace engine;

namespace templates {
namespace {

struct Listing {
    std::string_view name;
    std::vector<SceneObject& (*)()> looks;  ///< Each copy on the road draws one.
};

/// An item that takes its room on the road and shows nothing.
SceneObject& Clearing() {
    return Template("Clearing", [](SceneObject&) {});
}

const Listing Listings[] = {
    // clang-format off
    {"StatGate", {Clearing}},
    {"CoinGate", {Clearing}},
    {"GiftGate", {Clearing}},
    {"PierceGate", {Clearing}},
    {"SplitGate", {Clearing}},
    {"AddHandGate", {Clearing}},
    {"HeroGate", {Clearing}},
    {"ElementGate", {Clearing}},
    {"RewardedGate", {Clearing}},
    {"Crowd", {Clearing}},
    {"Gap", {Clearing}},
    {"Finish", {Clearing}},
    // clang-format on
};

}  // namespace

LevelItemPtr RoadItem(std::string_view name) {
    const auto listing = std::ranges::find(Listings, name, &Listing::name);
    if (listing == std::end(Listings)) return nullptr;
    const auto item = std::make_shared<LevelItem>();
    for (const auto look : listing->looks) item->prefabs.push_back(look());
    return item;
}

}  // namespace templates
