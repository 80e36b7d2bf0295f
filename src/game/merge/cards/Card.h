#pragma once

#include "engine/Core.h"
#include "game/merge/cards/CardProperties.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One card's face: on the collection, in a summon and on the detail panel.
class Card : public engine::Component {
public:
    enum class Role { Collection, Detail, Summon };

    /// A summon's or the detail panel's own copy. A collection view shows its saved record instead (`Record`).
    ::CardProperties CardProperties;
    Role role = Role::Collection;

    engine::Ref<engine::Image> CardImageBg;  ///< In the tier's colour.
    engine::Ref<engine::Image> CardEffectIcon;
    engine::Ref<engine::Image> UpgradableIcon;  ///< Says that the card can evolve.
    engine::Ref<engine::Image> CountImageBg;    ///< Behind the copies.
    engine::Ref<engine::Text> CardLevelText, CardCountText, CardEffectText, CardTierText;
    /// The card's name on the detail panel's face, whose `CardEffectText` stands under the card with the totals.
    engine::Ref<engine::Text> CardNameText;
    /// The copies that one evolution takes; -1 when no row of the cards has this one.
    int CardRowIndex = -1;

    /// The record shown: for a collection view the saved one, by its place in the saved list.
    const ::CardProperties& Record() const;
    /// A collection view shows saved record `index` from now on.
    void Bind(int index) { _savedIndex = index; }
    int SavedIndex() const { return _savedIndex; }

    /// Copies the record's five fields into the view's own.
    void SetCardProperties(const ::CardProperties& record) { CardProperties = record.Clone(); }
    /// Draws the face from the record.
    void SetCard();
    /// A tap on a collection view.
    void ShowCardProperties();

    /// Whether the copies pay for an evolution.
    bool CanEvolve() const { return CardRowIndex > 0 && Record().CardCount >= CardRowIndex; }

private:
    void OnFirstFrame() override { SetCard(); }
    void OnFrame() override;

    int _savedIndex = -1;
};
