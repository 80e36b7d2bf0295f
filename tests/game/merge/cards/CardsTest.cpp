/*
 * Checks the card collection from draw to save: what owned cards add up to, what a summon costs
 * and stores, how evolving spends copies, and how a damaged save falls back to its backup. Tests
 * fill the record through WithCards, narrow the draw with OnlyDraw, and then either ask
 * CardManager directly or tap through the panels. A summon writes cards and gems to the save
 * before its reveal ends, so several tests read the store, or reboot, in the middle of one.
 * Prices, evolve counts and weights belong to the manager and not to the record.
 */
#include <fstream>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/cards/Card.h"
#include "game/merge/cards/CardManager.h"
#include "game/runner/player/Player.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using enum CardEffectType;
using enum CardTierType;

// The level comes before the count here but after it in CardProperties, so the last two values
// change places. The ID is derived from tier and effect, as the game's own draw does it.
CardProperties Owned(CardTierType tier, CardEffectType effect, int level, int count = 1) {
    return {tier, effect, CardIdOf(tier, effect), count, level};
}

class CardsTest : public GameTest {
protected:
    static CardManager& Cards() { return *CardManager::Instance; }
    static GameData WithCards(List<CardProperties> cards, int gems = 0) {
        GameData record = AtLevel(12);
        record.CardProperties = std::move(cards);
        record.Diamonds = gems;
        return record;
    }
    // Reads the store and not Data(), so it shows what a restart would find. There must be a saved
    // record, since value() is taken without a check.
    static GameData SavedRecord() { return SaveStore::Load<GameData>(DataManager::RecordKey).value(); }

    void OpenCards() {
        Tap("GatesTab");
        Tap("ShowCards");
        // Gives the panel time to open before a test taps anything inside it.
        RunSeconds(0.3f);
    }

    /// Every summon draws this one card.
    static void OnlyDraw(CardTierType tier, CardEffectType effect, int evolveCount = 3) {
        // With one entry in the list, the tier's weight alone decides the draw. The evolve count
        // is also the second number on the card's face, such as "1/3".
        Cards().Cards = {{tier, effect, evolveCount}};
        // All four weights are cleared first, and then the one at the tier's index becomes 1. The
        // pointers must therefore stand in the order of the tier enum: Common, Rare, Epic,
        // Legendary.
        Cards().CommonProbability = Cards().RareProbability = Cards().EpicProbability = Cards().LegendaryProbability =
            0;
        *std::array{&Cards().CommonProbability, &Cards().RareProbability, &Cards().EpicProbability,
                    &Cards().LegendaryProbability}[int(tier)] = 1;
    }
};

