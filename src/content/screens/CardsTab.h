#pragma once

#include "engine/render/surfaces/Sprite.h"
#include "game/merge/cards/Card.h"

class CardManager;
class DiamondManager;

namespace engine {
class SceneObject;
}

// The cards beside the gates: the collection, the summon, a card's detail and the totals. What is shared with the
// gallery's page of cards.
namespace screens {

/// `assets/tables/cards.json`, onto the manager and onto the gems' ranges.
void ApplyCardTable(CardManager& cards, DiamondManager& gems);

/// What one card of that effect raises, drawn in the kit's hand.
engine::Sprite CardEffectSprite(CardEffectType effect);

inline constexpr engine::Vec2 CardSize{118, 196};

/// A card's face, `CardSize` large at `scale` 1. A collection's card opens its detail when tapped.
Card& AddCardView(engine::SceneObject& parent, std::string name, Card::Role role, float scale = 1);

}  // namespace screens
