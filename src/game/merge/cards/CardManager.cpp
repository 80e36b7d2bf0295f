/*
 * Runs the card collection: summoning cards for gems, showing and evolving them, and turning their
 * levels into bonuses. A summon draws into _drawn, merges the result into the saved list, pays,
 * and reveals the cards; DistributeCards then closes the panel and refreshes the collection. The
 * saved list in DataManager is the one source for the faces, totals and bonus texts, and a
 * record's position in it ties it to its view. CardValue converts one card's level to a bonus and
 * Total adds up the cards of an effect. OnFrame keeps the buttons in step with copies and gems.
 */
#include "game/merge/cards/CardManager.h"

#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/merge/cards/Card.h"

using namespace engine;

namespace {

constexpr Color ShortOfGemsColor = Color::Hex(0xFF4D5A);

constexpr float PopInSeconds = 0.1f;
constexpr float FirstRevealSeconds = 0.25f, RevealSeconds = 0.1f;
constexpr float CollectedSwell = 1.1f, CollectedSwellSeconds = 0.25f;
constexpr float FadedAlpha = 0.5f;

// Returns the live list, not a copy, so edits through it change the player's record at once;
// storing it still takes a save.
List<CardProperties>& Saved() {
    return DataManager::Instance().CardProperties;
}

/// The panel of a popup swells in over its backdrop; anything else pops in whole.
void PopIn(SceneObject& popup) {
    popup.SetActive(true);
    SceneObject& grows = popup.ChildCount() > 1 ? popup.Child(1) : popup;
    // A popup opened again during its bounce would otherwise start from a half-grown scale, so the
    // old tween is killed and the scale reset first.
    tween::Kill(grows);
    grows.SetLocalScale(1);
    TweenExtension::Bounce(grows, PopInSeconds, Ease::Linear);
}

void Fade(const Ref<Image>& image, bool on) {
    if (image) image->color.a = on ? 1 : FadedAlpha;
}

}  // namespace

// Collection

void CardManager::CardPanel(bool show) {
    SetActive(CardInventoryPanel, show);
    if (TotalBoostsButton) TotalBoostsButton->Object().SetActive(show);
    if (show) {
        CheckCards();
        if (loadoutState) loadoutState->ToggleScales(false);
    } else {
        // What a summon drew is kept already: hiding its panel loses nothing.
        SetActive(SummonCardPanel, false);
        SetActive(TotalBoostsPanel, false);
        SetActive(CardPropertyPanel, false);
    }
}

void CardManager::CheckCards() {
    for (const Ref<Card>& view : CardList) view->Object().SetActive(false);
    SetActive(EmptyCollectionHint, Saved().empty());
    SetActive(CardsPurposeLine, !Saved().empty());
    // View i shows record i, and records beyond the number of views stay unseen: 12 saved cards
    // with 9 views show the first 9. The views were all hidden above, so leftover ones do not keep
    // an old face.
    const int shown = std::min(Saved().Count(), CardList.Count());
    for (int index = 0; index < shown; ++index) {
        Card& view = *CardList[index];
        view.Bind(index);
        view.SetCard();
        view.Object().SetActive(true);
    }
}

// Summoning

CardProperties CardManager::GenerateRandomCard() const {
    // The weights need not add up to 1 or 100, because the draw runs over their sum. With weights
    // 60, 25, 10 and 5, a draw of 70 passes Common at 60 and stops at Rare, where the running sum
    // is 85.
    const std::pair<CardTierType, float> weights[] = {{CardTierType::Common, CommonProbability},
                                                      {CardTierType::Rare, RareProbability},
                                                      {CardTierType::Epic, EpicProbability},
                                                      {CardTierType::Legendary, LegendaryProbability}};
    float total = 0;
    for (const auto& [tier, weight] : weights) total += weight;
    if (total <= 0) return {};

    const float drawn = Random::Range(0.0f, total);
    // Common also stands in if rounding leaves the running sum just below the drawn number.
    CardTierType chosen = CardTierType::Common;
    float sum = 0;
    for (const auto& [tier, weight] : weights) {
        sum += weight;
        if (sum >= drawn) {
            chosen = tier;
            break;
        }
    }
    List<const CardRow*> rows;
    for (const CardRow& row : Cards)
        if (row.CardTierType == chosen) rows.push_back(&row);
    // A tier without rows gives a blank card. Its empty CardID is what Keep and SummonCards go by
    // to skip it.
    if (rows.empty()) return {};
    const CardRow& row = *rows[Random::Range(0, rows.Count())];
    return CardProperties::Drawn(row.CardTierType, row.CardEffectType);
}

