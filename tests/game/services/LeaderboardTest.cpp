/*
 * Exercises the league boards through the running game: coins are turned into a place from 5000 up
 * to 1, and a board moves the player's row from the place stored under playerRankLeaderboardKey to
 * the one that the coins now earn. Many tests seed both ends, open a board by a tap and examine
 * its rows, at rest or during the climb. ExpectRowsInOrder and ExpectScoresInOrder look at the
 * layout's own numbers, while RowsInSightFault judges what can be seen on screen. The tests that
 * start from a win cover when a board appears, how its coins are counted and how a full league
 * promotes the player.
 */
#include "game/services/leaderboard/board/Leaderboard.h"

#include <map>

#include "engine/Ui.h"
#include "engine/audio/Haptics.h"
#include "engine/services/Device.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/runner/player/Player.h"
#include "game/services/country/CountryApi.h"
#include "game/services/leaderboard/Demo_LeaderboardTest.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace KorvelUtilities::Meta;

namespace {

constexpr const char* RankKey = LeaderboardConst::playerRankLeaderboardKey;

class LeaderboardTest : public GameTest {
protected:
    static LeaderboardManager& Leagues() { return LeaderboardManager::Instance(); }
    // The layout of the board that the menu opens. The promotion test looks at Leagues().layout
    // instead, which is why the two order checks take a board.
    static LeaderboardLayout& MenuBoard() { return *Leagues().LeaderboardTest->InMenuleaderboard->_layout; }

    /// With Bronze made as wide as it has places, so that each coin is a place.
    void OpenMenuBoard(int from, int to) {
        // With 4999 coins for 4999 steps, the place is 5000 minus the coins: to reach 900 the
        // total is set to 4100. Coins and stored place must both be in before the tap, as the
        // board reads its start and goal when it opens.
        Leagues().Ranks[0].requiredCoins = 4999;
        Data().TotalGainedCoins = 5000 - to;
        Prefs::SetInt(RankKey, from);
        Tap("Leaderboard");
    }

    /// Every row that shows must lie where its place belongs, counted from the player's, and no place may be shared.
    static void ExpectRowsInOrder(const LeaderboardLayout& board = MenuBoard()) {
        const LeaderboardLayoutUI& rows = board.Rows();
        const LeaderboardPlayerSlot& player = *rows.PlayerSlot;
        std::set<int> places{player.Rank()};
        for (const auto& row : rows.Slots()) {
            if (!row->Object().IsActive()) continue;
            EXPECT_GE(row->Rank(), 1);
            EXPECT_TRUE(places.insert(row->Rank()).second) << "place " << row->Rank() << " shows twice";
            // The y axis points up, so a greater place lies lower: with the player at 900, the row
            // of place 902 must sit two row steps beneath.
            EXPECT_EQ(player.AnchoredPosition().y - row->AnchoredPosition().y,
                      rows.RowStep() * (row->Rank() - player.Rank()));
        }
        // Places in the set are distinct, so the span equals the size only when there is no hole:
        // 898, 899 and 901 span four places but are three.
        EXPECT_EQ(*places.rbegin() - *places.begin() + 1, int(places.size())) << "a place is missing";
    }

    /// Every made-up row above the player has more coins, and none below has more.
    static void ExpectScoresInOrder(const LeaderboardLayout& board = MenuBoard()) {
        const LeaderboardPlayerSlot& player = *board.Rows().PlayerSlot;
        for (const auto& row : board.Rows().Slots()) {
            if (!row->Object().IsActive()) continue;
            if (row->Rank() < player.Rank()) {
                // Strictly more, because the player goes first among equal scores; a tied row
                // belongs below, where the other branch allows it.
                EXPECT_GT(row->Score(), player.Score()) << "place " << row->Rank() << " above the player";
            } else {
                EXPECT_LE(row->Score(), player.Score()) << "place " << row->Rank() << " below the player";
            }
        }
    }

