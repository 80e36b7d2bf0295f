#pragma once

#include <optional>
#include <string_view>

#include "game/runner/SuperHeroType.h"

/// The kind of a road gate, and of the change it makes to the row. Hero gates share their hero's name and number.
enum class GateEnumType : int {
    Penetration = -14,
    Split = -13,
    Coin = -12,
    GiftBox = -11,
    RandomDefault = -10,  ///< Becomes Damage, FireRate or Range.
    Damage = -9,
    FireRate = -8,
    Range = -7,
    RandomElement = -6,  ///< Becomes Fire, Ice or Lightning.
    Fire = -5,
    Ice = -4,
    Lightning = -3,
    AddWeapon = -2,
    RandomSuperHero = -1,
    Weblin = 0,
    Gauntor = 1,
    Ferrox = 2,
    Rakken = 3,
    Volter = 4,
    Brunt = 5,
    Merculo = 6,
    Duskar = 7,
    Aegisor = 8,
    Tidor = 9,
    Mystaro = 10,
    BruntGoodView = 1100,
    BruntBadView = 1200,
};

/// The direction of a marketing gate's change.
enum class BuffType : int { Increase = 0, Decrase = 1 };
enum class ElementGateType : int { Fire = 0, Ice = 1, Lightning = 2, Random = 3 };
enum class DefaultGateType : int { Range = 0, Ice = 1, Lightning = 2, Random = 3 };

constexpr bool IsBuffGate(GateEnumType kind) {
    return kind == GateEnumType::Penetration || kind == GateEnumType::Split;
}
constexpr bool IsStatGate(GateEnumType kind) {
    return kind >= GateEnumType::RandomDefault && kind <= GateEnumType::Range;
}
constexpr bool IsElementGate(GateEnumType kind) {
    return kind >= GateEnumType::RandomElement && kind <= GateEnumType::Lightning;
}

/// Damage, FireRate or Range for 0, 1 or 2.
constexpr GateEnumType StatGateAt(int index) {
    return GateEnumType(int(GateEnumType::Damage) + index);
}
/// 0 for Fire, 1 for Ice, 2 for Lightning; the element mode is one more.
constexpr int ElementIndex(GateEnumType kind) {
    return int(kind) - int(GateEnumType::Fire);
}

/// The member's name, which the player reads on gates; empty for a number that is no member.
std::string_view NameOf(GateEnumType kind);
std::optional<GateEnumType> GateNamed(std::string_view name);

/// The hero that a gate of this kind turns the row into, if any.
std::optional<SuperHeroType> HeroOf(GateEnumType kind);
/// The gate that leads to this hero, if there is one.
std::optional<GateEnumType> GateOf(SuperHeroType hero);
