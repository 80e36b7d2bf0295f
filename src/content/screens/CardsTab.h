#pragma once

#include "engine/render/surfaces/Sprite.h"
#include "engine/storage/Archive.h"
#include "game/merge/cards/Card.h"

class CardManager;
class DiamondManager;

namespace engine {
class SceneObject;
}

// The cards beside the gates: the collection, the summon, a card's detail and the totals. What is shared with the
// gallery's page of cards.
namespace screens {

/// What a designer tunes of the cards: `assets/tables/cards.json`. Checked as it is read.
struct CardTable {
    /// A tier, in tier order, and the cards that it has.
    struct Tier {
        std::string tier;
        engine::Color color;
        float weight = 0;     ///< Of a summon's draw.
        int evolveCount = 0;  ///< The copies that one evolution of its cards takes.
        engine::List<std::string> effects;

        void Fields(engine::Archive& archive);
    };

    /// What a card of an effect is worth at level 0 and at the top level.
    struct Range {
        std::string effect;
        float min = 0, max = 0;

        void Fields(engine::Archive& archive);
    };

    /// In gems.
    struct Prices {
        int one = 0, ten = 0;

        void Fields(engine::Archive& archive);
    };

    int maxCardLevel = 0;
    Prices summonPrices;
    engine::List<Tier> tiers;
    engine::List<Range> ranges;

    /// How many tiers have a card of that effect.
    int CardsOf(CardEffectType effect) const;
    const Range* RangeOf(CardEffectType effect) const;
    void Fields(engine::Archive& archive);
};

/// `assets/tables/cards.json`, onto the manager and onto the gems' ranges.
void ApplyCardTable(CardManager& cards, DiamondManager& gems);

/// What one card of that effect raises, drawn in the kit's hand.
engine::Sprite CardEffectSprite(CardEffectType effect);

inline constexpr engine::Vec2 CardSize{118, 196};

/// A card's face, `CardSize` large at `scale` 1. A collection's card opens its detail when tapped.
Card& AddCardView(engine::SceneObject& parent, std::string name, Card::Role role, float scale = 1);

}  // namespace screens