void CardManager::Keep(const List<CardProperties>& drawn) {
    _kept.clear();
    for (const CardProperties& card : drawn) {
        if (card.CardID.empty()) continue;  // Nothing was there to draw.
        List<CardProperties>& saved = Saved();
        // For a card not yet saved, the search ends at the list's end, so index equals the old
        // count, which is exactly where push_back puts the new record. Either way, index is right
        // for _kept below.
        int index = int(std::ranges::find(saved, card.CardID, &CardProperties::CardID) - saved.begin());
        if (index < saved.Count()) {
            ++saved[index].CardCount;
        } else {
            saved.push_back(card.Clone());
        }
        // A card drawn twice in one summon gains two copies but is noted once, so its view pulses
        // once.
        if (!_kept.Contains(index)) _kept.push_back(index);
    }
}

void CardManager::SummonCards(bool ten) {
    // An open panel blocks a further summon, since Reveal reads _drawn between its waits and a new
    // draw would replace the cards under it.
    if (SummonCardPanel && SummonCardPanel->IsActiveSelf()) return;
    const int price = ten ? Summon10DiamondPrice : Summon1DiamondPrice;
    DiamondManager& gems = DiamondManager::Instance();
    if (!gems.IsEnough(price)) return;

    _drawn.clear();
    // The number of cards follows the views present, so every paid card has a place to be shown.
    const int count = ten ? Summon10List.Count() : 1;
    for (int card = 0; card < count; ++card) _drawn.push_back(GenerateRandomCard());
    // Tables without a weight to draw by give blank cards, which nobody should pay for.
    if (std::ranges::all_of(_drawn, [](const CardProperties& card) { return card.CardID.empty(); })) return;
    // The cards join the record before the price leaves it, and spending saves both together.
    Keep(_drawn);
    gems.SpendCurrency(price);
    Run(Reveal(ten));
}

Sequence CardManager::Reveal(bool ten) {
    SummonCardPanel->SetActive(true);
    SetActive(SummonCardContentX1, !ten);
    SetActive(SummonCardContentX10, ten);
    if (loadoutState) loadoutState->ToggleGateCardButtons(false);
    // Hiding the views before the first wait also holds back DistributeCards, which refuses to
    // collect while a view of the active set is inactive.
    for (const Ref<Card>& view : Summon10List) view->Object().SetActive(false);
    Summon1->Object().SetActive(false);
    co_await Seconds(FirstRevealSeconds);

    const List<Ref<Card>> views = ten ? Summon10List : List<Ref<Card>>{Summon1};
    for (int index = 0; index < views.Count() && index < _drawn.Count(); ++index) {
        Card& view = *views[index];
        view.SetCardProperties(_drawn[index]);
        view.SetCard();
        view.Object().SetLocalScale(1);
        // The bounce is given 0.2 seconds but the loop waits only 0.1, so neighbouring cards
        // overlap. Ten cards are through about 1.25 seconds after the panel opens: 0.25 plus ten
        // times 0.1.
        TweenExtension::Bounce(view.Object(), RevealSeconds * 2);
        co_await Seconds(RevealSeconds);
    }
}

void CardManager::DistributeCards() {
    // Reveal's choice of content panel is the only record of which kind of summon is on screen.
    const bool ten = SummonCardContentX10 && SummonCardContentX10->IsActiveSelf();
    const List<Ref<Card>> views = ten ? Summon10List : List<Ref<Card>>{Summon1};
    if (std::ranges::any_of(views, [](const Ref<Card>& view) { return !view->Object().IsActiveSelf(); })) return;

    SetActive(SummonCardPanel, false);
    // Has to come before the pulses: it binds the new records to views, so that the indices in
    // _kept also find the right view in CardList.
    CheckCards();
    for (const int index : _kept) {
        if (CardList.HasIndex(index))
            TweenExtension::Pulse(CardList[index]->Object(), Vec3(1), CollectedSwell, CollectedSwellSeconds);
    }
    _kept.clear();
    if (loadoutState) loadoutState->ToggleGateCardButtons(true);
}

// Detail and evolving

