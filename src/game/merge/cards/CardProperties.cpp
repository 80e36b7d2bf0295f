/*
 * Converts card tiers and effects to text and back by searching constant tables. One table for
 * each enum serves both directions, so a name written by `NameOf` is the same one that `TierNamed`
 * or `EffectNamed` looks for. Card ids are joined from those names, while the wording for the
 * player has its own table and can change without touching an id.
 */
#include "game/merge/cards/CardProperties.h"

#include "game/core/NameTable.h"

namespace {

constexpr Named<CardTierType> TierNames[] = {
    {CardTierType::Common, "Common"},
    {CardTierType::Rare, "Rare"},
    {CardTierType::Epic, "Epic"},
    {CardTierType::Legendary, "Legendary"},
};
// `CardTierCount` is kept by hand next to the enum, so a new tier needs its enumerator, a higher
// count and a row here together.
static_assert(std::size(TierNames) == CardTierCount);

// These spellings go into `CardID`, which is saved. Respelling one, even "DiamonDropChance", would
// give newly drawn cards another id than the saved ones of the same kind.
constexpr Named<CardEffectType> EffectNames[] = {
    {CardEffectType::Damage, "Damage"},
    {CardEffectType::Range, "Range"},
    {CardEffectType::FireRate, "FireRate"},
    {CardEffectType::CritChance, "CritChance"},
    {CardEffectType::CritDamage, "CritDamage"},
    {CardEffectType::Slot, "Slot"},
    {CardEffectType::Income, "Income"},
    {CardEffectType::PriceDiscount, "PriceDiscount"},
    {CardEffectType::DiamonDropChance, "DiamonDropChance"},
    {CardEffectType::DiamondDropCount, "DiamondDropCount"},
    {CardEffectType::TimeShortener, "TimeShortener"},
};
static_assert(std::size(EffectNames) == CardEffectCount);

/// The words of the totals panel, which the cards show too: the effects' own names are run together.
constexpr Named<CardEffectType> EffectWords[] = {
    {CardEffectType::Damage, "Damage"},
    {CardEffectType::Range, "Range"},
    {CardEffectType::FireRate, "Fire Rate"},
    {CardEffectType::CritChance, "Critical Chance"},
    {CardEffectType::CritDamage, "Critical Damage"},
    {CardEffectType::Slot, "Extra Hero Slot"},
    {CardEffectType::Income, "Income"},
    {CardEffectType::PriceDiscount, "Price Discount"},
    {CardEffectType::DiamonDropChance, "Diamond Drop Chance"},
    {CardEffectType::DiamondDropCount, "Diamond Drop Count"},
    {CardEffectType::TimeShortener, "Time Shortener"},
};

}  // namespace

std::string_view WordsFor(CardEffectType effect) {
    return FindName(EffectWords, effect);
}

// `CritDamage` is not among them, though `CritChance` is.
bool IsPercent(CardEffectType effect) {
    using enum CardEffectType;
    return effect == CritChance || effect == PriceDiscount || effect == TimeShortener || effect == DiamonDropChance;
}

std::string_view NameOf(CardTierType tier) {
    return FindName(TierNames, tier);
}

std::string_view NameOf(CardEffectType effect) {
    return FindName(EffectNames, effect);
}

std::optional<CardTierType> TierNamed(std::string_view name) {
    return FindValue(TierNames, name);
}

std::optional<CardEffectType> EffectNamed(std::string_view name) {
    return FindValue(EffectNames, name);
}

// `NameOf` gives views, so the tier's name is copied into a string before the effect's is
// appended: Rare and Income give "RareIncome".
std::string CardIdOf(CardTierType tier, CardEffectType effect) {
    return std::string(NameOf(tier)).append(NameOf(effect));
}
