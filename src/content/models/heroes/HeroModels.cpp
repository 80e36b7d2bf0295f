/*
 * Assembles a dressed hand and looks up roster heroes, each built once on first request by its own
 * instance of Kept and then shared by reference.
 */
#include "content/models/heroes/HeroModels.h"

namespace models {
namespace {

template <HeroModel (*Build)()>
const HeroModel& Kept() {
    static const HeroModel model = Build();
    return model;
}

}  // namespace

kit::Shape HeroModel::Dressed(int armourStep, int weaponStep) const {
    // Weapons get their bone here, so their builders need not set it. Steps beyond 3 throw through
    // at().
    kit::Shape dressed = hand + weapon.at(weaponStep).Bone(bone::Wrist);
    for (int i = 0; i < armourStep; ++i) dressed += armour.at(i);
    return Posed(dressed, rest);
}

const HeroModel& Hero(SuperHeroType hero) {
    // Entries must stand in the order RosterIndex counts; the assert checks only their number.
    static constexpr std::array Roster{Kept<Weblin>,  Kept<Gauntor>, Kept<Ferrox>, Kept<Rakken>,  Kept<Volter>,
                                       Kept<Brunt>,   Kept<Merculo>, Kept<Duskar>, Kept<Aegisor>, Kept<Tidor>,
                                       Kept<Mystaro>, Kept<Glace>,   Kept<Rokuren>};
    static_assert(Roster.size() == RosterSize);
    return Roster.at(RosterIndex(hero))();
}

}  // namespace models