void CardManager::ShowCardPropertyPanel(Card& clicked) {
    // Only collection views may open the panel, because EvolveCard later works on the saved record
    // behind ActiveCard.
    if (!CardList.Contains(&clicked)) return;
    ActiveCard = clicked;
    Card& detail = *CardPropertyPanelCard;
    detail.SetCardProperties(clicked.Record());
    detail.SetCard();
    // SetCard leaves the count alone when no row matches, so without this line the panel could
    // keep the count of the card shown before.
    detail.CardRowIndex = clicked.CardRowIndex;
    UpdateCardEffectValue(clicked);
    PopIn(*CardPropertyPanel);
}

void CardManager::HideCardPropertyPanel() {
    SetActive(CardPropertyPanel, false);
    // With no active card, EvolveCard does nothing and OnFrame leaves the evolve button alone.
    ActiveCard = nullptr;
}

void CardManager::EvolveCard() {
    // Callers must have checked CanEvolve, as OnFrame does for the button. Surplus copies are
    // kept: 7 copies at a cost of 5 leave 2 and one more level. The record changes first, since
    // both faces and the effect text are drawn from it, and the save comes last.
    if (!ActiveCard) return;
    Card& active = *ActiveCard;
    List<CardProperties>& saved = Saved();
    const auto found = std::ranges::find(saved, active.Record().CardID, &CardProperties::CardID);
    if (found == saved.end()) return;
    found->CardCount -= active.CardRowIndex;
    found->CardLevel += 1;
    active.SetCard();
    CardPropertyPanelCard->SetCardProperties(*found);
    CardPropertyPanelCard->SetCard();
    UpdateCardEffectValue(active);
    DataManager::Instance().SaveData();
}

