#include "content/kit/Interface.h"
#include "content/scenes/gallery/Pages.h"
#include "content/screens/CardsTab.h"
#include "game/core/currency/DiamondManager.h"
#include "game/merge/cards/CardManager.h"

using namespace engine;

namespace scenes {

void BuildCardsPage(SceneObject& stage) {
    CardManager& cards = stage.Add<CardManager>();
    screens::ApplyCardTable(cards, DiamondManager::Instance());
    SceneObject& screen = kit::Screen(stage.AddChild("Cards"));
    SceneObject& list = kit::Scroll(screen, "AllCards", kit::Inset(6, 112, 6, 150), {.columns = 4, .spacing = 10});
    // Every card of the table, tier by tier, at levels and copies that show both looks of the counter.
    for (int index = 0; index < cards.Cards.Count(); ++index) {
        const CardRow& row = cards.Cards[index];
        Card& view = screens::AddCardView(list, CardIdOf(row.CardTierType, row.CardEffectType), Card::Role::Collection);
        CardProperties shown = CardProperties::Drawn(row.CardTierType, row.CardEffectType);
        shown.CardLevel = 1 + index % 12;
        shown.CardCount = index % (row.EvolveCount + 1);
        view.SetCardProperties(shown);
    }
}

}  // namespace scenes
