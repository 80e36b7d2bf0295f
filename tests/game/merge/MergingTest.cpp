/*
 * Plays the merge board with a pointer: crystals are dragged between cells and weapon slots, and
 * the tests compare the saved board, the objects on screen, the sounds and the texts. Most tests
 * boot to the menu with a prepared record; Drag is the whole gesture, while Carry and Drop split
 * it so that the state in between can be checked. Other tests measure the layout at several screen
 * sizes and look for texts that cross each other, the buttons or the hand. Saved data, not only
 * what is shown, is the usual proof that a drop counted or was refused.
 */
#include "engine/audio/Audio.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/system/Interface.h"
#include "engine/ui/system/Survey.h"
#include "game/behaviours/ExpCanvas.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/board/Selector.h"
#include "game/merge/board/Slot.h"
#include "game/merge/board/WeaponStats.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "support/BoardTest.h"
#include "support/TextsInSight.h"

using namespace engine;

namespace {

class MergingTest : public BoardTest {
protected:
    /// Past every unlock popup.
    void SetUp() override { Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, 30); }

    // The cell must hold a crystal, as its position is read without a check. This catches a
    // crystal that is saved on the right cell but drawn elsewhere.
    static void ExpectLyingOn(std::string_view id) {
        EXPECT_THAT(Cell(id).Chest()->Position(), IsNear(Cell(id).CrystalPosition())) << id;
    }
};

TEST_F(MergingTest, BoughtMergedAndSlottedCrystalsStrengthenTheRunAndOutlastARestart) {
    BootToMenu(WithCrystals({}, 50));
    const Player& bare = *Game().Player;
    // Plain numbers, taken before the first crystal is bought, so both passes of the loop compare
    // with the same bare hand.
    const float damage = bare.DamageSum(), interval = bare.FireRate();
    Tap("Buy");
    Tap("Buy");
    Drag("Cell2", "Cell1");
    Drag("Cell1", "Slot2-0");

    // The second pass repeats the same checks after a reboot, so what the first one saw must come
    // back from the save alone.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) Reboot();
        RunSeconds(1.5f);
        EXPECT_THAT(Data().GridData, testing::ElementsAre(GridData{"Slot2-0", 2, 1, 2}));
        EXPECT_EQ(Data().HeroExperience, 200);
        // The slot holds level 2, and the two slots of this weapon take up to level 3 each, so the
        // bar stands at 2 of 6.
        EXPECT_FLOAT_EQ(Board().WeaponStats()->_filledDamage->Value(), 2.0f / 6);
        const WeaponPart& weapon = WeaponManager::Instance().WeaponPrefab()->_weaponParts[1];
        EXPECT_TRUE(weapon.Upgrades[2]->IsActive());

        // The bars' figures are what the run then starts with.
        const WeaponStats& stats = *Board().WeaponStats();
        // Copied before the run starts, since the run's own figures are only known afterwards.
        const std::array shown{stats._damageText->text, stats._fireRateText->text, stats._rangeText->text};
        StartRun();
        const Player& row = *Game().Player;
        EXPECT_GT(row.DamageSum(), damage);
        // FireRate is the time between shots, so stronger means smaller. The bar shows its
        // inverse, as shots per second.
        EXPECT_LT(row.FireRate(), interval);
        EXPECT_EQ(shown,
                  (std::array{FormatNumber(row.DamageSum(), "0.#"), FormatNumber(1 / row.FireRate(), "0.#") + "/s",
                              FormatNumber(row.Range(), "0") + " m"}));
        // Back to the home screen, so that the next pass reboots from there and not from the
        // middle of a run.
        Game().SwitchState(GameStateName::Loadout);
    }
}

