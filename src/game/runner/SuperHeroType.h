#pragma once

#include <optional>
#include <string_view>

/// The hero of a hand, a bullet, a hit reaction, a gate or a pet. The numbers are stored and index the roster.
enum class SuperHeroType : int {
    Null = -1,  ///< No particular hero; asked of the roster, the current one.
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
    Glace = 11,  ///< Glace and Rokuren have a hand, but no bullet, hit reaction or gate.
    Rokuren = 12,
    BruntGoodView = 1100,  ///< The two marketing views borrow roster entries 11 and 12.
    BruntBadView = 1200,
};

/// Weblin to Mystaro, unlocked in that order.
inline constexpr int UnlockableHeroCount = 11;
inline constexpr int RosterSize = 13;

constexpr int RosterIndex(SuperHeroType hero) {
    return int(hero) >= 1000 ? int(hero) / 100 : int(hero);
}

/// The member's name, which stored keys are built from; empty for a number that is no member.
std::string_view NameOf(SuperHeroType hero);
std::optional<SuperHeroType> HeroNamed(std::string_view name);