void CardManager::UpdateCardEffectValue(const Card& clicked) {
    const CardProperties& record = clicked.Record();
    if (CardPropertyPanelCard->CardEffectText)
        CardPropertyPanelCard->CardEffectText->text = EffectLine(record.CardEffectType, record.CardLevel);
    if (CardPropertyTitle) {
        // The effect's name is on the line below in full; the ribbon has room for the tier.
        std::string title = fmt::format("{} CARD", NameOf(record.CardTierType));
        std::ranges::transform(title, title.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        CardPropertyTitle->text = title;
    }
    if (CardEffectNote) CardEffectNote->text = EffectNote(record.CardEffectType, record.CardLevel);
}

// Totals

void CardManager::ShowTotalBoostsPanel() {
    for (const Ref<Text>& line : TotalBoostPanelTexts) line->Object().SetActive(false);
    const List<CardProperties>& saved = Saved();
    for (int index = 0; index < saved.Count() && index < TotalBoostPanelTexts.Count(); ++index) {
        Text& line = *TotalBoostPanelTexts[index];
        line.text = TotalBoostRow(saved[index]);
        line.Object().SetActive(true);
    }
    for (int row = 0; row < CardTierSpecs.Count(); ++row) {
        const CardTierType tier = CardTierSpecs[row].CardTierType;
        if (TotalBoostImageBg.HasIndex(row)) TotalBoostImageBg[row]->color = CardTierSpecs[row].CardTierColor;
        if (!TotalBoostPanelBelowText.HasIndex(row)) continue;
        const auto ofTier = [tier](const auto& card) { return card.CardTierType == tier; };
        // Counts different cards, not copies, as Keep holds one record per CardID. Three saved
        // cards of a tier with eight rows read "3/8".
        TotalBoostPanelBelowText[row]->text = fmt::format(
            "{}\n{}/{}", NameOf(tier), std::ranges::count_if(saved, ofTier), std::ranges::count_if(Cards, ofTier));
    }
    PopIn(*TotalBoostsPanel);
}

void CardManager::HideTotalBoostsPanel() {
    SetActive(TotalBoostsPanel, false);
}

float CardManager::CardValue(CardEffectType effect, int level) const {
    // A slot card has stands, not a range: none at level 1, one at level 2 and two from level 3 on.
    if (effect == CardEffectType::Slot) return float(RoundToInt(Clamp(float(level - 1) * 0.5f, 0.0f, 1.0f) * 2));
    const DiamondManager& gems = DiamondManager::Instance();
    const auto [low, high] = [&]() -> std::pair<float, float> {
        switch (effect) {
            case CardEffectType::Damage: return {minDamage, maxDamage};
            case CardEffectType::Range: return {minRange, maxRange};
            case CardEffectType::FireRate: return {minFireRate, maxFireRate};
            case CardEffectType::CritChance: return {minCritChance, maxCritChance};
            case CardEffectType::CritDamage: return {minCritDamage, maxCritDamage};
            case CardEffectType::Income: return {minIncome, maxIncome};
            case CardEffectType::PriceDiscount: return {minPriceDiscountPercent, maxPriceDiscountPercent};
            case CardEffectType::TimeShortener: return {minTimeDiscountPercent, maxTimeDiscountPercent};
            case CardEffectType::DiamonDropChance: return {gems.minDiamondDropChance, gems.maxDiamondDropChance};
            case CardEffectType::DiamondDropCount: return {gems.minDiamondDropCount, gems.maxDiamondDropCount};
            case CardEffectType::Slot: break;
        }
        return {0, 0};
    }();
    // Level 1 already stands one step above the low end. With a range of 2 to 12 and a top level
    // of 10, level 3 gives t = 0.3 and a value of 5; levels past the top stay at 12.
    const float t = Clamp(float(level) / float(maxCardLevel), 0.0f, 1.0f);
    return low + (high - low) * t;
}

float CardManager::Total(CardEffectType effect) const {
    // Each count card gives whole gems.
    const bool whole = effect == CardEffectType::DiamondDropCount;
    // Read on every hit of a battle, so it walks the saved list rather than copying out of it.
    float total = 0;
    for (const CardProperties& card : Saved()) {
        if (card.CardEffectType != effect) continue;
        const float value = CardValue(effect, card.CardLevel);
        // Rounding comes before adding, so two count cards worth 0.4 each give 0 gems, although
        // their sum of 0.8 would round to 1. EffectNote relies on the same rounding per card.
        total += whole ? float(RoundToInt(value)) : value;
    }
    return total;
}

int CardManager::SlotCount() const {
    return RoundToInt(Total(CardEffectType::Slot));
}

int CardManager::CardsDiamondCount() const {
    return RoundToInt(Total(CardEffectType::DiamondDropCount));
}

std::optional<int> CardManager::EvolveCountOf(CardTierType tier, CardEffectType effect) const {
    const CardRow* row =
        Cards.Find([&](const CardRow& each) { return each.CardTierType == tier && each.CardEffectType == effect; });
    // No value means that the tables lack this pair, which is different from a row whose count is
    // 0.
    return row ? std::optional(row->EvolveCount) : std::nullopt;
}

const CardTierSpec* CardManager::TierSpecOf(CardTierType tier) const {
    return CardTierSpecs.Find([tier](const CardTierSpec& spec) { return spec.CardTierType == tier; });
}

const CardEffectSpec* CardManager::EffectSpecOf(CardEffectType effect) const {
    return CardEffectSpecs.Find([effect](const CardEffectSpec& spec) { return spec.CardEffectType == effect; });
}

namespace {

/// A fire-rate card shortens the wait between shots: its seconds are said as what they take off, never as a rate.
constexpr std::string_view FireRateWords = "off each shot";

}  // namespace

std::string CardManager::EffectLine(CardEffectType effect, int level) const {
    const std::string_view words = WordsFor(effect);
    if (effect == CardEffectType::Slot) {
        const int slots = SlotCount();
        // The bracket promises one more stand until two are reached, and 0 from then on.
        return fmt::format("+{} (+{}) {}", slots, slots == 2 ? 0 : 1, words);
    }
    // Each level's t is clamped on its own, so from the top level on nothing more is gained.
    const float gain = CardValue(effect, level + 1) - CardValue(effect, level);
    if (effect == CardEffectType::DiamondDropCount)
        return fmt::format("+{} (+{}) {}", CardsDiamondCount(), FormatNumber(gain, "0.#"), words);
    // One decimal: the table's ranges move each card by a tenth or more a level.
    if (effect == CardEffectType::FireRate)
        return fmt::format("{} (+{}) {}", Amount(effect, Total(effect), "0.0"), Amount(effect, gain, "0.0"),
                           FireRateWords);
    // The first figure covers all saved cards of the effect, the bracket only the next level of
    // this one. A damage total of 0.25 with a gain of 0.05 reads "+25% (+5%)".
    return fmt::format("+{} (+{}) {}", Amount(effect, Total(effect), "0.0"), Amount(effect, gain, "0.0"), words);
}

std::string CardManager::Amount(CardEffectType effect, float value, std::string_view pattern) {
    using enum CardEffectType;
    // A damage or range card adds to the factor that the city's science starts at 1.1: a tenth is a tenth more.
    if (effect == Damage || effect == Range) return fmt::format("{}%", RoundToInt(value * 100));
    // A fire-rate card takes seconds off the wait between a hand's shots.
    if (effect == FireRate) return fmt::format("{}s", FormatNumber(value, pattern));
    if (effect == Income) return fmt::format("{}/s", FormatNumber(value, pattern));
    return fmt::format("{}{}", FormatNumber(value, pattern), IsPercent(effect) ? "%" : "");
}

std::string CardManager::EffectNote(CardEffectType effect, int level) const {
    const std::string_view words = WordsFor(effect);
    // Looks for the first level whose rounded value is above zero. With a range of 0 to 3 and a
    // top level of 10, level 1 is worth 0.3 and gives nothing, while level 2 is worth 0.6 and
    // rounds to 1, so the note names Level 2. If no level gets there, the general notes below
    // apply.
    if (effect == CardEffectType::DiamondDropCount && RoundToInt(CardValue(effect, level)) == 0) {
        // Each count card is rounded to whole gems on its own, so a low one gives nothing yet.
        for (int next = level + 1; next <= maxCardLevel; ++next) {
            if (RoundToInt(CardValue(effect, next)) > 0)
                return fmt::format("All your {} cards. This one adds whole gems from Level {}.", words, next);
        }
    }
    // Slot cards are judged by the stands that all of them give together, other cards by their own
    // level.
    const bool top = effect == CardEffectType::Slot ? SlotCount() == 2 : level >= maxCardLevel;
    if (top) return fmt::format("All your {} cards. This one is at its top level.", words);
    return fmt::format("All your {} cards, and in brackets what Level {} adds.", words, level + 1);
}

std::string CardManager::TotalBoostRow(const ::CardProperties& card) const {
    std::string row = TotalBoostLine(card.CardEffectType);
    if (const CardTierSpec* tier = TierSpecOf(card.CardTierType)) {
        // Darker than the chips, for the light sheet.
        const Color ink = tier->CardTierColor.Darker(0.3f);
        // Colour parts from 0 to 1 become two hex digits each, so an ink of (0, 1, 0) is written
        // 00FF00. The padding matters: a lone 0 would shift the digits and break the tag.
        row += fmt::format("<color=#{:02X}{:02X}{:02X}>  {}</color>", RoundToInt(ink.r * 255), RoundToInt(ink.g * 255),
                           RoundToInt(ink.b * 255), NameOf(card.CardTierType));
    }
    return row;
}

std::string CardManager::TotalText(CardEffectType effect) const {
    if (effect == CardEffectType::Slot) return std::to_string(SlotCount());
    // Uses the total rounded card by card, so the panel shows the same gem count as the effect
    // line.
    if (effect == CardEffectType::DiamondDropCount) return std::to_string(CardsDiamondCount());
    return Amount(effect, Total(effect), "0.##");
}

std::string CardManager::TotalBoostLine(CardEffectType effect) const {
    const bool fireRate = effect == CardEffectType::FireRate;
    return fmt::format("<color=green>{}{} <color=black>{}</color>", fireRate ? "" : "+", TotalText(effect),
                       fireRate ? FireRateWords : WordsFor(effect));
}

void CardManager::OnFrame() {
    if (CardPropertyPanel && CardPropertyPanel->IsActive() && ActiveCard && EvolveButton) {
        // Checked every frame, so the button locks by itself once an evolution has used up the
        // copies.
        EvolveButton->interactable = ActiveCard->CanEvolve();
        Fade(EvolveButtonImage, EvolveButton->interactable);
    }
    // Gems are read afresh each frame, so the summon buttons follow spending and earning without
    // being told. A missing button skips its whole entry, price text included.
    const int gems = DataManager::Instance().Diamonds;
    for (const auto& [button, image, text, price] :
         {std::tuple(Summon1Button, Summon1Image, Summon1PriceText, Summon1DiamondPrice),
          std::tuple(Summon10Button, Summon10Image, Summon10PriceText, Summon10DiamondPrice)}) {
        if (!button) continue;
        button->interactable = gems >= price;
        Fade(image, button->interactable);
        if (!text) continue;
        text->text = std::to_string(price);
        // A faded button takes no tap, so its price says why.
        text->color = button->interactable ? Color{} : ShortOfGemsColor;
    }
}