TEST_F(MergingTest, EachKindOfDrop) {
    GameData record = WithCrystals({{"Cell1", 3}, {"Cell2", 3}, {"Cell3", 9}, {"Cell4", 9}});
    record.WeaponIndex = record.WeaponMaxIndex = 1;  // Its slots take levels 4 to 6.
    BootToMenu(record);

    const struct {
        const char *why, *from, *to, *sound;
        Crystals after;
    } drops[] = {
        {"off the board", "Cell1", "Stats", "Return", Saved()},
        {"on another level", "Cell1", "Cell3", "Return", Saved()},
        {"below a slot's range", "Cell1", "Slot1-1", "Return", Saved()},
        {"on an empty cell", "Cell1", "Cell9", "Place", {{"Cell2", 3}, {"Cell3", 9}, {"Cell4", 9}, {"Cell9", 3}}},
        {"on its twin", "Cell9", "Cell2", "Merge", {{"Cell2", 4}, {"Cell3", 9}, {"Cell4", 9}}},
        {"above a slot's range", "Cell3", "Slot1-1", "Slot", {{"Cell2", 4}, {"Cell4", 9}, {"Slot1-1", 9}}},
        {"on its twin in a slot", "Cell4", "Slot1-1", "Merge", {{"Cell2", 4}, {"Slot1-1", 10}}},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.why);
        auto& played = Use<Audio>().played;
        // Emptied before the drag, so that a sound found afterwards belongs to this drop.
        played.clear();
        Drag(drop.from, drop.to);
        EXPECT_EQ(Saved(), drop.after);
        EXPECT_TRUE(played.Find([&](const Audio::Played& each) { return each.clip->Name() == drop.sound; }));
        // Counts the crystal objects in the scene, so one that was merged away but left standing
        // would show up.
        EXPECT_EQ(FindAll<Chest>().size(), drop.after.size());
        for (const auto& [id, level] : drop.after) {
            EXPECT_EQ(LevelOn(id), level);
            ExpectLyingOn(id);
        }
    }
    // The slot takes levels 4 to 6 but now holds a 10: its damage stops at the maximum. The weapon
    // as a whole is not at its maximum, because its other slot is still empty.
    EXPECT_FLOAT_EQ(Cell("Slot1-1").Slot()->CurrentDamage(), Cell("Slot1-1").Slot()->MaxDamage());
    EXPECT_FALSE(Board().WeaponStats()->AreStatsMaxLevel());
}

TEST_F(MergingTest, ADragThatIsInterruptedIsCalledOff) {
    BootToMenu(WithCrystals({{"Cell1", 1}}));
    // The popup opens while the crystal is in the air, so the release must send it home and leave
    // nothing selected.
    Carry("Cell1", "Cell6");
    Game().PopupActive = true;
    Drop();
    ExpectLyingOn("Cell1");
    EXPECT_FALSE(Board().GetSelector()->HasClickedGrid());

    // With the popup gone the same drag must work, which proves that the interrupted one left no
    // stale state behind.
    Game().PopupActive = false;
    Drag("Cell1", "Cell6");
    EXPECT_EQ(Saved(), (Crystals{{"Cell6", 1}}));
}

TEST_F(MergingTest, ADragOnAnotherTabNeverReachesTheBoardUnderIt) {
    BootToMenu(WithCrystals({{"Cell1", 1}}));
    Tap("GatesTab");
    // Settings are opened and closed on the way, because the board must stay out of reach after a
    // popup has closed on this tab too.
    Tap("Settings");
    Tap("Close");
    RunSeconds(0.6f);
    Drag("Cell1", "Cell6");
    EXPECT_EQ(Saved(), (Crystals{{"Cell1", 1}}));
}

TEST_F(MergingTest, ASlotWhoseCrystalIsMergedAwayAsksForOneAgain) {
    BootToMenu(WithCrystals({{"Cell1", 3}, {"Slot1-0", 3}, {"Slot2-0", 4}}));
    EXPECT_TRUE(Board().WeaponStats()->AreStatsMaxLevel());
    const Ref<SceneObject> wanted = Cell("Slot1-0").Object().FindDescendant("Wanted");
    EXPECT_FALSE(wanted->IsActiveSelf());
    // The slot's 3 merges with the one on Cell1, which leaves the slot empty: its sign returns and
    // the stats are no longer at their maximum.
    Drag("Slot1-0", "Cell1");
    EXPECT_TRUE(wanted->IsActiveSelf());
    EXPECT_FALSE(Board().WeaponStats()->AreStatsMaxLevel());
}

TEST_F(MergingTest, NoTwoLabelsOfTheHomeTabCross) {
    GameData record = WithCrystals({{"Slot1-1", 12}, {"Cell1", 3}}, 500);
    record.Level = 25;
    record.WeaponIndex = 1;
    record.WeaponMaxIndex = 4;  // Far enough ahead of the crystals on sale to offer a tier up.
    BootToMenu(record);
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::SetSize(size);
        RunSeconds(2.5f);
        // Both labels must be on screen first, or the check for crossings would pass without
        // having looked at them.
        ASSERT_TRUE(Shows("MAX") && Shows("Tier up"));
        EXPECT_THAT(texts_in_sight::Crossing(), testing::IsEmpty());
    }
}

