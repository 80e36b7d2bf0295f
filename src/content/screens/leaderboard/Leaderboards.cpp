/*
 * Assembles the two leaderboards, one shown after a level and one opened from the menu, around a
 * single LeaderboardManager. AddLeaderboards loads the table of leagues, names and countries,
 * fills the manager, and then builds both boards with the same helpers; the menu's board gains a
 * second page with the leagues. The demo adapter ties them together, since its state drives the
 * backdrop and decides whether merge pieces can be selected. The order matters: later steps use
 * the layouts, canvases and pages that earlier ones stored in each board.
 */
#include "content/screens/Layout.h"
#include "content/screens/Screens.h"
#include "content/screens/SideButton.h"
#include "content/screens/leaderboard/Badges.h"
#include "content/screens/leaderboard/LeaderboardParts.h"
#include "content/sounds/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Stores.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Selector.h"
#include "game/services/leaderboard/Demo_LeaderboardTest.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/services/leaderboard/board/Leaderboard.h"

using namespace engine;

namespace screens {
namespace {

struct LeagueRow {
    std::string name;
    int coins = 0;
    Color color;

    void Fields(Archive& archive) {
        archive("name", name)("coins", coins)("color", color);
        archive.Require(coins > 0, "coins", "must be above 0");
    }
};

struct Table {
    int showEveryLevels = 0;
    List<LeagueRow> leagues;
    List<std::string> names, countries;

