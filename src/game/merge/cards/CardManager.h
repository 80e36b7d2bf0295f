#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"
#include "game/merge/cards/CardProperties.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class Card;
class LoadoutState;

/// How the cards of one tier look.
struct CardTierSpec {
    std::string CardTier;  ///< For whoever reads the table.
    ::CardTierType CardTierType = ::CardTierType::Common;
    engine::Color CardTierColor;
};

/// The icon of one effect.
struct CardEffectSpec {
    std::string CardEffect;  ///< For whoever reads the table.
    ::CardEffectType CardEffectType = ::CardEffectType::Damage;
    engine::Sprite CardEffectSprite;
};

/// A card that exists, and what one evolution of it costs.
struct CardRow {
    ::CardTierType CardTierType = ::CardTierType::Common;
    ::CardEffectType CardEffectType = ::CardEffectType::Damage;
    int EvolveCount = 1;  ///< Copies spent for one level.
};

/// The player's cards: the collection on the cards page, summoning them with gems, evolving them, and what they add to
/// the city side. Runner levels never read them. A summon takes its price and puts its cards in the record before they
/// are shown, so that what was paid for is kept even if the game closes during the reveal.
class CardManager : public engine::Component {
public:
    static inline engine::Ref<CardManager> Instance;

    engine::Ref<LoadoutState> loadoutState;  ///< Owns the Gates and Cards buttons.

    engine::Ref<engine::SceneObject> CardInventoryPanel;
    engine::Ref<engine::SceneObject> CardPropertyPanel;  ///< A card's detail.
    engine::Ref<engine::SceneObject> SummonCardPanel;    ///< Shows what a summon drew; only its Collect leads out.
    engine::Ref<engine::SceneObject> TotalBoostsPanel;
    engine::Ref<engine::SceneObject> EmptyCollectionHint;  ///< Says what to do while no card is owned.
    engine::Ref<engine::SceneObject> CardsPurposeLine;     ///< Says what cards are for, once the hint is gone.
    // The totals panel's rows: the boosts, one for each saved card, and one picture and line for each tier.
    engine::List<engine::Ref<engine::Image>> TotalBoostImageBg;
    engine::List<engine::Ref<engine::Text>> TotalBoostPanelBelowText;
    engine::List<engine::Ref<engine::Text>> TotalBoostPanelTexts;

    engine::Ref<Card> CardPropertyPanelCard;
    engine::Ref<engine::Text> CardPropertyTitle;  ///< The detail's title: the card's tier.
    engine::Ref<engine::Text> CardEffectNote;     ///< Under the effect line, what its two figures are.
    engine::Ref<engine::Button> TotalBoostsButton, EvolveButton;
    engine::Ref<engine::Image> EvolveButtonImage;  ///< Faded while the card cannot evolve.

    engine::Ref<engine::SceneObject> SummonCardContentX10, SummonCardContentX1;
    engine::List<engine::Ref<Card>> Summon10List;  ///< As many as a ten-summon draws.
    engine::Ref<Card> Summon1;
    engine::Ref<Card> ActiveCard;              ///< The collection's view whose detail is open.
    engine::List<engine::Ref<Card>> CardList;  ///< View i shows saved card i; one for every row of `Cards`.

    // A summon's tier weights.
    float CommonProbability = 50, RareProbability = 30, EpicProbability = 15, LegendaryProbability = 5;

    engine::List<CardTierSpec> CardTierSpecs;  ///< One for each tier, in tier order.
    engine::List<CardEffectSpec> CardEffectSpecs;
    engine::List<CardRow> Cards;

    // A card's value grows from the first to the second of each pair as its level goes from 0 to `maxCardLevel`.
    // The diamond effects take theirs from `DiamondManager`.
    int maxCardLevel = 10;
    float minFireRate = 0, maxFireRate = 0;  ///< Seconds off the city battle's time between volleys.
    float minRange = 0, maxRange = 0;        ///< Added to the city battle's range factor.
    float minDamage = 0, maxDamage = 0;      ///< Added to the city battle's damage factor.
    float minCritDamage = 0, maxCritDamage = 0;
    float minCritChance = 0, maxCritChance = 0;  ///< In percent.
    float minIncome = 0, maxIncome = 0;          ///< Coins a second for each gold mine.
    float minTimeDiscountPercent = 0, maxTimeDiscountPercent = 0;
    float minPriceDiscountPercent = 0, maxPriceDiscountPercent = 0;

