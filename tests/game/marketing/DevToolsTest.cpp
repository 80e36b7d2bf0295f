/*
 * Feeds key presses to the developers' tools and checks what they do to the row, to a flown object
 * and to the framing grid. The cheat keys act on the row as gates do, so they share its one-second
 * lock, and the tests wait 1.1 seconds wherever the next key has to count. SetUp only lets the
 * keys through; the tests that need a run boot it themselves.
 */
#include "engine/input/Input.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/marketing/CheatMenu.h"
#include "game/marketing/SceneGizmo.h"
#include "game/marketing/WasdController.h"
#include "support/RowTest.h"

using namespace engine;

namespace {

/// The developers' tools, with their keys let through as `--dev-keys` does.
class DevToolsTest : public RowTest {
protected:
    void SetUp() override { Input::SetDevKeys(true); }
    // The switch belongs to Input and not to the fixture, so it would otherwise stay on for the
    // tests that follow.
    void TearDown() override { Input::SetDevKeys(false); }

    /// Presses and releases these keys together.
    void Press(std::initializer_list<Key> keys) {
        // All the keys go down before the frame runs, so the game sees them in the same frame. The
        // release gets a frame of its own, so that a later press counts as a new one.
        for (const Key key : keys) Input::FeedKey(key, true);
        RunFrames(1);
        for (const Key key : keys) Input::FeedKey(key, false);
        RunFrames(1);
    }

    /// The run's own, which a game without the developers' keys builds switched off.
    static CheatMenu& Cheats() { return *FindFirst<CheatMenu>(); }
};

TEST_F(DevToolsTest, TheCheatKeysAreGatesAndSoTakeTurnsWithTheRowsGateLock) {
    // The run is built with the keys off, and only then are they let through. What holds Space
    // back below is therefore the menu's own switch.
    Input::SetDevKeys(false);
    BootToMenu();
    Input::SetDevKeys(true);
    CheatMenu& cheats = Cheats();
    ASSERT_FALSE(cheats.EnableHeroButtons);
    Press({Key::Space});
    EXPECT_EQ(Row().WeaponCount(), 1);
    EXPECT_FALSE(cheats._legend->IsActiveSelf());

    cheats.EnableHeroButtons = cheats._showHints = true;
    const int fireRate = Row()._fireRateCount, range = Row()._rangeCount;
    Press({Key::F, Key::G, Key::Space});
    RunFrames(1);
    EXPECT_TRUE(cheats._legend->IsActiveSelf());
    EXPECT_EQ(Row().WeaponCount(), 2) << "Space comes first";
    EXPECT_EQ(Row()._fireRateCount, fireRate);
    Press({Key::G});
    EXPECT_EQ(Row()._rangeCount, range) << "within the second, a gate does nothing";
    RunSeconds(1.1f);
    Press({Key::G});
    EXPECT_EQ(Row()._rangeCount, range + CheatMenu::StatKeyCount);
}

TEST_F(DevToolsTest, TheArrowsGoThroughTheHeroesWithGatesAndStopAtEitherEnd) {
    BootToMenu();
    Cheats().EnableHeroButtons = true;
    const auto step = [&](Key arrow) {
        // The wait comes before the press, so that the lock left by the step before has run out.
        RunSeconds(1.1f);
        Press({arrow});
        return Row().HeroType;
    };
    EXPECT_EQ(step(Key::Down), SuperHeroType::Weblin);
    EXPECT_EQ(step(Key::Up), SuperHeroType::Gauntor);
    RunSeconds(1.1f);
    Cheats().SetWeapon(UnlockableHeroCount - 1);
    EXPECT_EQ(Row().HeroType, SuperHeroType::Mystaro);
    // The heroes past it have no gate of their own.
    EXPECT_EQ(step(Key::Up), SuperHeroType::Mystaro);
    // An index beyond the heroes changes neither the hero nor the number of hands.
    Cheats().SetWeapon(99);
    EXPECT_EQ(Row().HeroType, SuperHeroType::Mystaro);
    EXPECT_EQ(Row().WeaponCount(), 1);
}

TEST_F(DevToolsTest, TheKeysFlyAnObjectAtItsSpeedAlongEitherAxisOrBoth) {
    // Two axes add up without being evened out: 5 along each gives the square root of 50, about
    // 7.071.
    for (const auto& [keys, distance] : {std::pair(std::vector{Key::D}, 5.0f), {{Key::A, Key::W}, 7.071f}}) {
        SceneObject& shelf = CreateObject("Shelf");
        shelf.Add<WasdController>();
        for (const Key key : keys) Input::FeedKey(key, true);
        RunSeconds(1);
        for (const Key key : keys) Input::FeedKey(key, false);
        RunFrames(1);
        EXPECT_NEAR(glm::length(shelf.Position()), distance, 0.1f);
        EXPECT_EQ(shelf.Position().y, 0);
        shelf.Destroy();
    }
}

TEST_F(DevToolsTest, TheFramingGridCentresItsCellsOnItselfAndDrawsOnlyWhenAsked) {
    SceneObject& frame = CreateObject("Frame").SetPosition({1, 2, 3});
    auto& grid = frame.Add<SceneGizmo>();
    EXPECT_TRUE(grid.CellCentres().empty());
    grid.gridSizeX = 2;
    grid.gridSizeY = 1;
    grid.cellSize = 2;
    // Two cells of size 2 around x = 1 have their centres one unit to either side, at 0 and 2.
    EXPECT_THAT(grid.CellCentres(), testing::ElementsAre(IsNear({0, 2, 3}), IsNear({2, 2, 3})));

    RunFrames(1);
    EXPECT_TRUE(frame.GetInChildren<LineRenderer>() == nullptr);
    grid.overlay = true;
    RunFrames(1);
    EXPECT_EQ(frame.ChildCount(), 4) << "the rows, the columns and a target for each cell";
    grid.overlay = false;
    RunFrames(2);
    EXPECT_EQ(frame.ChildCount(), 0);
}

}  // namespace