    /// What is wrong with the rows in sight, as the player sees them: from the top down each place must be greater
    /// than the last and its coins no more, and no hole as high as a row may open between two rows or at either end.
    /// Empty.
    static std::string RowsInSightFault() {
        const LeaderboardLayout& board = MenuBoard();
        const LeaderboardLayoutUI& rows = board.Rows();
        const UiRect& list = *board._slotParent;
        const UiRect& window = *list.Object().Parent()->Parent()->Get<UiRect>();
        const float top = window.LocalToScreen({0, window.Height() / 2}).y;
        const float bottom = window.LocalToScreen({0, -window.Height() / 2}).y;
        // One row step in screen units, so that the limits below hold at whatever size and scale
        // the window has.
        const float step = list.LocalToScreen({0, 0}).y - list.LocalToScreen({0, -rows.RowStep()}).y;
        const auto screenY = [](const LeaderboardPlayerSlot& row) { return row.Get<UiRect>()->LocalToScreen({}).y; };

        const float playerY = screenY(*rows.PlayerSlot);
        // The player's row goes in without a visibility check, which keeps the list from being
        // empty when front and back are read below.
        std::vector<std::tuple<float, int, int>> shown{
            {playerY, rows.PlayerSlot->ShownPlace(), rows.PlayerSlot->Score()}};
        for (const auto& row : rows.Slots()) {
            const float y = screenY(*row);
            // One that is passing behind the player's row cannot be read.
            if (row->Object().IsActive() && y < top && y > bottom && std::abs(y - playerY) >= step / 2)
                shown.emplace_back(y, row->ShownPlace(), row->Score());
        }
        // Tuples compare by y first, so descending order puts the topmost row at the front.
        std::ranges::sort(shown, std::greater());
        for (size_t i = 1; i < shown.size(); ++i) {
            const auto [aboveY, above, aboveScore] = shown[i - 1];
            const auto [y, place, score] = shown[i];
            if (place <= above) return fmt::format("place {} shows below place {}", place, above);
            if (score > aboveScore)
                return fmt::format("place {} shows {} coins below place {} with {}", place, score, above, aboveScore);
            // Neighbours normally lie one step apart. A row left out behind the player's may be
            // almost half a step away, which puts the next one up to 1.5 steps off. The limit of
            // 1.9 lets that pass and still catches a missing row, which leaves 2.
            if (aboveY - y > 1.9f * step) return fmt::format("a gap opens below place {}", above);
        }
        if (top - std::get<0>(shown.front()) > 1.9f * step)
            return fmt::format("nothing above place {}", std::get<1>(shown.front()));
        if (std::get<0>(shown.back()) - bottom > 1.9f * step)
            return fmt::format("nothing below place {}", std::get<1>(shown.back()));
        return {};
    }