    engine::Ref<engine::Button> Summon1Button, Summon10Button;
    engine::Ref<engine::Image> Summon1Image, Summon10Image;  ///< Faded while their button is off.
    int Summon1DiamondPrice = 0, Summon10DiamondPrice = 0;
    engine::Ref<engine::Text> Summon1PriceText, Summon10PriceText;

    /// The Gates and Cards buttons: shows the collection, or hides it with whatever lies over it.
    void CardPanel(bool show);
    /// Pays for one or ten cards, keeps them, and shows them coming out one by one.
    void SummonCards(bool ten);
    /// The summon panel's Collect: once every card is out, takes the panel away and shows the collection again.
    void DistributeCards();
    void ShowCardPropertyPanel(Card& clicked);
    void HideCardPropertyPanel();
    /// Spends the active card's copies on a level. The evolve button allows it only when they suffice.
    void EvolveCard();
    void ShowTotalBoostsPanel();
    void HideTotalBoostsPanel();
    /// Binds view i of the collection to saved card i, and hides the rest.
    void CheckCards();
    /// Draws a tier by weight, then one of its cards. All defaults when no tier has weight, or the tier no card.
    ::CardProperties GenerateRandomCard() const;

    /// What one card of that effect and level adds.
    float CardValue(CardEffectType effect, int level) const;
    /// The `EvolveCount` of that card, or none when no row of `Cards` has it.
    std::optional<int> EvolveCountOf(CardTierType tier, CardEffectType effect) const;
    const CardTierSpec* TierSpecOf(CardTierType tier) const;
    const CardEffectSpec* EffectSpecOf(CardEffectType effect) const;

    // The totals of the saved cards, worked out afresh at each call.
    float CardsFireRate() const { return Total(CardEffectType::FireRate); }
    float CardsRange() const { return Total(CardEffectType::Range); }
    float CardsDamage() const { return Total(CardEffectType::Damage); }
    /// In percent.
    float CardsCritChance() const { return Total(CardEffectType::CritChance); }
    float CardsCritDamage() const { return Total(CardEffectType::CritDamage); }
    /// Coins a second that each gold mine makes on top of its own.
    float CardsIncome() const { return Total(CardEffectType::Income); }
    /// In percent, off building upgrade times.
    float CardsTimeDiscountPercent() const { return Total(CardEffectType::TimeShortener); }
    /// In percent, off building upgrade prices.
    float CardsPriceDiscountPercent() const { return Total(CardEffectType::PriceDiscount); }
    /// Extra hero stands before a special mission.
    int SlotCount() const;
    int CardsDiamondCount() const;
    /// In percent.
    float CardsDiamondDropChance() const { return Total(CardEffectType::DiamonDropChance); }

    /// The detail panel's line for a card of that effect and level: the total of its effect and what one more level
    /// would add.
    std::string EffectLine(CardEffectType effect, int level) const;
    /// A value of an effect in the units that the rest of the game shows: a percent of a factor, seconds, "/s".
    static std::string Amount(CardEffectType effect, float value, std::string_view pattern);
    /// Under the detail's effect line: what its total and its bracket are, and, while a count card still rounds to no
    /// whole gem, from which level it gives one.
    std::string EffectNote(CardEffectType effect, int level) const;
    /// The totals panel's line for that effect.
    std::string TotalBoostLine(CardEffectType effect) const;
    /// The totals panel's row of a saved card: its effect's line, then the card's own tier in the tier's colour, since
    /// each card has a row and two cards of one effect would otherwise read as one line twice.
    std::string TotalBoostRow(const ::CardProperties& card) const;
    /// The number of that effect's total, as the totals panel writes it.
    std::string TotalText(CardEffectType effect) const;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override { CheckCards(); }
    void OnFrame() override;

    float Total(CardEffectType effect) const;
    /// A summon's cards go into the saved list: a new one at its end, a known one as a copy.
    void Keep(const engine::List<::CardProperties>& drawn);
    engine::Sequence Reveal(bool ten);
    void UpdateCardEffectValue(const Card& clicked);

    engine::List<::CardProperties> _drawn;  ///< What the summon on show drew.
    engine::List<int> _kept;                ///< Where its cards lie in the saved list.
};