TEST_F(MergingTest, TheRisingExperienceBadgeKeepsClearOfTheButtonsAboveTheSlots) {
    GameData record = WithCrystals({{"Slot1-0", 3}, {"Slot2-0", 3}});
    record.Level = 25;
    BootToMenu(record);
    // The two converted corners are sorted by axis, so the rectangle has its minimum and maximum
    // the right way round however the conversion orders them.
    const auto screenRect = [](const SceneObject& object) {
        const UiRect& rect = *object.Get<UiRect>();
        const Vec2 a = rect.LocalToScreen(rect.LocalRect().min), b = rect.LocalToScreen(rect.LocalRect().max);
        return Rect{glm::min(a, b), glm::max(a, b)};
    };
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        Screen::SetSize(size);
        RunSeconds(1);
        for (const bool firstSlot : {true, false}) {
            SCOPED_TRACE(fmt::format("{}x{}, {} slot", size.x, size.y, firstSlot ? "first" : "second"));
            ExpCanvas::Instance().PlayExpAnim(firstSlot);
            std::string crossed;
            // The badge moves, so it is checked after each frame, for up to 180 frames. The loop
            // ends at the first crossing and keeps the button's name for the message.
            for (int frame = 0; frame < 180 && crossed.empty(); ++frame) {
                RunFrames(1);
                for (const auto& shown : texts_in_sight::All()) {
                    if (shown.text != "+XP") continue;
                    for (const char* button : {"Leaderboard", "DoubleHand"}) {
                        const Ref<SceneObject> object = FindObject(button);
                        if (!object || !object->IsActive()) continue;
                        const Rect rect = screenRect(*object);
                        // The size of the shared area: the smaller maximum less the larger
                        // minimum. Spans of 0 to 10 and 8 to 20 share 2; spans that merely touch
                        // give 0, which does not count as a crossing.
                        const Vec2 overlap = glm::min(rect.max, shown.box.max) - glm::max(rect.min, shown.box.min);
                        if (overlap.x > 0 && overlap.y > 0) crossed = button;
                    }
                }
            }
            EXPECT_EQ(crossed, "");
        }
    }
}

TEST_F(MergingTest, AFullSlotSaysMaxAndStillGivesItsLevels) {
    BootToMenu(WithCrystals({{"Slot1-0", 3}}));
    // Whichever answer it gives, the range text must be active, so a full slot cannot pass by
    // swapping its levels for the word.
    const auto says = [](std::string_view id) {
        EXPECT_TRUE(Cell(id).Slot()->_levelRangeText->Object().IsActive()) << id;
        return Cell(id).Object().FindDescendant("Full")->IsActive() ? "MAX" : "levels";
    };
    EXPECT_STREQ(says("Slot1-0"), "MAX");
    EXPECT_STREQ(says("Slot2-0"), "levels");
    Drag("Slot1-0", "Cell5");
    EXPECT_STREQ(says("Slot1-0"), "levels");
}

TEST_F(MergingTest, ACarriedCrystalLeavesItsNumberBehindUntilItLands) {
    BootToMenu(WithCrystals({{"Cell1", 1}, {"Cell2", 1}, {"Cell3", 2}}, 100));
    const auto numbered = [](std::string_view id) { return Cell(id).Chest()->_levelTextContainer->IsActive(); };

    // Cell3 holds another level, so this drop is refused and the crystal returns with its number.
    Carry("Cell1", "Cell3");
    EXPECT_FALSE(numbered("Cell1"));
    Drop();
    EXPECT_TRUE(numbered("Cell1")) << "after it snapped back";

    Carry("Cell1", "Cell2");
    EXPECT_FALSE(numbered("Cell1"));
    EXPECT_TRUE(numbered("Cell2")) << "so that only the twin's number shows";
    Drop();
    EXPECT_TRUE(numbered("Cell2"));
    // The carried crystal went back to its pool, from which the next purchase takes it.
    Board().BuyChest();
    RunFrames(2);
    EXPECT_TRUE(numbered("Cell1"));
}

TEST_F(MergingTest, OnlyANewBestPairThatHasALookIsCelebrated) {
    BootToMenu(WithCrystals({{"Cell1", 21}, {"Cell2", 21}, {"Cell3", 3}, {"Cell4", 3}}));
    Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, 2);
    Drag("Cell1", "Cell2");
    // The index is one below the level: two 21s make a 22, stored as 21. The record advances
    // although no popup opens, as the crystal wears the look of _chests[14].
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::HighestCrystalIndex), 21);
    EXPECT_FALSE(Game().PopupActive);
    EXPECT_EQ(Cell("Cell2").Chest()->Object().Name(), Board()._chests[14]->Object().Name() + "(Clone)");

    // Put back to 2, since after the 22 a level 4 would no longer be a new best. The merge of two
    // 3s then stores 3.
    Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, 2);
    Drag("Cell3", "Cell4");
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::HighestCrystalIndex), 3);
    EXPECT_TRUE(RunUntil([] { return Shows("NEW CRYSTAL"); }, 1));
}

