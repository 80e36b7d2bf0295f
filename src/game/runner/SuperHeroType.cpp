/*
 * Translates heroes to names and back through one table, so that the two directions cannot
 * disagree.
 */
#include "game/runner/SuperHeroType.h"

#include "game/core/NameTable.h"

namespace {

// Each hero needs a row here, and renaming one changes the keys built from it. The two marketing
// views have names of their own, although RosterIndex maps 1100 and 1200 to the entries of Glace
// and Rokuren.
constexpr Named<SuperHeroType> HeroNames[] = {
    {SuperHeroType::Null, "Null"},
    {SuperHeroType::Weblin, "Weblin"},
    {SuperHeroType::Gauntor, "Gauntor"},
    {SuperHeroType::Ferrox, "Ferrox"},
    {SuperHeroType::Rakken, "Rakken"},
    {SuperHeroType::Volter, "Volter"},
    {SuperHeroType::Brunt, "Brunt"},
    {SuperHeroType::Merculo, "Merculo"},
    {SuperHeroType::Duskar, "Duskar"},
    {SuperHeroType::Aegisor, "Aegisor"},
    {SuperHeroType::Tidor, "Tidor"},
    {SuperHeroType::Mystaro, "Mystaro"},
    {SuperHeroType::Glace, "Glace"},
    {SuperHeroType::Rokuren, "Rokuren"},
    {SuperHeroType::BruntGoodView, "BruntGoodView"},
    {SuperHeroType::BruntBadView, "BruntBadView"},
};

}  // namespace

std::string_view NameOf(SuperHeroType hero) {
    return FindName(HeroNames, hero);
}

std::optional<SuperHeroType> HeroNamed(std::string_view name) {
    return FindValue(HeroNames, name);
}
