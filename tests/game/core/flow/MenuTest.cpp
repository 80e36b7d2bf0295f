/*
 * Plays through the menu as a player would, from the loading screen to a run and back, with taps,
 * keys and fed pointer moves. Most tests boot to the menu with a record at some level, change what
 * the managers hold, and then look at the state, the texts in sight or the panels that are active.
 * The middle of the suite loses a run on purpose to get back to the menu. The layout tests repeat
 * their checks at several screen sizes, letting time pass after each tap so that the page has
 * settled.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/services/local/ServiceLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/flow/MenuButtons.h"
#include "game/core/flow/PlayLook.h"
#include "game/core/interface/ProgressBar.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/player/Player.h"
#include "game/services/GameSettings.h"
#include "game/services/energy/EnergyManager.h"
#include "support/GameTest.h"
#include "support/TextsInSight.h"

using namespace engine;

namespace {

class MenuTest : public GameTest {
protected:
    static LoadoutState& Menu() { return *Game().FindState(GameStateName::Loadout).As<LoadoutState>(); }

    /// -1 when there is none.
    static int ShownTheme() {
        // Find gives a pointer into the list, so its distance from data() is the theme's index.
        const auto& themes = Game().ThemeDataList;
        const auto* shown = themes.Find([](const auto& theme) { return theme.Environment->IsActive(); });
        return shown ? int(shown - themes.data()) : -1;
    }

    // Sets the state directly, so no run has to be lost by playing. It ends in the menu, with the
    // Restart button pressed as a player would.
    void LoseAndRestart() {
        Game().SwitchState(GameStateName::GameOver);
        Tap("Restart");
    }
};

TEST_F(MenuTest, LoadingWaitsAtNinetyPercentForTheAdvertisingService) {
    // Opens the first scene by hand, because the test has to stop while the game is still loading.
    scenes::Register();
    Scenes::Open(0);
    // The service starts but never reports back, which keeps the loading bar at 90 percent until
    // this is cleared.
    Use<LocalAdvertising>().failures.silentStart = true;
    Tap("Privacy");
    EXPECT_THAT(Use<Audio>().played, testing::SizeIs(1)) << "its buttons sound like all the others";
    Tap("ReadPolicy");
    RunSeconds(0.6f);
    EXPECT_TRUE(Shows("NOTHING IS SENT"));
    Tap("GotIt");
    EXPECT_FALSE(Shows("NOTHING IS SENT"));
    // Without an address the policy is shown in the game; with one, the same button opens the
    // browser.
    GameSettings::PrivacyAddress.Set("https://korvel.example/privacy");
    Tap("ReadPolicy");
    RunSeconds(0.6f);
    EXPECT_FALSE(Shows("NOTHING IS SENT")) << "the browser shows the policy instead";
    EXPECT_THAT(Use<ServiceLog>().Lines("browser"), testing::SizeIs(1));
    Tap("Accept");
    EXPECT_TRUE(Shows("LOADING... 90%"));
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::PrivacyAccepted), 1);
    // These belong to the scene that comes next, so none may have been made while loading still
    // waits.
    EXPECT_FALSE(GameManager::HasInstance() || DataManager::HasInstance() || SoundManager::HasInstance());

    // The page is opened before the service answers. Loading is then able to go on, but has to
    // wait until the reader accepts.
    Tap("Privacy");
    Use<LocalAdvertising>().failures.silentStart = false;
    RunSeconds(1);
    EXPECT_TRUE(Shows("YOUR PRIVACY")) << "it is not snatched away from its reader";
    Tap("Accept");
    RunFrames(3);
    EXPECT_TRUE(Scenes::IsLoaded(GameManager::RunnerSceneIndex));
}

TEST_F(MenuTest, AFirstLaunchGoesStraightIntoLevelOneAndWaitsForATap) {
    Boot();
    RunSeconds(1);
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    // The run has been in progress for a second, yet the row hasn't moved, as it waits for a tap.
    EXPECT_EQ(Game().Player->Position().z, 0);
    EXPECT_TRUE(Shows("DRAG TO MOVE"));
    EXPECT_FALSE(Shows("PLAY"));

    const Vec2 middle = Screen::Size() / 2.0f;
    TapAt(middle);
    RunSeconds(1);
    EXPECT_GT(Game().Player->Position().z, 1);
    EXPECT_TRUE(Shows("DRAG TO MOVE")) << "a tap is not yet a drag";
    Input::FeedPointerButton(middle, true);
    RunFrames(2);
    // Four steps of 8 pixels make 32, which still counts as shaking; the jump to 60 below counts
    // as a drag.
    for (int step = 1; step <= 4; ++step) {
        Input::FeedPointerMove(middle + Vec2(8.0f * float(step), 0));
        RunFrames();
    }
    EXPECT_TRUE(Shows("DRAG TO MOVE")) << "a finger that shook is not a drag either";
    Input::FeedPointerMove(middle + Vec2(60, 0));
    RunFrames(2);
    Input::FeedPointerButton(middle + Vec2(60, 0), false);
    RunFrames(2);
    EXPECT_FALSE(Shows("DRAG TO MOVE"));

    // The way straight into a run is for the first launch only; the next one opens the menu.
    Reboot();
    EXPECT_EQ(State(), GameStateName::Loadout);
}

TEST_F(MenuTest, AnArrowKeyStartsTheFirstRunAsADragWould) {
    // One key press does the work of both the tap and the drag: it starts the row, steers it and
    // removes the hint.
    Boot();
    RunSeconds(1);
    Input::FeedKey(Key::Right, true);
    RunSeconds(1);
    Input::FeedKey(Key::Right, false);
    RunFrames(2);
    EXPECT_GT(Game().Player->Position().z, 1);
    EXPECT_GT(Game().Player->Position().x, 0.5f) << "and steers the row on its way";
    EXPECT_FALSE(Shows("DRAG TO MOVE"));
}

TEST_F(MenuTest, FromLevelSixPlayNeedsANetwork) {
    BootToMenu(AtLevel(5));
    App::SetOnline(false);
    // Level 5 can still be played offline, which the level set below no longer can.
    StartRun();
    LoseAndRestart();

    Data().Level = 6;
    Tap("Play");
    // The network is still off, so trying again must leave the player in the menu with the same
    // message.
    Tap("Retry");
    EXPECT_EQ(State(), GameStateName::Loadout);
    EXPECT_TRUE(Shows("NO CONNECTION"));

    App::SetOnline(true);
    Tap("Retry");
    // Passes only if the message is gone, as the Play button has to be reachable again.
    StartRun();
}

TEST_F(MenuTest, EveryLevelButTheFirstCostsEnergy) {
    BootToMenu();
    EnergyManager& energy = EnergyManager::Instance();
    // Energy is switched on here by the test, and the loop then spends it down to nothing.
    energy._isEnergyActive = true;
    while (energy.IsEnergyEnough()) energy.SpendEnergy();
    // The first level starts although no energy is left.
    StartRun();
    LoseAndRestart();

    Data().Level = 2;
    Menu().StartGame();
    EXPECT_EQ(State(), GameStateName::Loadout);
    energy.IncreaseEnergy(1);
    Menu().StartGame();
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    // The one unit that was added has been spent by starting the level.
    EXPECT_FALSE(energy.IsEnergyEnough());
}

TEST_F(MenuTest, PlayShowsBeforehandThatItWillAskForEnergy) {
    BootToMenu(AtLevel(2));
    ClearTheMenu();
    EnergyManager& energy = EnergyManager::Instance();
    const PlayLook& look = *FindFirst<PlayLook>();
    // Runs a frame first, so that the look can follow the last change. It also checks that the
    // dimmed face and the empty tag agree, so each use below tests both.
    const auto looksTired = [&] {
        RunFrames();
        const bool dim = look.button->Get<Image>()->sprite == look.tiredFace;
        EXPECT_EQ(dim, look.emptyTag->IsActive());
        return dim;
    };
    EXPECT_FALSE(looksTired());
    while (energy.IsEnergyEnough()) energy.SpendEnergy();
    EXPECT_TRUE(looksTired());

    Tap("Play");
    // The button only looks tired; it has to stay tappable, because the tap is what offers more
    // energy.
    EXPECT_TRUE(RunUntil([] { return Shows("OUT OF ENERGY"); }, 1)) << "it still asks";
    EXPECT_EQ(State(), GameStateName::Loadout);
    Tap("Close");
    // The energy is still empty here, so only the level can have brought the normal look back.
    Data().Level = 1;
    EXPECT_FALSE(looksTired()) << "the first level is free";
    Data().Level = 2;
    energy.IncreaseEnergy(1);
    EXPECT_FALSE(looksTired());
}

TEST_F(MenuTest, TheThemeChangesEveryFiveLevelsUnlessMarketingChoosesIt) {
    BootToMenu();
    // Gives the theme seen during the run, and checks on the way that the menu shows none.
    const auto themeOfRun = [this] {
        StartRun();
        const int theme = ShownTheme();
        LoseAndRestart();
        EXPECT_EQ(ShownTheme(), -1);
        return theme;
    };
    // The values fit (level - 1) / 5 in whole numbers, starting over after four themes: level 20
    // gives 19 / 5 = 3, and 21 gives 4, which is theme 0 again.
    for (const auto& [level, theme] : {std::pair{5, 0}, {6, 1}, {20, 3}, {21, 0}}) {
        Data().Level = level;
        EXPECT_EQ(themeOfRun(), theme) << level;
    }

    // The level stays at 21, whose own theme would be 0, so the chosen skin has to win over it.
    // Its enum value is also its index in the theme list.
    CpiManager::Instance().CpiModeActive = true;
    for (const auto theme : {CpiManager::BackgroundTheme::BlueCity, CpiManager::BackgroundTheme::Custom}) {
        CpiManager::Instance().BackgroundSkin = theme;
        EXPECT_EQ(themeOfRun(), int(theme));
    }
}

TEST_F(MenuTest, TheMenuTakesTheViewBackFromTheFinish) {
    BootToMenu();
    StartRun();
    CameraManager::Instance().EnableFinishCamera();
    // The finish camera has taken over, so the menu's camera is off until the restart turns it on
    // again.
    EXPECT_FALSE(Game().MergeCamera->IsActive());
    LoseAndRestart();
    EXPECT_TRUE(Game().MergeCamera->IsActive());
    EXPECT_FALSE(CameraManager::Instance()._finishCam->Object().IsActive());
}

TEST_F(MenuTest, EachTabShowsItsOwnPanelAndOnlyHomeLeavesTheBoardFree) {
    BootToMenu();
    // Home comes last, so that it's opened from another page and has to close that page and clear
    // the popup flag.
    const std::pair<const char*, Ref<SceneObject>> tabs[] = {
        {"HandsTab", Menu()._handsPanel}, {"GatesTab", Menu()._gatesPanel}, {"PetsTab", Menu()._petsPanel},
        {"ShopTab", Menu()._shopPanel},   {"HomeTab", Menu()._homePanel},
    };
    for (const auto& [tab, opened] : tabs) {
        Tap(tab);
        for (const auto& other : tabs) EXPECT_EQ(other.second->IsActive(), other.second == opened) << tab;
        EXPECT_EQ(Game().PopupActive, opened != Menu()._homePanel) << tab;
    }
}

TEST_F(MenuTest, APagesListEndsAboveItsChosenTab) {
    BootToMenu(AtLevel(30));
    // Gives the height on screen of a rect's lower edge for -1 and of its upper edge for 1. Screen
    // y grows upwards, so the list is clear of the tab when its lower edge is the greater.
    const auto edge = [](const SceneObject& object, float side) {
        const UiRect& rect = *object.Get<UiRect>();
        return rect.LocalToScreen({0, side * rect.Height() / 2}).y;
    };
    using enum MenuButtons::MenuButton;
    const struct {
        const char *tab, *list;
        MenuButtons::MenuButton button;
    } pages[] = {{"HandsTab", "Heroes", Hands}, {"GatesTab", "GateKinds", Gates}};
    // A usual phone, a longer one and a tablet, since the room between list and tabs changes with
    // the proportions.
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        Screen::SetSize(size);
        for (const auto& page : pages) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", page.tab, size.x, size.y));
            Tap(page.tab);
            RunSeconds(1);
            // The enum value is the index into the bar's images, so the order of the two must
            // agree.
            const SceneObject& chosen = MenuButtons::Instance().buttonImages[int(page.button)]->Object();
            EXPECT_GT(edge(*FindObject(page.list), -1), edge(chosen, 1));
        }
    }
}

// With the energy's countdown showing and numbers as long as a save can hold, on the tabs that hang under it. The
// board's labels stand behind the other tabs' pages, so only the home tab is checked for letters that cross.
TEST_F(MenuTest, TheHomeHandsAndGatesTabsAreReadableAndClearOfTheEnergyCountdownAtEverySize) {
    // Saved before booting, so that the game starts without energy and its countdown is on screen.
    SaveStore::Save(EnergyManager::EnergySaveKey, 0);
    GameData record = AtLevel(100000);
    // Ten digits each, the longest numbers that these labels will have to fit.
    record.Coins = record.Diamonds = record.SkipIt = std::numeric_limits<int>::max();
    record.WeaponMaxIndex = record.WeaponIndex = 3;
    BootToMenu(record);
    const SceneObject& countdown = *EnergyManager::Instance()._energyTimerParent;
    const UiRect& tag = *countdown.Get<UiRect>();
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        Screen::SetSize(size);
        for (const char* tab : {"HomeTab", "HandsTab", "GatesTab"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", tab, size.x, size.y));
            Tap(tab);
            RunSeconds(1.5f);
            // Were the countdown hidden, the overlap check below would prove nothing, so the test
            // stops here.
            ASSERT_TRUE(countdown.IsActive());
            EXPECT_THAT(texts_in_sight::SmallerThan(14), testing::IsEmpty());
            if (std::string_view(tab) == "HomeTab") {
                EXPECT_THAT(texts_in_sight::Crossing(), testing::IsEmpty());
            }

            const Vec2 a = tag.LocalToScreen(tag.LocalRect().min), b = tag.LocalToScreen(tag.LocalRect().max);
            // Sorted by axis, so the checks below hold whichever corner comes out lower on screen.
            const Vec2 low = glm::min(a, b), high = glm::max(a, b);
            for (const auto& shown : texts_in_sight::All()) {
                const Vec2 inside = (shown.box.min + shown.box.max) / 2.0f;
                // A text whose middle lies within the tag is the countdown's own and is left out.
                if (glm::all(glm::greaterThan(inside, low)) && glm::all(glm::lessThan(inside, high))) continue;
                // The width and height shared by the two boxes, negative on an axis where they are
                // apart. They collide only if both exceed 2 pixels, so a touch at the edges
                // passes.
                const Vec2 overlap = glm::min(high, shown.box.max) - glm::max(low, shown.box.min);
                EXPECT_FALSE(overlap.x > 2 && overlap.y > 2) << shown.text << " runs under the countdown";
            }
        }
    }
}

TEST_F(MenuTest, ShopAndGoalPagesShowOneAtATimeStartingWithTheFirst) {
    // Made on an inactive object, because becoming active is what shows the first pages, and the
    // lists must be filled by then.
    MenuButtons& bar = CreateObject().SetActive(false).Add<MenuButtons>();
    for (int page = 0; page < 2; ++page) {
        bar.ShopButtons.push_back({CreateObject(), CreateObject()});
        bar.GoalButtons.push_back({CreateObject(), CreateObject().Add<Text>(), CreateObject(), CreateObject()});
    }
    const auto shown = [](const auto& pages) {
        return std::pair(pages[0].panel->IsActive(), pages[1].panel->IsActive());
    };

    bar.Object().SetActive(true);
    EXPECT_EQ(shown(bar.ShopButtons), std::pair(true, false));
    EXPECT_EQ(shown(bar.GoalButtons), std::pair(true, false));

    bar.CheckShopButtons(bar.ShopButtons[1].button);
    // A button that isn't in the list matches no page, so all the goal pages are closed, while the
    // shop pages are not affected.
    bar.CheckGoalButtons(CreateObject("NotListed"));
    EXPECT_EQ(shown(bar.ShopButtons), std::pair(false, true));
    EXPECT_EQ(shown(bar.GoalButtons), std::pair(false, false));
}

TEST_F(MenuTest, ASettingsSwitchShowsWhatItStored) {
    BootToMenu();
    Tap("Settings");
    RunSeconds(0.6f);
    Tap("Music");
    const SoundManager& sounds = SoundManager::Instance();
    // The default of 1 differs from the expected 0, so a switch that stored nothing would fail
    // here.
    EXPECT_EQ(Prefs::GetInt("MusicPreference", 1), 0);
    EXPECT_EQ(sounds.musicToggle[0]->sprite, sounds.offImage);
    // Only the music was switched, so the sound's own switch keeps its image.
    EXPECT_EQ(sounds.soundToggle[0]->sprite, sounds.onImage);
    Tap("Close");
    // The run can start only if closing the settings has freed the menu again.
    StartRun();
}

TEST_F(MenuTest, TheMenuIsUsableAfterALostCityBattle) {
    BootToMenu();
    // An empty scene stands in for the city, so that loading it works without its contents.
    Scenes::Register(GameManager::CitySceneIndex, [](Scene&) {});
    Game().LoadIdle(false);
    RunFrames(3);
    LoseAndRestart();

    // Losing has to unload the city and clear its flag, as the runner stands still while the flag
    // is set.
    EXPECT_FALSE(Game().IsIdleScene || Scenes::IsLoaded(GameManager::CitySceneIndex));
    EXPECT_TRUE(Game().MergeAreaUI->IsActive());
    Tap("HomeTab");
    StartRun();
}

TEST_F(MenuTest, TheRunsBarShowsTheLevelAndTheShareOfItsRoad) {
    BootToMenu(AtLevel(3));
    StartRun();
    const ProgressBar& bar = *FindFirst<ProgressBar>();
    // Paused so that the row stays at the given place while the frame updates the bar.
    Game().PauseGame();
    Game().Player->Object().SetPosition({0, 50, 110});
    RunFrames();
    EXPECT_EQ(bar._levelText->text, "3");
    // At this level z = 110 is half of the road, so the bar is half full; the height of the row
    // doesn't count.
    EXPECT_FLOAT_EQ(bar._progressImage->fill, 0.5f);

    Game().SwitchState(GameStateName::GameOver);
    EXPECT_EQ(bar._progressImage->fill, 0);
}

}  // namespace