    // Starts a level and ends it at once as won. The coins go onto the player before the switch to
    // Win, so that the win can count them. A failed ASSERT leaves only this helper, and the
    // calling test runs on.
    void WinWith(int coins) {
        StartRun();
        Game().Player->GainedCoinOnLevel = coins;
        Game().SwitchState(GameStateName::Win);
        Tap("Continue");
        ASSERT_TRUE(RunUntilState(GameStateName::Loadout, 2));
    }
};

TEST(LeagueBand, TurnsScoresIntoPlaces) {
    // In a band of 1000 coins each coin is worth 4.999 places: 999 coins give 5.999, rounded to 6,
    // and 500 give 2500.5, taken as 2500. Scores outside the band stop at its first or last place.
    const std::pair<float, int> cases[] = {{-5, 5000}, {0, 5000}, {500, 2500}, {999, 6}, {1000, 1}, {1e9, 1}};
    for (const auto& [score, place] : cases) EXPECT_EQ(LeaderboardManager::CalculateRank(0, 1000, score), place);
    EXPECT_EQ(LeaderboardManager::CalculateScoreFromRank(100, 1100, 1), 1100);
    EXPECT_EQ(LeaderboardManager::CalculateScoreFromRank(100, 1100, 5003), 100);
}

TEST(PseudoPool, BothLengthLimitsAreExclusive) {
    Generator random;
    const PseudoPool pool{{"a", "bb", "ccc"}};
    // Limits of 1 and 3 leave only names of two letters. With a lower limit of 3 alone nothing is
    // long enough, and the draw yields an empty name instead of failing.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pool.Draw(random, 1, 3), "bb");
    EXPECT_EQ(pool.Draw(random, 3), "");
}

TEST_F(LeaderboardTest, EveryFrameOfEveryClimbShowsEachPlaceOnceAndInOrder) {
    // The pairs cover a climb over most of the board, one that goes nowhere, moves of one to three
    // places, and ends so near the top that few or no places are left above the player.
    const std::pair<int, int> climbs[] = {{5000, 900}, {5000, 4999}, {70, 70}, {70, 69}, {70, 68},
                                          {70, 67},    {5, 4},       {4, 2},   {300, 3}, {6, 2}};
    BootToMenu(AtLevel(2));
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        Screen::SetSize(size);
        for (const auto& [from, to] : climbs) {
            SCOPED_TRACE(fmt::format("{}x{}, from {} to {}", size.x, size.y, from, to));
            OpenMenuBoard(from, to);
            // The new place is stored as the board opens, not when the climb ends, so a climb that
            // is cut short does not start from the old place next time.
            EXPECT_EQ(Prefs::GetInt(RankKey), to);
            ExpectRowsInOrder();
            ExpectScoresInOrder();
            // Typing a name meanwhile is no reason to show a place twice.
            Tap("PlayerName");
            Input::FeedText("X");

            std::string fault;
            // The condition doubles as a check on each frame: it looks at the rows before it asks
            // whether the climb is over, and keeps the first fault, since later ones may only
            // follow from it.
            ASSERT_TRUE(RunUntil(
                [&fault] {
                    if (fault.empty()) fault = RowsInSightFault();
                    return !MenuBoard().IsAnimating();
                },
                12));
            EXPECT_EQ(fault, "");
            EXPECT_EQ(MenuBoard().Rows().PlayerSlot->Rank(), to);
            ExpectRowsInOrder();
            ExpectScoresInOrder();
            const Leaderboard& board = *Leagues().LeaderboardTest->InMenuleaderboard;
            EXPECT_TRUE(board.IsVisible());
            Tap("Close");
            RunFrames(1);
            EXPECT_FALSE(board.IsVisible());
        }
    }
}

TEST_F(LeaderboardTest, TheFirstClimbAfterTheFirstWinShowsEachPlaceOnceAndInOrder) {
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        for (const int coins : {0, 14, 64}) {
            SCOPED_TRACE(fmt::format("{}x{}, {} coins in level 1", size.x, size.y, coins));
            // A first win happens once per save, so each case needs an empty folder, and the
            // screen size is set before the boot.
            RelaunchOnAFreshFolder();
            Screen::SetSize(size);
            Boot();
            TapAt({270, 300});
            Game().Player->GainedCoinOnLevel = coins;
            Data().AddCoins(coins, false);
            Game().SwitchState(GameStateName::Win);
            Tap("Continue");
            ASSERT_TRUE(RunUntilState(GameStateName::Loadout, 2));
            ClearTheMenu();
            Tap("HomeTab");
            Tap("Leaderboard");

            // A window's first showing of the rows is slow while their letters and flags are made.
            std::string fault;
            for (int frame = 0; frame < 600 && MenuBoard().IsAnimating(); ++frame) {
                // The first three frames last half a second and each fifth one after them a tenth,
                // so the rows must stay in order even when one frame carries the climb past many
                // places. The cap of 600 frames turns an endless climb into a failed check.
                runtime->RunFrame(frame < 3 ? 0.5f : frame % 5 == 0 ? 0.1f : FrameSeconds);
                if (fault.empty()) fault = RowsInSightFault();
            }
            EXPECT_FALSE(MenuBoard().IsAnimating());
            EXPECT_EQ(fault, "");
            EXPECT_EQ(MenuBoard().Rows().PlayerSlot->Score(), Data().TotalGainedCoins);
            ExpectRowsInOrder();
            ExpectScoresInOrder();
            runtime->Quit();
        }
    }
}