TEST_F(MergingTest, WithDebugLevelsHoldingTheFirstSlotFillsIt) {
    BootToMenu();
    Board().GetSelector()->_debugLevels = true;
    // Start and target are the same, so this is a press and release in place on an empty slot.
    Drag("Slot1-0", "Slot1-0");
    EXPECT_EQ(Saved(), (Crystals{{"Slot1-0", 2}}));
}

TEST_F(MergingTest, OnATabletTheBoardHasTwoRowsAndStillWorks) {
    Screen::SetSize({768, 1024});
    BootToMenu(WithCrystals({{"Cell1", 1}, {"Cell12", 1}}));
    // Cell6 ends the first row and Cell7 starts the second right under or over Cell1, so the
    // twelve cells stand in two rows of six.
    EXPECT_FLOAT_EQ(Cell("Cell1").Position().y, Cell("Cell6").Position().y);
    EXPECT_FLOAT_EQ(Cell("Cell1").Position().x, Cell("Cell7").Position().x);
    Drag("Cell1", "Cell12");
    EXPECT_EQ(Saved(), (Crystals{{"Cell12", 2}}));
}

TEST_F(MergingTest, TheHintsCaptionKeepsClearOfTheBoardAndTheButtons) {
    BootToMenu(WithCrystals({{"Cell1", 1}, {"Cell2", 1}}));
    // Half the height above the origin is the upper edge only for a rectangle whose origin is its
    // middle.
    const auto screenTop = [](std::string_view name) {
        const UiRect& rect = *FindObject(name)->Get<UiRect>();
        return rect.LocalToScreen({0, rect.Height() / 2}).y;
    };
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::SetSize(size);
        RunSeconds(1.5f);
        ASSERT_TRUE(Shows("Drag to merge!"));

        // The board's origin is the middle of its tray's lower edge.
        const Camera& camera = *Board().GetSelector()->MergeCamera;
        const SceneObject& grid = *Game().FindState(GameStateName::Loadout).As<LoadoutState>()->_gridObject;
        const float board = camera.WorldToScreenPoint(grid.Position()).y;
        const UiRect& caption = *FindObject("HintCaption")->Get<UiRect>();
        // Screen y grows upwards here: the caption's upper edge must lie below the board, and its
        // lower edge above the Play button.
        EXPECT_LT(screenTop("HintCaption"), board);
        EXPECT_GT(caption.LocalToScreen({0, -caption.Height() / 2}).y, screenTop("Play"));
    }
}

TEST_F(MergingTest, TheHintAsksForACrystalOnlyWhileASlotTakesABetterOne) {
    BootToMenu(WithCrystals({{"Slot1-0", 3}, {"Slot2-0", 2}}, 500));
    RunSeconds(2);
    EXPECT_TRUE(Shows("Buy a crystal!"));
    // Two 1s make a 2, and that 2 meets the 2 in the second slot. Both slots then hold a 3, so a
    // further crystal has nowhere to go.
    Tap("Buy");
    Tap("Buy");
    Drag("Cell1", "Cell2");
    Drag("Cell2", "Slot2-0");
    ASSERT_EQ(Saved(), (Crystals{{"Slot1-0", 3}, {"Slot2-0", 3}}));
    RunSeconds(2);
    EXPECT_FALSE(Shows("Buy a crystal!")) << "both slots hold the best that they take";
}

TEST_F(MergingTest, ASlotThatSendsACrystalBackSaysWhy) {
    GameData record = WithCrystals({{"Cell1", 3}, {"Cell2", 5}, {"Slot2-1", 4}});
    record.WeaponIndex = record.WeaponMaxIndex = 1;  // Its slots take levels 4 to 6.
    BootToMenu(record);
    const struct {
        const char *from, *to, *says;
    } drops[] = {
        {"Cell1", "Slot1-1", "Needs\nLevel 4+"},
        {"Cell1", "Slot2-1", "Needs\nLevel 4+"},
        {"Cell2", "Slot2-1", "Drop a 4\nto merge"},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(fmt::format("{} on {}", drop.from, drop.to));
        Drag(drop.from, drop.to);
        EXPECT_TRUE(Shows(drop.says));
        // The reason is shown for a while only. Both slots must then give their range again, hence
        // the count of 2.
        RunSeconds(2);
        EXPECT_EQ(std::ranges::count(ShownTexts(), "Level\n4 - 6"), 2) << "both say their range again";
    }
}

