#pragma once

#include "content/scenes/Scenes.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Inspection.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/GameManager.h"
#include "support/EngineTest.h"

/// A test on the real game: its own scenes, a scratch data folder, and a player who can only tap.
///
///     BootToMenu(AtLevel(7));
///     StartRun();
class GameTest : public EngineTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }

    static GameData AtLevel(int level) {
        GameData record;
        record.Level = level;
        return record;
    }

    /// Launches the game on whatever the stores hold, and runs it until scene 1 has had its first frames. On a fresh
    /// folder that is level 1, waiting for the first tap. Set preferences with `engine::Prefs` beforehand.
    void Boot() {
        relaunchedOnly = false;
        scenes::Register();
        engine::Scenes::Open(0);
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::IsLoaded(GameManager::RunnerSceneIndex); }, 10));
        RunFrames(2);
    }

    /// Launches the game for a player who has this record and has played before, and so, unless a test says otherwise,
    /// has seen the menu's tutorials too.
    void BootToMenu(const GameData& record = {}) {
        engine::Prefs::SetInt(PreferenceKeys::FirstRunnerTutorial, 1);
        if (!showMenuTutorials) {
            for (const std::string_view seen :
                 {PreferenceKeys::TutorialShown, PreferenceKeys::ColorTutorialShown, PreferenceKeys::PetTutorialShown})
                engine::Prefs::SetInt(seen, 1);
        }
        engine::SaveStore::Save(DataManager::RecordKey, record);
        Boot();
    }

    /// Closes the game as a player would and launches it again.
    void Reboot() {
        runtime->Quit();
        Relaunch();
        Boot();
    }

    /// Only the engine starts again: until `Boot` there are no scenes, and a manager asked for meanwhile is a blank one
    /// made on the spot (the menu's tabs of such a one are an empty list), so the steps below refuse to act.
    void Relaunch() {
        EngineTest::Relaunch();
        relaunchedOnly = true;
    }

    /// Taps the control of that name, as soon as it can be reached and holds still, which an opening popup's do not.
    void Tap(std::string_view name) {
        ASSERT_FALSE(relaunchedOnly) << "the game was relaunched but not booted again, so there is no " << name
                                     << " to tap";
        engine::Vec2 last(-100);
        int64_t lastFrame = -1;
        bool still = false;
        const auto reachable = [&] {
            const engine::TapTarget target = engine::FindTapTarget(name);
            if (std::exchange(lastFrame, engine::Time::Frame()) != engine::Time::Frame())
                still = glm::distance(std::exchange(last, target.screenPoint), target.screenPoint) < 2;
            return still && target.state == engine::TapTarget::State::Reachable;
        };
        ASSERT_TRUE(RunUntil(reachable, 5)) << name << " cannot be tapped " << engine::FindTapTarget(name).coveredBy;
        TapAt(engine::FindTapTarget(name).screenPoint);
    }

    /// Sends away whatever offers and leaderboards lie over the menu.
    void ClearTheMenu() {
        ASSERT_FALSE(relaunchedOnly) << "the game was relaunched but not booted again, so there is no menu";
        const auto is = [](const char* name, engine::TapTarget::State state) {
            return engine::FindTapTarget(name).state == state;
        };
        // The tab bar stays in reach of the leaderboards, which cover the page's own controls.
        const auto covered = [&] {
            return is("HomeTab", engine::TapTarget::State::Covered) || is("Play", engine::TapTarget::State::Covered);
        };
        for (int turn = 0; turn < 50 && covered(); ++turn) {
            RunSeconds(0.6f);
            for (const char* way : {"Accept", "Close", "Continue"}) {
                if (is(way, engine::TapTarget::State::Reachable)) TapAt(engine::FindTapTarget(way).screenPoint);
            }
        }
    }

    void StartRun() {
        ClearTheMenu();
        Tap("Play");
        ASSERT_EQ(State(), GameStateName::GameInProgress);
    }

    bool showMenuTutorials = false;
    bool relaunchedOnly = false;  ///< Since the last `Relaunch`, nothing has booted the game.

    static std::string_view State() { return Game().CurrentState->GetName(); }
    [[nodiscard]] bool RunUntilState(std::string_view state, float seconds = 60) {
        return RunUntil([state] { return State() == state; }, seconds);
    }

    /// Whether a text in sight contains this.
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(engine::ShownTexts(),
                                   [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
    }
};
