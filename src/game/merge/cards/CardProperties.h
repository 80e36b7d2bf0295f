#pragma once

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

/// The saved record of one owned card.
struct CardProperties {
    ::CardTierType CardTierType = ::CardTierType::Common;
    ::CardEffectType CardEffectType = ::CardEffectType::Damage;
    std::string CardID;
    int CardCount = 0;
    int CardLevel = 0;

    void Fields(engine::Archive& archive) {
        archive("CardTierType", CardTierType)("CardEffectType", CardEffectType)("CardID", CardID);
        archive("CardCount", CardCount)("CardLevel", CardLevel);
    }
    bool operator==(const CardProperties&) const = default;
};