TEST_F(CardsTest, TotalsAddEachCardsValueByLevelUpToTheTopLevel) {
    BootToMenu();
    CardManager& cards = Cards();
    // A value runs from minimum to maximum by level / top level, and a level above the top counts
    // as the top. All the expected figures below rest on this 10.
    cards.maxCardLevel = 10;
    // Damage at level 2 is 0.1 + 0.9 * 0.2 = 0.28, and level 12 is held at 10 and gives 1, so the
    // first row totals 1.28. One more level adds 0.09, the "+9%" in brackets.
    cards.minDamage = 0.1f, cards.maxDamage = 1;
    // Critical chance is already in percent: level 4 gives 1 + 5 * 0.4 = 3, and the next level
    // adds 0.5.
    cards.minCritChance = 1, cards.maxCritChance = 6;
    DiamondManager::Instance().minDiamondDropCount = 0;
    // A level is worth 0.3 of a gem. Level 1 rounds to 0 and level 2, with 0.6, rounds to 1, which
    // is why a note can promise whole gems from Level 2.
    DiamondManager::Instance().maxDiamondDropCount = 3;

    // A null text means that the row does not check that line. The row with the Range card shows
    // that a card of another effect adds nothing to the Damage total.
    const struct {
        List<CardProperties> owned;
        CardEffectType effect;
        float total;
        const char* line;            ///< The detail panel's, for the first card.
        const char* boost;           ///< The totals panel's.
        const char* note = nullptr;  ///< Under the detail's line, for the first card.
    } cases[] = {
        {{Owned(Common, Damage, 2), Owned(Epic, Damage, 12)},
         Damage,
         1.28f,
         "+128% (+9%) Damage",
         "<color=green>+128% <color=black>Damage</color>",
         "All your Damage cards, and in brackets what Level 3 adds."},
        {{Owned(Rare, Damage, 10), Owned(Legendary, Damage, 15)},
         Damage,
         2,
         "+200% (+0%) Damage",
         nullptr,
         "All your Damage cards. This one is at its top level."},
        {{Owned(Epic, Slot, 1), Owned(Legendary, Slot, 2), Owned(Rare, Slot, 5)},
         Slot,
         3,
         "+3 (+1) Extra Hero Slot",
         "<color=green>+3 <color=black>Extra Hero Slot</color>"},
        {{Owned(Epic, Slot, 3)}, Slot, 2, "+2 (+0) Extra Hero Slot", nullptr},
        // 1.5 goes to the even 2, and 0.3 to nothing.
        {{Owned(Common, DiamondDropCount, 5), Owned(Rare, DiamondDropCount, 1)},
         DiamondDropCount,
         2,
         "+2 (+0.3) Diamond Drop Count",
         "<color=green>+2 <color=black>Diamond Drop Count</color>",
         "All your Diamond Drop Count cards, and in brackets what Level 6 adds."},
        // A lone count card of level 1 is worth 0.3 of a gem, which the panels show as 0.
        {{Owned(Common, DiamondDropCount, 1)},
         DiamondDropCount,
         0,
         "+0 (+0.3) Diamond Drop Count",
         nullptr,
         "All your Diamond Drop Count cards. This one adds whole gems from Level 2."},
        {{Owned(Common, CritChance, 4)},
         CritChance,
         3,
         "+3.0% (+0.5%) Critical Chance",
         "<color=green>+3% <color=black>Critical Chance</color>"},
        {{Owned(Common, Range, 4)}, Damage, 0, nullptr, "<color=green>+0% <color=black>Damage</color>"},
    };
    for (const auto& each : cases) {
        // Each row replaces the whole collection, so no row depends on the one before it.
        Data().CardProperties = each.owned;
        // Whole-number totals are cast to float so that all four fit one array and one comparison.
        const float totals[] = {cards.CardsDamage(), cards.CardsCritChance(), float(cards.SlotCount()),
                                float(cards.CardsDiamondCount())};
        const float total = each.effect == Damage       ? totals[0]
                            : each.effect == CritChance ? totals[1]
                            : each.effect == Slot       ? totals[2]
                                                        : totals[3];
        EXPECT_FLOAT_EQ(total, each.total) << NameOf(each.effect);
        if (each.line) {
            // The total covers all cards of the effect, while the figure in brackets depends on
            // the level passed in, here that of the row's first card.
            EXPECT_EQ(cards.EffectLine(each.effect, each.owned[0].CardLevel), each.line);
        }
        if (each.note) {
            EXPECT_EQ(cards.EffectNote(each.effect, each.owned[0].CardLevel), each.note);
        }
        if (each.boost) {
            EXPECT_EQ(cards.TotalBoostLine(each.effect), each.boost);
        }
    }

    // Each effect in the units that the rest of the game shows: a factor as a percent, the wait between shots in
    // seconds, income in coins a second as a mine's.
    for (const auto& [effect, value, shown] : {std::tuple(Damage, 0.3f, "30%"), std::tuple(FireRate, 0.3f, "0.3s"),
                                               std::tuple(Income, 0.3f, "0.3/s"), std::tuple(CritChance, 3.0f, "3%")})
        EXPECT_EQ(CardManager::Amount(effect, value, "0.#"), shown) << NameOf(effect);
    Data().CardProperties = {Owned(Common, FireRate, 4)};
    EXPECT_NE(cards.EffectLine(FireRate, 4).find("s) off each shot"), std::string::npos)
        << "a fire-rate card never reads as a rate that drops";

    // The city battle reads the totals; the runner's stats do not.
    Data().CardProperties.clear();
    // With a base damage of 0 the card's share would be 0 too, and the sum below would hold even
    // if cards were ignored.
    ASSERT_GT(Game().Player->Damage(), 0);
    const float bare = Game().Player->IdleDamage();
    const float runner = Game().Player->DamageSum();
    Data().CardProperties = {Owned(Common, Damage, 10)};
    // At level 10 of 10 the card is worth a factor of 1, so it adds the player's own damage once
    // more.
    EXPECT_FLOAT_EQ(Game().Player->IdleDamage(), bare + Game().Player->Damage() * 1.0f);
    // Compared exactly, because the runner's figure must not move at all.
    EXPECT_EQ(Game().Player->DamageSum(), runner);
}

