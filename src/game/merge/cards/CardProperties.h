#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/Archive.h"

enum class CardTierType { Common, Rare, Epic, Legendary };

enum class CardEffectType {
    Damage,
    Range,
    FireRate,
    CritChance,
    CritDamage,
    Slot,
    Income,
    PriceDiscount,
    DiamonDropChance,
    DiamondDropCount,
    TimeShortener,
};

inline constexpr int CardTierCount = 4;
inline constexpr int CardEffectCount = 11;

/// The names that cards show and their ids are made of.
std::string_view NameOf(CardTierType tier);
std::string_view NameOf(CardEffectType effect);
std::optional<CardTierType> TierNamed(std::string_view name);
std::optional<CardEffectType> EffectNamed(std::string_view name);
/// What the player reads for an effect, such as "Fire Rate".
std::string_view WordsFor(CardEffectType effect);
/// Whether an effect's value is a percentage.
bool IsPercent(CardEffectType effect);
/// Such as "EpicFireRate": the tier's name, then the effect's, with nothing between.
std::string CardIdOf(CardTierType tier, CardEffectType effect);

/// The saved record of one owned card.
struct CardProperties {
    ::CardTierType CardTierType = ::CardTierType::Common;
    ::CardEffectType CardEffectType = ::CardEffectType::Damage;
    std::string CardID;
    int CardCount = 0;  ///< Copies held and not yet spent on evolving.
    int CardLevel = 0;  ///< 1 when first collected, and one more for each evolution.

    /// A new card of that kind, as a summon draws it.
    static CardProperties Drawn(::CardTierType tier, ::CardEffectType effect) {
        return {tier, effect, CardIdOf(tier, effect), 1, 1};
    }
    CardProperties Clone() const { return *this; }

    void Fields(engine::Archive& archive) {
        archive("CardTierType", CardTierType)("CardEffectType", CardEffectType)("CardID", CardID);
        archive("CardCount", CardCount)("CardLevel", CardLevel);
    }
    bool operator==(const CardProperties&) const = default;
};
