#include "game/runner/SuperHeroType.h"

#include "game/core/NameTable.h"

namespace {

using enum SuperHeroType;
constexpr Named<SuperHeroType> HeroNames[] = {
    {Null, "Null"},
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
    {Glace, "Glace"},
    {Rokuren, "Rokuren"},
    {BruntGoodView, "BruntGoodView"},
    {BruntBadView, "BruntBadView"},
};

}  // namespace

std::string_view NameOf(SuperHeroType hero) {
    return FindName(HeroNames, hero);
}

std::optional<SuperHeroType> HeroNamed(std::string_view name) {
    return FindValue(HeroNames, name);
}
