#include "game/runner/GateEnumType.h"

#include "game/core/NameTable.h"

namespace {

using enum GateEnumType;
constexpr Named<GateEnumType> GateNames[] = {
    {Penetration, "Penetration"},
    {Split, "Split"},
    {Coin, "Coin"},
    {GiftBox, "GiftBox"},
    {RandomDefault, "RandomDefault"},
    {Damage, "Damage"},
    {FireRate, "FireRate"},
    {Range, "Range"},
    {RandomElement, "RandomElement"},
    {Fire, "Fire"},
    {Ice, "Ice"},
    {Lightning, "Lightning"},
    {AddWeapon, "AddWeapon"},
    {RandomSuperHero, "RandomSuperHero"},
    {Weblin, "Weblin"},
    {Gauntor, "Gauntor"},
    {Ferrox, "Ferrox"},
    {Rakken, "Rakken"},
    {Volter, "Volter"},
    {Brunt, "Brunt"},
    {Merculo, "Merculo"},
    {Duskar, "Duskar"},
    {Aegisor, "Aegisor"},
    {Tidor, "Tidor"},
    {Mystaro, "Mystaro"},
    {BruntGoodView, "BruntGoodView"},
    {BruntBadView, "BruntBadView"},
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

std::optional<GateEnumType> GateOf(SuperHeroType hero) {
    return GateNamed(NameOf(hero));
}