TEST_F(CardsTest, ASummonIsPaidForAndKeptBeforeItShowsAndItsPanelLeadsOnlyToCollect) {
    BootToMenu(WithCards({}, 120));
    // With 120 gems, a price of 100 allows the single summon and 900 rules out the tenfold one, so
    // one screen shows both button states.
    Cards().Summon1DiamondPrice = 100;
    Cards().Summon10DiamondPrice = 900;
    OnlyDraw(Rare, FireRate);
    OpenCards();
    EXPECT_TRUE(Cards().Summon1Button->interactable);
    EXPECT_FALSE(Cards().Summon10Button->interactable);
    EXPECT_EQ(std::pair(Cards().Summon1Image->color.a, Cards().Summon10Image->color.a), std::pair(1.0f, 0.5f));
    EXPECT_TRUE(Shows("900"));
    // One of the two says what the cards are for, whether or not any is owned.
    const auto purpose = [] {
        return std::pair(Cards().EmptyCollectionHint->IsActive(), Cards().CardsPurposeLine->IsActive());
    };
    EXPECT_EQ(purpose(), std::pair(true, false));

    Tap("Summon1");
    RunFrames();
    // Taken while the reveal is still running: the price is gone, 120 - 100 = 20, and the card is
    // stored.
    const GameData saved = SavedRecord();
    EXPECT_EQ(saved.Diamonds, 20);
    EXPECT_THAT(saved.CardProperties, ElementsAre(Owned(Rare, FireRate, 1)));
    EXPECT_EQ(FindTapTarget("HomeTab").state, TapTarget::State::Covered) << "the summon panel holds the screen";
    EXPECT_FALSE(Game().FindState(GameStateName::Loadout).As<LoadoutState>()->CardsButton->Object().IsActive());
    TapAt(FindTapTarget("Collect").screenPoint);  // Before the card is out: nothing happens.
    RunFrames();
    EXPECT_TRUE(Cards().SummonCardPanel->IsActive());

    // By now the card is out, so the same button that did nothing a moment ago closes the panel.
    RunSeconds(0.5f);
    Tap("Collect");
    RunFrames();
    EXPECT_FALSE(Cards().SummonCardPanel->IsActive());
    EXPECT_TRUE(Cards().CardList[0]->Object().IsActive());
    // Views exist beyond the number of owned cards, and those without a record stay switched off.
    EXPECT_FALSE(Cards().CardList[1]->Object().IsActive());
    EXPECT_EQ(Cards().CardList[0]->CardCountText->text, "1/3");
    EXPECT_EQ(purpose(), std::pair(false, true));
    EXPECT_TRUE(Game().FindState(GameStateName::Loadout).As<LoadoutState>()->CardsButton->Object().IsActive());
    EXPECT_THAT(Data().CardProperties, ElementsAre(Owned(Rare, FireRate, 1))) << "collecting adds nothing more";
    EXPECT_EQ(Data().Diamonds, 20);
}

TEST_F(CardsTest, TenOfOneCardMakeOneRecordAndSurviveTheGameClosingDuringTheReveal) {
    BootToMenu(WithCards({Owned(Epic, Range, 2)}, 1000));
    OnlyDraw(Common, Damage);
    // Read from the manager, so the test follows whatever price is set, as long as 1000 gems cover
    // it.
    const int price = Cards().Summon10DiamondPrice;
    OpenCards();
    Tap("Summon10");
    RunSeconds(0.4f);
    ASSERT_TRUE(Cards().SummonCardPanel->IsActive());
    // An assertion, because the reboot below would prove nothing about an interrupted reveal if
    // the last card were already out.
    ASSERT_FALSE(Cards().Summon10List.back()->Object().IsActiveSelf()) << "still revealing";

    Reboot();
    // Ten draws of one card become a single record of level 1 with a count of 10, placed after the
    // card that was owned before.
    EXPECT_THAT(Data().CardProperties, ElementsAre(Owned(Epic, Range, 2), Owned(Common, Damage, 1, 10)));
    EXPECT_EQ(Data().Diamonds, 1000 - price);
    EXPECT_FALSE(Cards().SummonCardPanel->IsActive());
}

