/*
 * Translates gate kinds to names and back through one table, and uses those names to cross between
 * gates and heroes. A hero conversion is two lookups, one in each enum's names, so it works only
 * while both spell the hero alike.
 */
#include "game/runner/GateEnumType.h"

#include "game/core/NameTable.h"

namespace {

// Rows are matched by value, not position, as the numbers start at -14 and jump from 10 to 1100. A
// new kind needs a row here, or it has no name and no hero.
constexpr Named<GateEnumType> GateNames[] = {
    {GateEnumType::Penetration, "Penetration"},
    {GateEnumType::Split, "Split"},
    {GateEnumType::Coin, "Coin"},
    {GateEnumType::GiftBox, "GiftBox"},
    {GateEnumType::RandomDefault, "RandomDefault"},
    {GateEnumType::Damage, "Damage"},
    {GateEnumType::FireRate, "FireRate"},
    {GateEnumType::Range, "Range"},
    {GateEnumType::RandomElement, "RandomElement"},
    {GateEnumType::Fire, "Fire"},
    {GateEnumType::Ice, "Ice"},
    {GateEnumType::Lightning, "Lightning"},
    {GateEnumType::AddWeapon, "AddWeapon"},
    {GateEnumType::RandomSuperHero, "RandomSuperHero"},
    {GateEnumType::Weblin, "Weblin"},
    {GateEnumType::Gauntor, "Gauntor"},
    {GateEnumType::Ferrox, "Ferrox"},
    {GateEnumType::Rakken, "Rakken"},
    {GateEnumType::Volter, "Volter"},
    {GateEnumType::Brunt, "Brunt"},
    {GateEnumType::Merculo, "Merculo"},
    {GateEnumType::Duskar, "Duskar"},
    {GateEnumType::Aegisor, "Aegisor"},
    {GateEnumType::Tidor, "Tidor"},
    {GateEnumType::Mystaro, "Mystaro"},
    {GateEnumType::BruntGoodView, "BruntGoodView"},
    {GateEnumType::BruntBadView, "BruntBadView"},
};

}  // namespace

std::string_view NameOf(GateEnumType kind) {
    return FindName(GateNames, kind);
}

std::optional<GateEnumType> GateNamed(std::string_view name) {
    return FindValue(GateNames, name);
}

// By name, not by number: RandomSuperHero and the hero Null are both -1 and have nothing to do with each other.
std::optional<SuperHeroType> HeroOf(GateEnumType kind) {
    return HeroNamed(NameOf(kind));
}

// Brunt leads to the plain Brunt gate; BruntGoodView and BruntBadView have names of their own and
// are not reached from him.
std::optional<GateEnumType> GateOf(SuperHeroType hero) {
    return GateNamed(NameOf(hero));
}