TEST_F(LeaderboardTest, AClimbEndsInTime) {
    BootToMenu(AtLevel(2));
    OpenMenuBoard(5000, 900);
    // The climb takes four seconds, and the board lingers on the new place for a moment before it counts as over.
    EXPECT_TRUE(RunUntil([] { return MenuBoard().Rows().PlayerSlot->Rank() == 900; }, 5.5f));
    EXPECT_TRUE(RunUntil([] { return !MenuBoard().IsAnimating(); }, 3));
}

TEST_F(LeaderboardTest, ThePlayerGoesFirstAmongEqualScores) {
    BootToMenu(AtLevel(2));
    // Bronze has about three places to a coin, so the rows round the player's place share its score.
    for (const int total : {1, 700, 1001, 1499}) {
        SCOPED_TRACE(fmt::format("{} coins", total));
        // OpenMenuBoard would not do here: it widens Bronze to one place per coin, and then no two
        // rows would tie.
        Data().TotalGainedCoins = total;
        Prefs::SetInt(RankKey, 5000);
        Tap("Leaderboard");
        ASSERT_TRUE(RunUntil([] { return !MenuBoard().IsAnimating(); }, 12));
        EXPECT_EQ(MenuBoard().Rows().PlayerSlot->Score(), total);
        ExpectRowsInOrder();
        ExpectScoresInOrder();
        Tap("Close");
        RunFrames(1);
    }
}

TEST_F(LeaderboardTest, ARestartedShowingStillEndsOnceAndInOrder) {
    BootToMenu(AtLevel(2));
    OpenMenuBoard(900, 800);
    RunSeconds(1);
    // A total of 4300 coins earns place 700. The restart comes one second into the climb towards
    // 800, whose end must not show up in place of the new one.
    Leagues().LeaderboardTest->InMenuleaderboard->Restart(0, 4300);
    ASSERT_TRUE(RunUntil([] { return MenuBoard().Rows().PlayerSlot->Rank() == 700; }, 5.5f));
    ExpectRowsInOrder();
    Tap("Close");
    EXPECT_EQ(Leagues().LeaderboardTest->State(), Demo_LeaderboardTest::GameState::Idle);
}

TEST_F(LeaderboardTest, AStoredPlaceThatIsOffTheBoardStartsFromTheBottom) {
    BootToMenu(AtLevel(2));
    OpenMenuBoard(2'000'000'000, 4000);
    // Two thousand million is no place on the board, so the climb towards 4000 begins at the last
    // place, 5000.
    EXPECT_EQ(MenuBoard().Rows().PlayerSlot->Rank(), 5000);
}

TEST_F(LeaderboardTest, ShowsAfterEveryThirdLevelAndCountsEachRunsCoinsOnce) {
    BootToMenu(AtLevel(2));
    // The player starts at level 2, so this win completes the second level and the next one the
    // third, when the board is due.
    WinWith(100);
    EXPECT_FALSE(Shows("LEADERBOARD"));

    Haptics::SetEnabled(false);
    const int buzzes = Haptics::Played().Count();
    WinWith(50);
    EXPECT_TRUE(Shows("LEADERBOARD"));
    EXPECT_GT(Haptics::Played().Count(), buzzes);
    Tap("Continue");
    EXPECT_EQ(Data().TotalGainedCoins, 150);
    EXPECT_EQ(Data().Level, 4);
    StartRun();
}

// A player who meant to go to a tab had the tap taken by a board that had come up over the bar.
TEST_F(LeaderboardTest, EitherBoardLeavesTheTabBarInReachAndATabSendsItAwayWithItsCoinsCounted) {
    BootToMenu(AtLevel(2));
    WinWith(100);
    WinWith(50);
    ASSERT_TRUE(Shows("LEADERBOARD"));
    // Leaving by a tab instead of Continue must do all that Continue does: close the board, return
    // its state to Idle and count the 50 coins of the last run once.
    Tap("HandsTab");
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("LEADERBOARD"));
    EXPECT_EQ(Leagues().LeaderboardTest->State(), Demo_LeaderboardTest::GameState::Idle);
    EXPECT_TRUE(Game().HandSwitchPanel->handsPanel->IsActive());
    EXPECT_EQ(Data().TotalGainedCoins, 150);

    Tap("HomeTab");
    Tap("Leaderboard");
    ASSERT_TRUE(Shows("LEADERBOARD"));
    Tap("GatesTab");
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("LEADERBOARD"));
    Tap("HomeTab");
    StartRun();
}