    void Fields(Archive& archive) {
        archive("showEveryLevels", showEveryLevels)("leagues", leagues)("names", names)("countries", countries);
        // One entry per value of `Ranks`, in the same order, because AddLeagues turns an entry's
        // index into its rank.
        archive.Require(leagues.Count() == int(Ranks::Challenger) + 1, "leagues", "must have eight entries");
    }
};

constexpr int RowsInSight = 7;
constexpr Vec2 PanelSize{500, 690};
/// The panel with its ribbon and the button under it stand in the middle of what the tab bar leaves, which stays in
/// reach: it is the way elsewhere.
constexpr float PanelRise = 88;
/// Where the rows, or the leagues, lie on the panel.
constexpr kit::Place WellPlace{kit::Bottom, {0, 284}, {468, 520}};

void AddLeagues(LeaderboardManager& manager, const Table& table) {
    // The index serves three ends: it is the rank, the place in the list, and how richly the badge
    // is decked out. Entries must therefore run from the lowest league to the highest.
    for (int i = 0; i < table.leagues.Count(); ++i) {
        const LeagueRow& league = table.leagues[i];
        manager.Ranks.push_back({Ranks(i), league.name, LeagueBadge(i, league.color), league.coins});
    }
    const auto card = [](Color color) { return kit::PanelSprite(color, 18, kit::Finish::Card); };
    manager.RanksUi = {{League::RankStatus::Passed, palette::White, card(palette::Card)},
                       {League::RankStatus::Current, palette::White, card(palette::Good)},
                       {League::RankStatus::Next, palette::Pale, card(palette::Panel)}};
}

SceneObject& AddWell(SceneObject& page) {
    return kit::Panel(page, "Well", WellPlace, {palette::Well, 20, kit::Finish::Sunken}).Object();
}

LeaderboardLayout& AddRankingPage(SceneObject& panel, LeaderboardManager& manager, const Table& table) {
    SceneObject& page = kit::Group(panel, "Ranking");
    auto& layout = page.Add<LeaderboardLayout>();
    layout.LeaderboardManager = manager;
    layout._rankLogic._data = BoardRanks();
    layout._leaderboardData = {.slotPrefab = BoardRow(), .pseudoPool = {table.names}, .flagPool = {table.countries}};

    // Badge, name and the word "League" share a row, so the heading adapts to league names of
    // different lengths.
    SceneObject& heading = kit::Row(page, "League", {kit::Top, {0, -84}, {460, 76}}, 4);
    layout.RankImage = kit::Picture(heading, "Badge", {.size = {80, 80}});
    layout.RankTitleText = kit::Title(heading, "", {}, 50);
    kit::Label(heading, " League", {}, {.size = 30, .color = palette::Pale});
    // The figure by the coin on each row is not the purse: places go by every coin won since the first run.
    kit::Label(page, "Ranked by all the coins you have won", {kit::Top, {0, -133}, {440, 22}},
               {.size = 18, .color = palette::Pale});

    // The list hangs from two rows above the first one in sight.
    SceneObject& window = kit::Group(AddWell(page), "Window", kit::Inset(0, 3, 0, 5));
    window.Add<Mask>().cornerRadius = 18;
    const float step = BoardRowSize.y + layout._leaderboardData.spacing;
    // The division is between integers, so 7 / 2 is 3 and the hook sits 3 + 2 = 5 steps above the
    // middle of the window. A fractional division would move the list by half a row.
    SceneObject& hook =
        kit::Group(window, "Hook", {kit::Center, {0, step * (RowsInSight / 2 + 2)}, {BoardRowSize.x, 0}});
    layout._slotParent = kit::Group(hook, "Rows", {}).Get<UiRect>();
    // With its pivot at the top, the container keeps its upper edge on the hook while rows extend
    // downwards.
    layout._slotParent->pivot = kit::Top.min;
    return layout;
}

/// A panel under a heading, with its ranking page. Its way out is still to be added to `_interactionCanvas`.
Leaderboard& AddBoard(RunnerScene& s, const char* name, LeaderboardManager& manager, const Table& table) {
    SceneObject& root = kit::Group(*s.popups, name).SetActive(false);
    auto& board = root.Add<Leaderboard>();
    board._audio._source = root.Add<AudioSource>();
    board._config.rollSFX = sounds::Climb();
    board._config.endSFXOneShot = sounds::Arrival();

    // Both canvases have the same place and size, so a button on the upper one can be placed as if
    // it lay on the panel. They start disabled separately from the inactive root, which lets the
    // board appear before its way out does.
    const auto addHiddenCanvas = [&](const char* canvasName, int sortOrder) -> Canvas& {
        Canvas& canvas = kit::Group(root, canvasName, {kit::Center, {0, PanelRise}, PanelSize}).Add<Canvas>();
        canvas.sortOrder = sortOrder;
        canvas.SetEnabled(false);
        return canvas;
    };
    board._canvas = addHiddenCanvas("Board", BoardSortOrder + 1);
    board._interactionCanvas = addHiddenCanvas("WayOut", BoardSortOrder + 2);

    SceneObject& panel = board._canvas->Object();
    kit::Panel(panel, "Panel", kit::Inset(), {.radius = 34});
    kit::Ribbon(panel, "LEADERBOARD", {kit::Top, {0, -4}, {404, 84}});
    board._layout = AddRankingPage(panel, manager, table);
    // The layout must be in place by now, as the popup writes its parts into it. Being a child of
    // the root, the popup goes inactive with the board.
    board.RankPopup = AddPromotionPopup(s, root, *board._layout);
    return board;
}

void AddWayOut(Leaderboard& board, const char* name, const kit::Place& place, const kit::ButtonOptions& options) {
    Event<>& onClick = kit::Button(board._interactionCanvas->Object(), name, place, options).onClick;
    // Wired ahead of `Next`, so that the promotion popup's parent is dealt with before the board
    // moves on.
    onClick.Wire(board, &Leaderboard::SetRankPopupParent);
    onClick.Wire(board, &Leaderboard::Next);
}

/// The menu's board also lists the leagues. Each page has a button that turns to the other.
void AddLeaguesPage(Leaderboard& board, int leagueCount) {
    // Starts hidden, so the menu's board opens on its ranking. It needs the canvas and layout that
    // AddBoard set.
    SceneObject& page = kit::Group(board._canvas->Object(), "Leagues").SetActive(false);
    board._leaguesLayout = page;
    board._layout->LeaguesNote = kit::Label(page, "", {kit::Top, {0, -94}, {440, 70}}, {.size = 25, .wrap = true});
    // Eight rows of 58 with seven gaps of 5 take 499 of the well's 520, so the list fits without
    // scrolling. A taller row or a ninth league would not.
    SceneObject& list = kit::Column(AddWell(page), "List", kit::Inset(), 5);
    for (int i = 0; i < leagueCount; ++i) board._layout->Leagues.push_back(AddLeagueRow(list));

    constexpr kit::Place UnderPanel{kit::Bottom, {0, -62}, {270, 80}};
    // Each button belongs to the page it leaves and is hidden along with it, which is why both can
    // use the same spot under the panel.
    kit::Button(board._layout->Object(), "ShowLeagues", UnderPanel, {.text = "LEAGUES", .color = palette::Sky})
        .onClick.Wire(board, &Leaderboard::ShowLeagues);
    kit::Button(page, "ShowRanking", UnderPanel, {.text = "RANKING", .color = palette::Sky})
        .onClick.Wire(board, &Leaderboard::ShowLeaderBoard);
}

/// Covers the menu while either board is open, and keeps fingers off the merge board under it.
void AddBackdrop(RunnerScene& s, Demo_LeaderboardTest& adapter) {
    using State = Demo_LeaderboardTest::GameState;
    // The inset at the bottom leaves the tab bar uncovered, so its buttons can still be tapped.
    SceneObject& backdrop = kit::Group(*s.popups, "LeaderboardBackdrop", kit::Inset(0, TabBarHeight, 0, 0));
    backdrop.Add<Canvas>().sortOrder = BoardSortOrder;
    kit::Backdrop(backdrop, Color::Hex(0x2B2E8F), Color::Hex(0x0F1140));
    kit::Rays(backdrop, {kit::Center, {0, 280}, {1100, 1100}}, palette::Sky.WithAlpha(0.5f));

    auto& visibility = backdrop.Add<Demo_StateVisibilityTest>();
    visibility._adapter = adapter;
    visibility._activeState = State::Leaderboard;
    adapter.stateChanged.Wire(s.merge, [merge = Ref(s.merge)](State state) {
        // Selection is switched off in the Leaderboard state and on in each other state. The
        // selector is fetched at every change and may be null, hence the check.
        if (const Ref<Selector> selector = merge->GetSelector()) selector->SetCanSelect(state != State::Leaderboard);
    });
}

}  // namespace

void AddLeaderboards(RunnerScene& s) {
    const auto table = LoadTable<Table>("leaderboard");
    auto& manager = s.AddManager<LeaderboardManager>("LeaderboardManager");
    manager.LeaderboardShowLevel = table.showEveryLevels;
    AddLeagues(manager, table);

    Leaderboard& afterLevel = AddBoard(s, "LevelLeaderboard", manager, table);
    AddWayOut(afterLevel, "Continue", {kit::Bottom, {0, -62}, {290, 88}}, {.text = "CONTINUE", .color = palette::Good});
    // The manager's own layout is that of the board after a level; the menu's board is reached
    // through the adapter.
    manager.layout = afterLevel._layout;
    manager.LeaderboardCanvas = s.game.InGameLeaderboardCanvas = afterLevel.Object();

    Leaderboard& inMenu = AddBoard(s, "MenuLeaderboard", manager, table);
    inMenu._config.delaySkipBtn = 0;
    // The close button sits in the corner because the space under this panel is taken by the
    // buttons that turn the pages.
    AddWayOut(inMenu, "Close", {kit::TopRight, {-18, -14}, {54, 58}},
              {.color = palette::Bad, .icon = kit::icon::Close});
    AddLeaguesPage(inMenu, table.leagues.Count());
    // Must follow AddLeaguesPage, which creates the page it refers to.
    s.loadout->_leaguesPanel = inMenu._leaguesLayout;
    AddSideButton(s, "Leaderboard", SideSpot::TopLeft, "🏆", "Ranks")
        .onClick.Wire(manager, &LeaderboardManager::ShowLeaderBoard, true);

    auto& adapter = manager.Object().Add<Demo_LeaderboardTest>();
    adapter.leaderboard = afterLevel;
    adapter.InMenuleaderboard = inMenu;
    manager.LeaderboardTest = adapter;
    AddBackdrop(s, adapter);
    // A tab chosen while a board shows sends the board away, as its own way out would, so the tap is not lost on it.
    for (const Ref<Image>& tab : s.tabs->buttonImages) {
        // The button is on the parent of each tab's image. Just the tabs present now are wired, so
        // they must be built before this call. Both boards are dismissed, as the handler does not
        // check which one is open.
        tab->Object().Parent()->Get<Button>()->onClick.Wire(adapter,
                                                            [afterLevel = Ref(afterLevel), inMenu = Ref(inMenu)] {
                                                                afterLevel->Dismiss();
                                                                inMenu->Dismiss();
                                                            });
    }
    // One picker serves both roles, so a flag is chosen in the same popup from the menu and during
    // a game.
    s.game.CountrySelectionPopup = s.game.CountrySelectionInGamePopup = AddCountryPicker(s);
}

}  // namespace screens
