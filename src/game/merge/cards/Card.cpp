/*
 * Draws one card face from a record and keeps its evolve marks current. SetCard writes the texts,
 * colours and icon when called, whereas OnFrame tests the copies anew each frame. Parts that a
 * view lacks are skipped, so the same code serves the collection, summon and detail faces.
 */
#include "game/merge/cards/Card.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/merge/cards/CardManager.h"

using namespace engine;

namespace {

constexpr Color ShortColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color EnoughColor{0, 1, 0, 1};

}  // namespace

const CardProperties& Card::Record() const {
    if (role != Role::Collection) return CardProperties;
    const List<::CardProperties>& saved = DataManager::Instance().CardProperties;
    // An unbound view, with index -1, falls back to its own copy. The returned reference may point
    // into the saved list, so do not hold it across a change to that list.
    return saved.HasIndex(_savedIndex) ? saved[_savedIndex] : CardProperties;
}

void Card::SetCard() {
    const CardManager& cards = *CardManager::Instance;
    const ::CardProperties& record = Record();
    // When the tables have no matching row, the previous count stays; on a fresh view that is -1,
    // which CanEvolve rejects.
    if (const std::optional<int> evolveCount = cards.EvolveCountOf(record.CardTierType, record.CardEffectType))
        CardRowIndex = *evolveCount;
    if (const CardTierSpec* tier = cards.TierSpecOf(record.CardTierType)) {
        if (CardImageBg) CardImageBg->color = tier->CardTierColor;
        if (CardTierText) CardTierText->color = tier->CardTierColor;
    }
    if (CardCountText) CardCountText->text = fmt::format("{}/{}", record.CardCount, CardRowIndex);
    if (CardLevelText) CardLevelText->text = fmt::format("Level {}", record.CardLevel);
    if (CardTierText) CardTierText->text = std::string(NameOf(record.CardTierType));
    // The detail panel writes its own line there.
    if (CardEffectText && role != Role::Detail) CardEffectText->text = std::string(WordsFor(record.CardEffectType));
    if (CardNameText) CardNameText->text = std::string(WordsFor(record.CardEffectType));
    if (const CardEffectSpec* effect = cards.EffectSpecOf(record.CardEffectType); effect && CardEffectIcon)
        CardEffectIcon->sprite = effect->CardEffectSprite;
}

void Card::ShowCardProperties() {
    CardManager::Instance->ShowCardPropertyPanel(*this);
}

void Card::OnFrame() {
    const bool counted = role != Role::Summon;
    const bool enough = CanEvolve();
    SetActive(UpgradableIcon, counted && enough);
    SetActive(CountImageBg, counted);
    if (counted && CountImageBg) CountImageBg->color = enough ? EnoughColor : ShortColor;
}