TEST_F(LeaderboardTest, FinishingALeaguePromotesEvenWhenTheClimbIsCutShort) {
    BootToMenu(AtLevel(2));
    // The league's whole score in one win earns first place. Continue is tapped while the climb
    // still runs, and the promotion must follow all the same.
    WinWith(Leagues().GetTotalMaxScore());
    Tap("Continue");
    Tap("Accept");
    EXPECT_EQ(Data().CurrentRankType, Ranks::Silver);
    // The stored place belonged to Bronze. With the key gone, the Silver board opened next starts
    // at 5000.
    EXPECT_FALSE(Prefs::Has(RankKey));

    Tap("Leaderboard");
    EXPECT_EQ(MenuBoard().Rows().PlayerSlot->Rank(), 5000);
    Tap("ShowLeagues");
    for (int i = 0; i < MenuBoard().Leagues.Count(); ++i)
        EXPECT_EQ(MenuBoard().Leagues[i]->PlayerIcon->Object().IsActive(), i == 1);
    EXPECT_EQ(MenuBoard().Leagues[1]->LeagueCoin->text, "5K");
}

TEST_F(LeaderboardTest, APromotionKeepsOutOfTheWayOfAQuickPlay) {
    BootToMenu(AtLevel(2));
    ClearTheMenu();
    // The spot is noted while the button can still be found. The later tap goes to that point at
    // once, as a quick finger would, without looking for what lies there.
    const Vec2 play = FindTapTarget("Play").screenPoint;
    WinWith(Leagues().GetTotalMaxScore());
    Tap("Continue");
    TapAt(play);
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    RunSeconds(1);
    EXPECT_FALSE(Shows("NEW LEAGUE!")) << "not over the run";
    // The promotion itself is granted although its window was held back.
    EXPECT_EQ(Data().CurrentRankType, Ranks::Silver);
}

TEST_F(LeaderboardTest, ThePlayersRoundAPlaceAreTheSameAtEveryShowing) {
    BootToMenu(AtLevel(2));
    // Opens the board, waits for it to rest and maps each row's place to its name and flag, so two
    // showings are equal only if all three agree.
    const auto neighbours = [this] {
        Tap("Leaderboard");
        EXPECT_TRUE(RunUntil([] { return !MenuBoard().IsAnimating(); }, 12));
        std::map<int, std::pair<std::string, Sprite>> shown;
        for (const auto& row : MenuBoard().Rows().Slots())
            shown[row->Rank()] = {std::string(row->PlayerName()), row->_flagIcon->sprite};
        Tap("Close");
        RunFrames(1);
        return shown;
    };
    Data().TotalGainedCoins = 700;
    neighbours();  // The first climb, from the bottom.
    const auto first = neighbours();
    // Names and flags must therefore follow from the place, not from a fresh draw at each opening.
    EXPECT_EQ(neighbours(), first);
}

TEST_F(LeaderboardTest, AMadeUpNameKeepsItsFlagWhereverItStands) {
    BootToMenu(AtLevel(2));
    std::map<std::string, std::pair<int, Sprite>> seen;  // Each name's first place and flag.
    int metAgain = 0;
    for (int place = 4900; place > 100; place -= 240) {
        // Start and goal are the same, so the board opens without a climb. The loop visits 20
        // places, from 4900 down to 340.
        OpenMenuBoard(place, place);
        ASSERT_TRUE(RunUntil([] { return !MenuBoard().IsAnimating(); }, 12));
        for (const auto& row : MenuBoard().Rows().Slots()) {
            const auto [first, fresh] =
                seen.try_emplace(std::string(row->PlayerName()), row->Rank(), row->_flagIcon->sprite);
            // A new name has nothing to be compared with, and one met again at its own place
            // proves nothing about other places. Only the remaining rows count towards metAgain,
            // which must not stay at zero or the flag check would never have run.
            if (fresh || first->second.first == row->Rank()) continue;
            ++metAgain;
            EXPECT_EQ(row->_flagIcon->sprite, first->second.second)
                << row->PlayerName() << " at " << first->second.first << " and " << row->Rank();
        }
        Tap("Close");
        RunFrames(1);
    }
    EXPECT_GT(metAgain, 0) << "no name came round twice";
}

