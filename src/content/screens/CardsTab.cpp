/*
 * Reads the card table, checks it, and builds the cards' side of the gates page with its three
 * popups. `AddCardsTab` makes the `CardManager` and fills it through `ApplyCardTable`; the
 * builders after that size their lists from the manager's cards and tiers, so the table has to
 * come first. Each builder wires its buttons to the manager's methods and leaves it references to
 * the texts, images and panels. The checks in the `Fields` methods are what let `ApplyCardTable`
 * use names and row numbers without testing them again.
 */
#include "content/screens/CardsTab.h"

#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "engine/storage/Stores.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/cards/CardManager.h"

using namespace engine;

namespace screens {

// The members are read first, since the checks below look at their values.
void CardTable::Tier::Fields(Archive& archive) {
    archive("tier", tier)("color", color)("weight", weight)("evolveCount", evolveCount)("effects", effects);
    archive.Require(TierNamed(tier).has_value(), "tier", "must name a tier");
    archive.Require(weight >= 0, "weight", "must not be below 0");
    archive.Require(evolveCount >= 1, "evolveCount", "must be at least 1");
    archive.Require(!effects.empty(), "effects", "must hold at least one card");
    archive.Require(std::ranges::all_of(effects, [](const std::string& name) { return EffectNamed(name).has_value(); }),
                    "effects", "must name effects");
    // `ApplyCardTable` makes a card for each name, while `CardsOf` counts tiers. A name given
    // twice in one tier would make two cards that count as one, and the discount limit would be
    // reckoned too low.
    for (const std::string& effect : effects)
        archive.Require(std::ranges::count(effects, effect) == 1, "effects", "must name each effect once");
}

void CardTable::Range::Fields(Archive& archive) {
    archive("effect", effect)("min", min)("max", max);
    // The name is tested before it is dereferenced, so an unknown one is reported rather than
    // read. The slot is refused because it has no minimum and maximum to fill.
    archive.Require(EffectNamed(effect) && *EffectNamed(effect) != CardEffectType::Slot, "effect",
                    "must name an effect with a range");
}

void CardTable::Prices::Fields(Archive& archive) {
    archive("one", one)("ten", ten);
}

// A tier names an effect at most once, so the number of tiers is also the number of cards: an
// effect listed in two tiers gives 2, one listed nowhere gives 0.
int CardTable::CardsOf(CardEffectType effect) const {
    return int(std::ranges::count_if(
        tiers, [&](const Tier& tier) { return tier.effects.Contains(std::string(NameOf(effect))); }));
}

// Null when no row names the effect, as for the slot. The result points into `ranges`, so it must
// not outlive the table.
const CardTable::Range* CardTable::RangeOf(CardEffectType effect) const {
    return ranges.Find([&](const Range& range) { return range.effect == NameOf(effect); });
}

// Holds the checks that span several rows or compare one part of the table with another; what a
// single tier or range can tell of itself is checked in its own `Fields`.
void CardTable::Fields(Archive& archive) {
    archive("maxCardLevel", maxCardLevel)("tiers", tiers)("ranges", ranges)("summonPrices", summonPrices);
    archive.Require(maxCardLevel >= 1, "maxCardLevel", "must be at least 1");
    archive.Require(summonPrices.one >= 1 && summonPrices.ten >= summonPrices.one, "summonPrices",
                    "must cost at least a gem, and ten no less than one");
    archive.Require(tiers.Count() == CardTierCount, "tiers", "must hold one row for each tier");
    // `ApplyCardTable` takes a row's number for its tier, so rows out of order would give a tier
    // another one's weight and cards.
    for (int index = 0; index < tiers.Count(); ++index)
        archive.Require(TierNamed(tiers[index].tier) == CardTierType(index), "tiers", "must go in tier order");
    // A missing row would leave that effect's limits on the managers unset by the table, and of
    // two rows `RangeOf` could return just one.
    for (int effect = 0; effect < CardEffectCount; ++effect) {
        if (CardEffectType(effect) == CardEffectType::Slot) continue;
        archive.Require(std::ranges::count(ranges, NameOf(CardEffectType(effect)), &Range::effect) == 1, "ranges",
                        "must hold one range for each effect but the slot");
    }
    // A discount that could reach 100% would make upgrades free, or instant.
    for (const CardEffectType discount : {CardEffectType::PriceDiscount, CardEffectType::TimeShortener}) {
        const Range* range = RangeOf(discount);
        // With four cards of one discount, a top value of 24 sums to 96 and passes, while 25 sums
        // to 100 and is refused. A missing range passes here, as the check above already reports
        // it.
        archive.Require(!range || range->max * float(CardsOf(discount)) < 100, "ranges",
                        "must keep each discount, summed over its cards, below 100");
    }
}

// The lists are appended to, not replaced, so this runs once on a fresh manager; a second run
// would double the cards, tiers and effects.
void ApplyCardTable(CardManager& cards, DiamondManager& gems) {
    const auto table = LoadTable<CardTable>("cards");
    cards.maxCardLevel = table.maxCardLevel;
    cards.Summon1DiamondPrice = table.summonPrices.one;
    cards.Summon10DiamondPrice = table.summonPrices.ten;
    // Pointers to the four weights in tier order, so that the row number picks the right one.
    float* const weights[] = {&cards.CommonProbability, &cards.RareProbability, &cards.EpicProbability,
                              &cards.LegendaryProbability};
    for (int index = 0; index < table.tiers.Count(); ++index) {
        const CardTable::Tier& row = table.tiers[index];
        const CardTierType tier = CardTierType(index);
        *weights[index] = row.weight;
        cards.CardTierSpecs.push_back({row.tier, tier, row.color});
        // The cards go in tier by tier, in the order of the table. The collection's views and the
        // totals' lines are later made in this same order. `EffectNamed` is dereferenced untested
        // because `Tier::Fields` has refused unknown names.
        for (const std::string& effect : row.effects)
            cards.Cards.push_back({tier, *EffectNamed(effect), row.evolveCount});
    }
    // Unlike the ranges, the specs take in the slot too: it has a name and an icon, though no
    // range.
    for (int effect = 0; effect < CardEffectCount; ++effect) {
        const auto type = CardEffectType(effect);
        cards.CardEffectSpecs.push_back({std::string(NameOf(type)), type, CardEffectSprite(type)});
    }
    // One pair for each effect, in the order of `CardEffectType`, since the enum's value is the
    // index. The slot's pair is null, and the two drop effects write to the gems' manager instead
    // of the cards'.
    const std::pair<float*, float*> ranges[] = {
        {&cards.minDamage, &cards.maxDamage},
        {&cards.minRange, &cards.maxRange},
        {&cards.minFireRate, &cards.maxFireRate},
        {&cards.minCritChance, &cards.maxCritChance},
        {&cards.minCritDamage, &cards.maxCritDamage},
        {nullptr, nullptr},
        {&cards.minIncome, &cards.maxIncome},
        {&cards.minPriceDiscountPercent, &cards.maxPriceDiscountPercent},
        {&gems.minDiamondDropChance, &gems.maxDiamondDropChance},
        {&gems.minDiamondDropCount, &gems.maxDiamondDropCount},
        {&cards.minTimeDiscountPercent, &cards.maxTimeDiscountPercent},
    };
    // Catches an effect added without a pair, but not two pairs in the wrong order.
    static_assert(std::size(ranges) == CardEffectCount);
    for (int effect = 0; effect < CardEffectCount; ++effect) {
        const CardTable::Range* range = table.RangeOf(CardEffectType(effect));
        if (!range || !ranges[effect].first) continue;
        *ranges[effect].first = range->min;
        *ranges[effect].second = range->max;
    }
}

Card& AddCardView(SceneObject& parent, std::string name, Card::Role role, float scale) {
    SceneObject& holder = kit::Group(parent, std::move(name), {.size = CardSize * scale});
    Card& card = holder.Add<Card>();
    card.role = role;
    SceneObject& face = kit::Group(holder, "Face", {kit::Center, {}, CardSize});
    face.SetLocalScale(scale);

    // White, to take the tier's colour.
    card.CardImageBg = kit::Panel(face, "Plate", kit::Inset(), {palette::White, 20, kit::Finish::Card});
    const bool detail = role == Card::Role::Detail;
    kit::Stretched(face, "Window", kit::Inset(8, 60, 8, 32),
                   kit::PanelSprite(palette::Ink.WithAlpha(0.3f), 14, kit::Finish::Flat));
    card.CardTierText = kit::Label(face, "", {kit::Top, {0, -17}, {104, 24}}, {.size = 19});
    card.CardEffectIcon = kit::Picture(face, "Icon", {kit::Center, {0, detail ? 24 : 30}, Vec2(detail ? 64 : 58)});
    if (!detail)
        card.CardEffectText = kit::Label(face, "", {kit::Center, {0, -16}, {104, 36}}, {.size = 16, .wrap = true});
    else  // The detail's effect line, with its totals, stands under the card; the face keeps the card's name.
        card.CardNameText =
            kit::Label(face, "", {kit::Center, {0, -25}, {104, 30}}, {.size = 15, .wrap = true, .name = "CardName"});
    card.CardLevelText = kit::Label(face, "", {kit::Bottom, {0, 45}, {104, 24}}, {.size = 18});

    Image& counter =
        kit::Panel(face, "Copies", {kit::Bottom, {0, 18}, {72, 28}}, {palette::White, 14, kit::Finish::Card});
    card.CountImageBg = counter;
    card.CardCountText = kit::Label(counter.Object(), "", kit::Inset(6, 2, 6, 2), {.size = 18});
    card.UpgradableIcon = kit::Icon(face, kit::icon::Up, {kit::TopRight, {-21, -48}, {30, 30}});
    // Summoned cards and the detail card get no tap, so the detail cannot be opened from itself or
    // in the middle of a summon.
    if (role == Card::Role::Collection) kit::Tappable(holder).onClick.Wire(card, &Card::ShowCardProperties);
    return card;
}

namespace {

// How many places the popup for a summon of ten holds.
constexpr int SummonedAtOnce = 10;
/// Where the page's own controls start, below the Gates and Cards buttons.
constexpr float SwitchY = -48, CollectionTop = 150;
// The heights are shared: the collection's list ends above the summon row and the purpose line by
// adding them up, so a change here moves the list as well.
constexpr float SummonRowHeight = 96, WhatCardsDoHeight = 52;

/// The two buttons that take the place of the page's heading, the chosen one larger.
void AddSwitch(RunnerScene& s, CardManager& cards) {
    SceneObject& page = *s.gatesTab;
    const auto gates = kit::Button(page, "ShowGates", {kit::Top, {-122, SwitchY}, {226, 80}},
                                   {.text = "GATES", .icon = kit::icon::Gate});
    const auto cardsButton = kit::Button(page, "ShowCards", {kit::Top, {122, SwitchY}, {226, 80}},
                                         {.text = "CARDS", .color = palette::Gem, .icon = "🃏"});
    // The gates button does two things: it shuts the card panel and brings the gates' scales back.
    gates.onClick.Wire(cards, &CardManager::CardPanel, false);
    gates.onClick.Wire(s.loadout, &LoadoutState::ToggleScales, true);
    cardsButton.onClick.Wire(cards, &CardManager::CardPanel, true);
    s.loadout->GatesButton = gates.button;
    s.loadout->CardsButton = cardsButton.button;
    // The page starts on the gates. This comes after the loadout has been given both buttons.
    s.loadout->ToggleScales(true);
}

// Places are given by their middle, so half the row's height is added to set its foot 14 above the
// raised tab. Two buttons of 236 and a gap of 16 take 488 of the row's 520.
void AddSummonButtons(SceneObject& panel, CardManager& cards) {
    SceneObject& row = kit::Row(
        panel, "Summons", {kit::Bottom, {0, ChosenTabRise + 14 + SummonRowHeight / 2}, {520, SummonRowHeight}}, 16);
    const auto one = kit::Button(row, "Summon1", {.size = {236, SummonRowHeight}},
                                 {.text = "SUMMON 1", .color = palette::Sky, .price = "0", .currency = kit::icon::Gem});
    const auto ten = kit::Button(row, "Summon10", {.size = {236, SummonRowHeight}},
                                 {.text = "SUMMON 10", .price = "0", .currency = kit::icon::Gem});
    // The flag tells the one method which summon is meant: false for a single card, true for ten.
    one.onClick.Wire(cards, &CardManager::SummonCards, false);
    ten.onClick.Wire(cards, &CardManager::SummonCards, true);
    cards.Summon1Button = one.button;
    cards.Summon10Button = ten.button;
    // Faded rather than grey while the gems fall short, so that the price can say so in red.
    one.button.greysOut = ten.button.greysOut = false;
    cards.Summon1Image = one.image;
    cards.Summon10Image = ten.image;
    // The buttons are built with a price of 0; the manager holds the real prices from the table as
    // well as these labels.
    cards.Summon1PriceText = one.price;
    cards.Summon10PriceText = ten.price;
}

/// The collection over the gates' list, which it hides while shown.
void AddCollection(RunnerScene& s, CardManager& cards) {
    // The panel starts 92 below the top of the page, which leaves the switch's buttons free to tap
    // while the collection is open.
    SceneObject& panel = kit::Group(*s.gatesTab, "CardInventory", kit::Inset(0, 0, 0, 92));
    cards.CardInventoryPanel = panel;
    // Negative insets let the cover reach past the panel: down behind the tab bar, and 8 up, to 84
    // below the page's top, where it meets the switch's buttons, which end at 88. No strip of the
    // gates' list shows between them.
    SceneObject& cover = kit::Group(panel, "Cover", kit::Inset(0, -TabBarHeight, 0, -8));
    kit::Backdrop(cover, palette::Card, palette::Well);

    kit::Label(panel, "YOUR CARDS", {kit::TopLeft, {130, -34}, {230, 40}}, {.size = 30, .align = TextAlign::Left});
    const auto boosts = kit::Button(panel, "Boosts", {kit::TopRight, {-96, -32}, {168, 64}},
                                    {.text = "BOOSTS", .color = palette::Good, .icon = kit::icon::Up});
    boosts.onClick.Wire(cards, &CardManager::ShowTotalBoostsPanel);
    cards.TotalBoostsButton = boosts.button;

    // Above the summon buttons, where gems are spent on cards: what the cards are for, which the empty collection's
    // hint says in its place.
    const float below = ChosenTabRise + 14 + SummonRowHeight;
    cards.CardsPurposeLine = kit::Label(panel, "Cards make your city and its battles stronger, not your runs.",
                                        {kit::Bottom, {0, below + 8 + WhatCardsDoHeight / 2}, {500, WhatCardsDoHeight}},
                                        {.size = 21, .color = palette::Pale, .wrap = true, .name = "WhatCardsDo"})
                                 .Object();
    // The purpose line runs from 8 to 60 above the summon row, and the list ends at 68, so there
    // is a gap of 8 on both sides of the line.
    const float bottom = below + 16 + WhatCardsDoHeight;
    // `CollectionTop` is measured from the page and the panel starts 92 lower, so the list begins
    // 150 - 92 = 58 down inside the panel.
    SceneObject& grid = AddPageList(panel, "Collection", CollectionTop - 92, 0, bottom);
    grid.Get<LayoutGroup>()->columns = 4;
    grid.Get<LayoutGroup>()->spacing = {10, 12};
    // A view for each card in the manager, in the same order, so a place in `CardList` matches the
    // one in `Cards`. Cards added to the manager after this would have no view.
    for (int index = 0; index < cards.Cards.Count(); ++index)
        cards.CardList.push_back(AddCardView(grid, fmt::format("Card{}", index + 1), Card::Role::Collection));
    cards.EmptyCollectionHint =
        kit::Label(panel, "Summon cards with gems: they make your city and its battles stronger, not your runs.",
                   {kit::Center, {0, 20}, {420, 130}}, {.size = 26, .wrap = true})
            .Object();
    AddSummonButtons(panel, cards);
    panel.SetActive(false);
}

void AddSummonPopup(RunnerScene& s, CardManager& cards) {
    // No ✕: the cards are the player's already, and Collect is the way on.
    const kit::PopupParts popup =
        kit::Popup(*s.popups, "SummonPopup",
                   {.title = "NEW CARDS", .size = {530, 830}, .titleColor = palette::Gem, .closeButton = false});
    // One popup serves both summons: the manager gets the large single card and the grid of ten as
    // two separate contents.
    cards.SummonCardPanel = popup.root;
    SceneObject& one = kit::Group(popup.panel, "One", kit::Inset(0, 120, 0, 90));
    kit::Rays(one, {kit::Center, {}, {480, 480}}, palette::Gem);
    cards.Summon1 = AddCardView(one, "SummonedCard", Card::Role::Summon, 1.8f);
    cards.SummonCardContentX1 = one;

    // This comes to 502 by 612: four cards of 118 with three gaps of 10, and three rows of 196
    // with 24 over for the gaps. Ten cards fill it as 4, 4 and 2, and the popup's 530 leaves 14 on
    // either side.
    const Vec2 grid(4 * CardSize.x + 30, 3 * CardSize.y + 24);
    SceneObject& ten = kit::Grid(popup.panel, "Ten", {kit::Top, {0, -100 - grid.y / 2}, grid}, 4, 10);
    ten.Get<LayoutGroup>()->align = {0.5f, 1};
    // Each card comes out in a place of its own, so that those already out stay where they are.
    for (int index = 0; index < SummonedAtOnce; ++index) {
        SceneObject& place = kit::Group(ten, fmt::format("Place{}", index + 1), {.size = CardSize});
        cards.Summon10List.push_back(AddCardView(place, fmt::format("SummonedCard{}", index + 1), Card::Role::Summon));
    }
    cards.SummonCardContentX10 = ten;

    kit::Button(popup.panel, "Collect", {kit::Bottom, {0, 62}, {300, 90}},
                {.text = "COLLECT", .icon = kit::icon::Check})
        .onClick.Wire(cards, &CardManager::DistributeCards);
}

void AddDetailPopup(RunnerScene& s, CardManager& cards) {
    const kit::PopupParts popup =
        kit::Popup(*s.popups, "CardDetail", {.title = "CARD", .size = {440, 620}, .closesOnBackdrop = true});
    // Closing goes through the manager rather than just hiding the popup here.
    popup.close->onClick.Wire(cards, &CardManager::HideCardPropertyPanel);
    cards.CardPropertyPanel = popup.root;
    kit::Rays(popup.panel, {kit::Top, {0, -220}, {360, 360}}, palette::White.WithAlpha(0.5f));
    Card& detail = AddCardView(popup.panel, "DetailCard", Card::Role::Detail, 1.5f);
    detail.Object().SetLocalPosition({0, 74, 0});
    cards.CardPropertyTitle = popup.title;
    // `AddCardView` left this field unset for the detail role; it is filled here with a line of
    // the popup, outside the card's scaled face.
    detail.CardEffectText =
        kit::Label(popup.panel, "", {kit::Bottom, {0, 186}, {400, 40}}, {.size = 28, .color = palette::Good});
    cards.CardEffectNote = kit::Label(popup.panel, "", {kit::Bottom, {0, 140}, {400, 44}},
                                      {.size = 17, .color = palette::Pale, .wrap = true, .name = "EffectNote"});
    cards.CardPropertyPanelCard = detail;

    const auto evolve = kit::Button(popup.panel, "EvolveCard", {kit::Bottom, {0, 64}, {280, 90}},
                                    {.text = "EVOLVE", .color = palette::Gem, .icon = kit::icon::Up});
    evolve.onClick.Wire(cards, &CardManager::EvolveCard);
    cards.EvolveButton = evolve.button;
    cards.EvolveButtonImage = evolve.image;
}

void AddTotalsPopup(RunnerScene& s, CardManager& cards) {
    const kit::PopupParts popup =
        kit::Popup(*s.popups, "TotalBoosts",
                   {.title = "BOOSTS", .size = {520, 800}, .titleColor = palette::Good, .closesOnBackdrop = true});
    popup.close->onClick.Wire(cards, &CardManager::HideTotalBoostsPanel);
    cards.TotalBoostsPanel = popup.root;

    // A line for each card, but each tells its effect's total over every card: two cards of one effect show the same
    // sum twice, so the words say so.
    kit::Label(popup.panel,
               "Each line is its effect's total over all your cards. They make the city stronger, not your runs",
               {kit::Top, {0, -100}, {460, 52}}, {.size = 19, .color = palette::Pale, .wrap = true});
    // Four chips of 110 with gaps of 10 take 470 of the 480; a fifth tier would not fit.
    SceneObject& tiers = kit::Row(popup.panel, "Tiers", {kit::Top, {0, -166}, {480, 76}}, 10);
    // Chips and their texts are pushed in the order of `CardTierSpecs`, so one index serves the
    // three lists.
    for (const CardTierSpec& tier : cards.CardTierSpecs) {
        Image& chip = kit::Panel(tiers, tier.CardTier, {.size = {110, 76}}, {palette::White, 18, kit::Finish::Card});
        cards.TotalBoostImageBg.push_back(chip);
        cards.TotalBoostPanelBelowText.push_back(kit::Label(chip.Object(), "", kit::Inset(6), {.size = 20}));
    }
    // Light, for the lines' dark words.
    kit::Panel(popup.panel, "Sheet", kit::Inset(22, 26, 22, 216), {Color::Hex(0xEEF2FF), 22, kit::Finish::Sunken});
    // Inset 8 further than the sheet on all four sides, so the lines scroll within its edge.
    SceneObject& list = kit::Scroll(popup.panel, "Lines", kit::Inset(30, 34, 30, 224), {.spacing = 2, .padding = 10});
    // Lines follow the order of `Cards`, so the index of a line is that of its card.
    for (int index = 0; index < cards.Cards.Count(); ++index) {
        Text& line = kit::Label(list, "", {.size = {440, 40}}, {.size = 26, .align = TextAlign::Left, .name = "Line"});
        // Thin and flat, for dark words on a light sheet.
        line.outline = 0.05f;
        line.shadow = 0;
        cards.TotalBoostPanelTexts.push_back(line);
    }
}

}  // namespace

// `s.loadout`, `s.diamonds`, `s.popups` and `s.gatesTab` are used at once by the calls below, so
// they have to be set up before this runs.
void AddCardsTab(RunnerScene& s) {
    auto& cards = s.AddManager<CardManager>("CardManager");
    ApplyCardTable(cards, s.diamonds);
    cards.loadoutState = s.loadout;
    AddCollection(s, cards);
    AddSwitch(s, cards);
    AddSummonPopup(s, cards);
    AddDetailPopup(s, cards);
    AddTotalsPopup(s, cards);
}

}  // namespace screens