TEST_F(MergingTest, TheHandTurnsUnderAFingerButNotUnderACrystal) {
    BootToMenu(WithCrystals({{"Cell1", 1}}));
    const SceneObject& hand = WeaponManager::Instance().WeaponPrefab()->Object();
    // Copied rather than referenced, because the hand's own rotation changes during the swipes.
    const Quat rest = hand.Rotation();
    const auto swipe = [&](std::string_view from) {
        // Starting on a cell carries its crystal over to the hand; starting on the hand itself
        // presses it in place. Either way the moves that follow are the same.
        Carry(from, hand.Name());
        for (int i = 0; i < 15; ++i) {
            Input::FeedPointerMove(Input::PointerPosition() + Vec2(10, 0));
            RunFrames();
        }
        // Measured before the release, since the hand turns back once it is let go.
        const float turned = Angle(hand.Rotation(), rest);
        Drop();
        return turned;
    };
    EXPECT_LT(swipe("Cell1"), 1);
    // The 15 moves of 10 make a swipe of 150, which is expected to turn the hand by about 90
    // degrees, or 0.6 for each unit.
    EXPECT_NEAR(swipe(hand.Name()), 90, 7) << "also after the finger has left it";
    RunSeconds(2);
    EXPECT_LT(Angle(hand.Rotation(), rest), 1);
}

/// The words that cheer a new crystal stand where they hide neither the hand that it dresses nor a control.
TEST_F(MergingTest, TheCheerAfterANewCrystalKeepsClearOfTheHandAndTheControls) {
    // Widens the rectangle just enough to take in the point. It has to start inside out, with a
    // huge minimum and a hugely negative maximum, so that the first point sets both.
    const auto grow = [](Rect& rect, Vec2 point) { rect = {glm::min(rect.min, point), glm::max(rect.max, point)}; };
    const auto contains = [](const Rect& rect, Vec2 point) {
        return glm::all(glm::greaterThanEqual(point, rect.min)) && glm::all(glm::lessThanEqual(point, rect.max));
    };
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Relaunch();
        // With the record at 0, the merged level 2 counts as a new best. That brings up the popup
        // that is closed below, and the cheer after it.
        Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, 0);
        Screen::SetSize(size);
        BootToMenu(WithCrystals({{"Cell1", 1}, {"Cell2", 1}}));
        Drag("Cell1", "Cell2");
        Tap("Close");
        RunSeconds(1.5f);

        const Ref<SceneObject> cheer = FindObject("Cheer");
        ASSERT_TRUE(cheer && cheer->IsActive());
        const UiRect& words = *cheer->GetInChildren<Text>()->Object().Get<UiRect>();
        Rect covered{Vec2(1e9f), Vec2(-1e9f)};
        // The four corners lie half a size from the middle in each direction, and are converted
        // one by one to get the words' extent on screen.
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
            grow(covered, words.LocalToScreen(corner * words.Size() / 2.0f));

        // The skin's own bounds allow for any pose, so its bent points are taken instead.
        const Camera& camera = *Board().GetSelector()->MergeCamera;
        Rect hand{Vec2(1e9f), Vec2(-1e9f)};
        const SceneObject& shown = WeaponManager::Instance().WeaponPrefab()->Object();
        for (const Ref<SkinnedMeshRenderer>& skin : shown.GetAllInChildren<SkinnedMeshRenderer>()) {
            const SceneObject& place = skin->Object();
            // The baked points are local to the skin, so they are turned and moved into the world
            // before the camera projects them.
            for (const Vec3& point : skin->BakePose().positions)
                grow(hand, Vec2(camera.WorldToScreenPoint(place.Position() + place.Rotation() * point)));
        }
        for (const Ref<MeshRenderer>& part : shown.GetAllInChildren<MeshRenderer>()) {
            const Bounds bounds = part->WorldBounds();
            for (const Vec3& corner : {bounds.min, bounds.max}) grow(hand, Vec2(camera.WorldToScreenPoint(corner)));
        }
        // Two rectangles are apart as soon as one of them ends before the other begins on either
        // axis, so one true comparison of the four is enough.
        EXPECT_TRUE(hand.max.y < covered.min.y || covered.max.y < hand.min.y || hand.max.x < covered.min.x ||
                    covered.max.x < hand.min.x);
        // A control counts as hidden when the point where it is tapped lies within the words, the
        // border included.
        for (const TapTarget& control : TappableControls())
            EXPECT_FALSE(contains(covered, control.screenPoint)) << control.name;
    }
}

}  // namespace