TEST_F(LeaderboardTest, TheLeaguesSayHowFarThePlayerHasComeAndWhereFirstPlaceLies) {
    BootToMenu(AtLevel(2));
    Data().CurrentRankType = Ranks::Gold;
    Data().TotalGainedCoins = 8320;
    Tap("Leaderboard");
    Tap("ShowLeagues");
    // League totals run on from one league to the next: Silver is reached at 5K coins in all and
    // Platinum, after Gold, at 11K, so 8320 coins lie within Gold.
    EXPECT_EQ(MenuBoard().Leagues[2]->LeagueCoin->text, "11K");
    EXPECT_TRUE(Shows("You have 8.32K coins. Collect 11K in all to enter Platinum!"));
}

TEST_F(LeaderboardTest, ThePromotedPlayerStartsTheNewLeaguesRowsUnderItsTitle) {
    BootToMenu(AtLevel(2));
    // Read before the win, while Bronze is still the current league. Its end is where Silver
    // begins, so no row of the new board may have fewer coins.
    const int silverStarts = Leagues().GetTotalMaxScore();
    WinWith(silverStarts);
    ASSERT_TRUE(RunUntil([] { return Shows("NEW LEAGUE!"); }, 10));
    Tap("Accept");

    const LeaderboardLayout& board = *Leagues().layout;
    EXPECT_EQ(board.RankTitleText->text, "Silver");
    EXPECT_EQ(board.Rows().PlayerSlot->Rank(), 5000);
    ExpectRowsInOrder(board);
    for (const auto& row : board.Rows().Slots()) EXPECT_GE(row->Score(), silverStarts);
}

TEST_F(LeaderboardTest, TheLastLeaguePromotesIntoItself) {
    GameData record = AtLevel(2);
    record.CurrentRankType = Ranks::Challenger;
    // The largest int leaves no room for adding: any coin more would overflow the total.
    record.TotalGainedCoins = std::numeric_limits<int>::max();
    BootToMenu(record);
    Tap("Leaderboard");
    ASSERT_TRUE(RunUntil([] { return Shows("NEW LEAGUE!"); }, 10));
    EXPECT_EQ(MenuBoard().PrevRankNameText->text, "Challenger");
    EXPECT_EQ(Data().CurrentRankType, Ranks::Challenger);
}

TEST_F(LeaderboardTest, ThePlayersNameAndFlagAreKept) {
    Device::RegionOverride.Set("GB");  // No row of the picker has this code.
    BootToMenu(AtLevel(2));
    Tap("Leaderboard");
    Tap("PlayerName");
    Input::FeedText("One");
    RunFrames(2);
    // The same slot is looked at again after the board has been closed and reopened, so the flag
    // has to survive on it.
    const Ref<LeaderboardPlayerSlot> player = MenuBoard().Rows().PlayerSlot;
    Tap("PlayerFlag");
    Tap("AL");
    const Sprite albania = CountryApi::CountryAtlas().GetSprite("AL");
    EXPECT_EQ(player->_flagIcon->sprite, albania);
    // Gives the list time to finish closing before its title is looked for.
    RunSeconds(0.6f);
    EXPECT_FALSE(Shows("YOUR FLAG")) << "a pick closes the list";

    // A tap beside the list closes it, and only it.
    Tap("PlayerFlag");
    RunSeconds(0.6f);
    TapAt({270, 60});
    RunSeconds(0.6f);
    EXPECT_FALSE(Shows("YOUR FLAG"));
    EXPECT_TRUE(Shows("LEADERBOARD"));
    Tap("Close");
    Tap("Leaderboard");
    EXPECT_EQ(player->_flagIcon->sprite, albania);
    EXPECT_TRUE(Shows("One"));
    EXPECT_EQ(Prefs::GetString(LeaderboardConst::playerNameLeaderboardKey), "One")
        << "the tap selected the old name for the letters to replace";
}

}  // namespace