TEST_F(CardsTest, EvolvingSpendsTheCopiesForALevelAndEachViewShowsItsOwnRecordAfterARestart) {
    // Evolved down to no copies, the first card once came back blank: its view was never given it.
    BootToMenu(WithCards({Owned(Common, Income, 3, 0), Owned(Rare, Damage, 1, 5)}, 0));
    // Four copies for the first card and five for the second. The record has 0 and 5, so just the
    // second can evolve.
    Cards().Cards = {{Common, Income, 4}, {Rare, Damage, 5}};
    OpenCards();
    // These references serve until the reboot; after it the views are fetched through Cards()
    // again.
    const Card& first = *Cards().CardList[0];
    const Card& second = *Cards().CardList[1];
    EXPECT_EQ(std::tuple(first.CardTierText->text, first.CardLevelText->text, first.CardCountText->text),
              std::tuple("Common", "Level 3", "0/4"));
    EXPECT_EQ(first.CardEffectIcon->sprite, Cards().EffectSpecOf(Income)->CardEffectSprite);
    EXPECT_TRUE(second.UpgradableIcon->Object().IsActive());
    // Green marks a card with enough copies, here 5 of 5. It turns grey below, once the copies are
    // spent.
    EXPECT_EQ(second.CountImageBg->color, Color(0, 1, 0, 1));

    Tap("Card2");
    RunSeconds(0.3f);
    EXPECT_EQ(Cards().CardPropertyPanelCard->CardNameText->text, "Damage") << "the detail's face names its card";
    EXPECT_TRUE(Cards().EvolveButton->interactable);
    Tap("EvolveCard");
    RunFrames();
    // Level 1 becomes 2 and the count falls by the evolve count, 5 - 5 = 0. The record stays in
    // its place in the list even with no copies left.
    EXPECT_EQ(Data().CardProperties[1], Owned(Rare, Damage, 2, 0));
    // The store has the change within the same frames, without closing the panel or leaving the
    // game.
    EXPECT_EQ(SavedRecord().CardProperties[1], Owned(Rare, Damage, 2, 0));
    EXPECT_EQ(second.CardCountText->text, "0/5");
    EXPECT_EQ(Cards().CardPropertyPanelCard->CardLevelText->text, "Level 2");
    EXPECT_EQ(second.CountImageBg->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(Cards().EvolveButton->interactable);
    EXPECT_EQ(Cards().EvolveButtonImage->color.a, 0.5f);
    Tap("Close");

    Reboot();
    // Evolve counts are not part of the record, so the test's own values are set once more after
    // the restart.
    Cards().Cards = {{Common, Income, 4}, {Rare, Damage, 5}};
    OpenCards();
    EXPECT_EQ(Cards().CardList[1]->CardLevelText->text, "Level 2");
    EXPECT_EQ(Cards().CardList[0]->CardLevelText->text, "Level 3");
}

TEST_F(CardsTest, TheTotalsPanelHasALineForEachCardAndCountsEachTiersCards) {
    BootToMenu(WithCards({Owned(Rare, Range, 1), Owned(Common, Damage, 4), Owned(Rare, Damage, 1)}));
    OpenCards();
    Tap("Boosts");
    RunSeconds(0.3f);
    // The rows follow the order of the record: Range first, then the Common and the Rare Damage
    // card.
    const List<Ref<Text>>& lines = Cards().TotalBoostPanelTexts;
    const std::string damage = Cards().TotalBoostLine(Damage);
    // Compared by its start, since the row goes on with the name of the card's tier.
    EXPECT_TRUE(lines[0]->text.starts_with(Cards().TotalBoostLine(Range))) << lines[0]->text;
    // Two cards of one effect share its total, and each row says which card it is.
    for (const auto& [line, tier] : {std::pair(lines[1], "Common"), std::pair(lines[2], "Rare")}) {
        EXPECT_TRUE(line->text.starts_with(damage)) << line->text;
        EXPECT_TRUE(line->text.ends_with(fmt::format(">  {}</color>", tier))) << line->text;
    }
    EXPECT_FALSE(lines[3]->Object().IsActive());
    // The figure in green, the words in black, the tier in the rest.
    int green = 0, black = 0, other = 0;
    for (const PlacedGlyph& glyph : lines[0]->Layout().Glyphs()) {
        // Must come before the lines below, which read the colour without a further check.
        ASSERT_TRUE(glyph.color);
        // A comparison counts as 0 or 1, so each glyph raises exactly one of the three sums.
        // Spaces are glyphs too.
        green += *glyph.color == Color::Hex(0x4DF07E);
        black += *glyph.color == Color::Hex(0x000000);
        other += *glyph.color != Color::Hex(0x4DF07E) && *glyph.color != Color::Hex(0x000000);
    }
    // "+0.1 ", "Range" and "  Rare".
    EXPECT_EQ(std::tuple(green, black, other), std::tuple(5, 5, 6)) << lines[0]->text;
    // Index 1 is Rare. Its 2 are the Range and the Damage card, counted as cards and not as
    // copies.
    EXPECT_EQ(Cards().TotalBoostPanelBelowText[1]->text, "Rare\n2/10");
    EXPECT_EQ(Cards().TotalBoostImageBg[3]->color, Cards().CardTierSpecs[3].CardTierColor);
    EXPECT_TRUE(Shows("Damage"));
}

TEST_F(CardsTest, WithNoWeightNothingIsDrawnAndNothingIsCharged) {
    BootToMenu(WithCards({}, 1000));
    OnlyDraw(Common, Damage);
    Cards().CommonProbability = 0;
    // A default record is how the draw says that it found nothing.
    EXPECT_EQ(Cards().GenerateRandomCard(), CardProperties{});
    OpenCards();
    Tap("Summon1");
    // Long enough that a late charge or a late card would show in the record.
    RunSeconds(0.5f);
    EXPECT_EQ(Data().Diamonds, 1000);
    EXPECT_TRUE(Data().CardProperties.empty());
}

TEST_F(CardsTest, ASummonDrawsTiersByWeightAndOnlyCardsThatExist) {
    BootToMenu();
    int tiers[CardTierCount] = {};
    for (int draw = 0; draw < 4000; ++draw) {
        const CardProperties card = Cards().GenerateRandomCard();
        // Zero copies means that the list has no such pair of tier and effect, so a card of this
        // kind could never be drawn rightly.
        ASSERT_TRUE(Cards().EvolveCountOf(card.CardTierType, card.CardEffectType)) << card.CardID;
        EXPECT_EQ(card.CardID, CardIdOf(card.CardTierType, card.CardEffectType));
        ++tiers[int(card.CardTierType)];
    }
    // 50, 30, 15 and 5 in a hundred.
    EXPECT_NEAR(tiers[0], 2000, 150);
    // The margins are about four standard deviations or more. For 1200 of 4000 one deviation is
    // about 29, so 120 leaves room for chance yet catches a wrong weight.
    EXPECT_NEAR(tiers[1], 1200, 120);
    EXPECT_NEAR(tiers[2], 600, 90);
    EXPECT_NEAR(tiers[3], 200, 60);
}

TEST_F(CardsTest, ACardThatTheGameCannotHaveWrittenMakesTheSaveDamagedAndTheBackupIsLoaded) {
    const std::filesystem::path file = dataFolder.Path() / "save.json";
    // Each pair is a piece of a sound file and its replacement: a tier out of range, a text for a
    // number, a negative count, an empty ID, a level of 0, and a list entry that is no card.
    const std::pair<const char*, const char*> edits[] = {
        {R"("CardTierType": 2)", R"("CardTierType": 9)"}, {R"("CardLevel": 3)", R"("CardLevel": "three")"},
        {R"("CardCount": 4)", R"("CardCount": -4)"},      {R"("CardID": "EpicRange")", R"("CardID": "")"},
        {R"("CardLevel": 3)", R"("CardLevel": 0)"},       {R"("CardProperties": [)", R"("CardProperties": [7, )"},
    };
    for (const auto& [sound, broken] : edits) {
        // Clears the last round's files, so that an old backup cannot answer for this one and the
        // damaged copy gets the number 1 again.
        for (const char* name : {"save.json", "save.json.bak", "save.json.damaged-1"})
            std::filesystem::remove(dataFolder.Path() / name);
        Relaunch();
        SaveStore::Save(DataManager::RecordKey, WithCards({Owned(Common, Damage, 2)}));
        // The second save pushes the first into the backup. The two hold different cards, so the
        // card found later tells which file was loaded.
        SaveStore::Save(DataManager::RecordKey, WithCards({Owned(Epic, Range, 3, 4)}));
        std::string text = *ReadFile(file);
        // Without a match, replace would be given npos and throw; this names the missing piece
        // instead.
        ASSERT_NE(text.find(sound), std::string::npos) << sound;
        text.replace(text.find(sound), std::string_view(sound).size(), broken);
        // The stream is a temporary, so it closes at the end of this statement and the text is on
        // disk before the relaunch.
        std::ofstream(file) << text;
        Relaunch();

        // The Common Damage card was in the first save alone, so it can only have come from the
        // backup.
        EXPECT_THAT(Data().CardProperties, ElementsAre(Owned(Common, Damage, 2))) << broken;
        EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "save.json.damaged-1")) << broken;
    }
}

}  // namespace
