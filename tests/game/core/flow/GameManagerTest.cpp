/*
 * Tests the stack of game states, the popups and the tablet check of GameManager without the real
 * game's scenes. The fixture builds a manager with two states that write their calls into a shared
 * diary, so the order of entering and leaving can be compared as text. Popups are bare objects
 * with a backdrop and a panel, opened and closed over run frames.
 */
#include "game/core/flow/GameManager.h"

#include "engine/ui/Image.h"
#include "game/services/popups/PopUpManager.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Writes down its calls, each with the state that was current meanwhile.
struct DiaryState : GameManager::GameState {
    std::string_view name;
    std::vector<std::string>* diary = nullptr;

    // Asks the manager for its current state during the call, which is how the diary shows whether
    // the change came before or after it.
    void Note(const char* call) {
        diary->push_back(fmt::format("{} {} in {}", call, name, manager->CurrentState->GetName()));
    }
    void Enter(Ref<GameState>) override { Note("enter"); }
    void Exit(Ref<GameState>) override { Note("exit"); }
    std::string_view GetName() const override { return name; }
};

class GameManagerTest : public EngineTest {
protected:
    GameManagerTest() {
        // The states are added while the object is being built, so the manager finds them when it
        // starts and enters the first, Loadout, by itself. The diary therefore has an entry before
        // a test begins.
        CreateObject("Game", [this](SceneObject& root) {
            game = root.Add<GameManager>();
            for (const std::string_view name : {GameStateName::Loadout, GameStateName::Win}) {
                auto& state = root.AddChild("State").Add<DiaryState>();
                state.name = name;
                state.diary = &diary;
                game->states.push_back(state);
            }
        });
    }

    // The order of the children matters: the tests look for the faded image at index 0 and the
    // scaled panel at index 1.
    static SceneObject& MakePopup() {
        SceneObject& popup = CreateObject("Popup").SetActive(false);
        popup.AddChild("Backdrop").Add<Image>();
        popup.AddChild("Panel");
        return popup;
    }

    std::vector<std::string> diary;
    Ref<GameManager> game;
};

TEST_F(GameManagerTest, TheCurrentStateChangesOnlyAfterEntering) {
    game->SwitchState("Win");
    // Win is entered while Loadout is still current, so a state's Enter must not rely on
    // CurrentState being itself.
    EXPECT_THAT(diary, ElementsAre("enter Loadout in Loadout", "exit Loadout in Loadout", "enter Win in Loadout"));
    EXPECT_TRUE(game->IsGameInWin());
}

TEST_F(GameManagerTest, PushAndPopLeaveTheCurrentStateAlone) {
    // Drops the entry from the start, so that only the calls of push and pop are compared.
    diary.clear();
    game->PushState("Win");
    game->PopState();
    EXPECT_THAT(diary, ElementsAre("exit Loadout in Loadout", "enter Win in Loadout", "exit Win in Loadout",
                                   "enter Loadout in Loadout"));
}

TEST_F(GameManagerTest, RefusalsAreLoggedAndChangeNothing) {
    diary.clear();
    game->SwitchState("Nowhere");
    game->PushState("Nowhere");
    // Only Loadout is on the stack, and the last state can't be popped.
    game->PopState();
    EXPECT_EQ(Log::Count("Can't find the state named Nowhere"), 2);
    EXPECT_TRUE(Log::Contains("Can't pop states, only one in stack."));
    EXPECT_TRUE(diary.empty());
    EXPECT_TRUE(game->IsGameInLoadout());
}

TEST_F(GameManagerTest, PopupsOpenAndCloseWhileTimeStandsStill) {
    int closings = 0;
    PopUpManager::OnPopUpClosed.Join(game, [&closings] { ++closings; });
    SceneObject& popup = MakePopup();
    // Stops the game's time; the popup has to open and close all the same, so its animation can't
    // depend on it.
    game->TimeScale(true);

    game->ShowPopup(popup);
    RunSeconds(0.6f);
    EXPECT_TRUE(game->PopupActive);
    EXPECT_FLOAT_EQ(popup.Child(0).Get<Image>()->color.a, 0.8f);
    EXPECT_THAT(popup.Child(1).LocalScale(), IsNear({1, 1, 1}));

    game->HidePopup(popup);
    // The flag and the event come at once, but the object stays active until its closing animation
    // has run.
    EXPECT_FALSE(game->PopupActive);
    EXPECT_EQ(closings, 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(GameManagerTest, APopupIsActiveUntilTheLastOfAStackCloses) {
    SceneObject &lower = MakePopup(), &upper = MakePopup();
    game->ShowPopup(lower);
    game->ShowPopup(upper);
    game->HidePopup(upper);
    // One popup is still open below, so closing the upper one must not clear the flag.
    EXPECT_TRUE(game->PopupActive);
    game->HidePopup(lower);
    EXPECT_FALSE(game->PopupActive);
}

TEST_F(GameManagerTest, APopupShownAgainWhileClosingStaysOpen) {
    SceneObject& popup = MakePopup();
    game->ShowPopup(popup);
    game->HidePopup(popup);
    // Stops halfway through the closing. The second afterwards is long enough for that closing to
    // end, which must no longer switch the popup off.
    RunSeconds(0.3f);
    game->ShowPopup(popup);
    RunSeconds(1);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_THAT(popup.Child(1).LocalScale(), IsNear({1, 1, 1}));
}

TEST_F(GameManagerTest, ATabletIsLargeAndLessThanTwiceAsLongAsWide) {
    const struct {
        Int2 pixels;
        bool isTablet;
    } screens[] = {{{420, 560}, true}, {{320, 640}, false}, {{300, 400}, false}};
    // At 100 dots per inch the diagonals are 7, about 7.2 and 5 inches. The second screen is large
    // enough but exactly twice as long as wide, and the third is too small.
    Screen::SetDpi(100);
    for (const auto& screen : screens) {
        Screen::SetSize(screen.pixels);
        EXPECT_EQ(game->IsTablet(), screen.isTablet) << screen.pixels.x;
    }
}

}  // namespace
