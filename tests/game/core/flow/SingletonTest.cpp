/*
 * Tests which copy of a manager survives when scenes are opened one after another. Each small
 * manager type carries a number, so the copy that answers Instance() can be told by its mark. A
 * last test checks that a start handler follows its enabled state.
 */
#include "game/core/flow/Singleton.h"

#include "game/core/flow/OnStartHandler.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Keeper : PersistentSingleton<Keeper> {
    int mark = 0;
};

struct Local : Singleton<Local> {
    int mark = 0;
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, AMissingManagerIsMadeOnce) {
    EXPECT_FALSE(Keeper::HasInstance());
    Keeper::Instance().mark = 7;
    EXPECT_EQ(Keeper::Instance().mark, 7);
    EXPECT_EQ(FindAll<Keeper>().Count(), 1);
}

TEST_F(SingletonTest, TheFirstPersistentManagerOutlivesLoadsAndTheLastLocalOneWins) {
    const auto sceneMarked = [](int mark) {
        return [mark](Scene& scene) {
            scene.Add("Parent").AddChild("Keeper").Add<Keeper>().mark = mark;
            scene.Add("Local").Add<Local>().mark = mark;
        };
    };
    Scenes::Open(sceneMarked(1));
    const Ref<SceneObject> parent = FindObject("Parent");
    // This load brings in a second copy of both managers, so each type has to settle which one
    // stays.
    Scenes::Open(sceneMarked(2));
    RunFrames();

    EXPECT_EQ(Keeper::Instance().mark, 1);
    EXPECT_EQ(FindAll<Keeper>().Count(), 1);
    // The surviving Keeper is a child of Parent, so Parent must outlive the load with it.
    EXPECT_TRUE(parent);
    EXPECT_EQ(Local::Instance().mark, 2);
}

TEST_F(SingletonTest, AManagerAskedForBeforeItsCreationStepIsFoundAndStillPersists) {
    struct Early : Component {
        // Runs before the scene's own Keeper has been created. Finding that Keeper gives 1 + 10 =
        // 11, whereas a new one made on the spot would hold 10.
        void OnCreate() override { Keeper::Instance().mark += 10; }
    };
    Scenes::Open([](Scene& scene) {
        scene.Add("Early").Add<Early>();
        scene.Add("Keeper").Add<Keeper>().mark = 1;
    });
    Scenes::Open([](Scene&) {});
    EXPECT_EQ(Keeper::Instance().mark, 11);
}

TEST_F(SingletonTest, AStartHandlerHearsARunStartOnlyWhileEnabled) {
    int starts = 0;
    auto& handler = CreateObject().Add<OnStartHandler>();
    handler.OnStart.Wire([&starts] { ++starts; });
    EventManager::OnClickStart.Raise();
    handler.SetEnabled(false);
    EventManager::OnClickStart.Raise();
    EXPECT_EQ(starts, 1);
}

}  // namespace
