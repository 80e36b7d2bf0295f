/*
 * Checks how copies of templates are handed out, given back and freed through the pools that
 * LevelManager keeps. A test builds a template with Thing, takes copies with Take and returns them
 * with GiveBack, which goes through the copy's own PoolableObject. Taking runs frames because a
 * copy learns its pool in its first frame. Later takes then show which copies the pool kept.
 */
#include "content/kit/Bodies.h"
#include "content/scenes/RunnerScene.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolSettings.h"
#include "game/core/pooling/PoolableObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ObjectPoolTest : public EngineTest {
protected:
    // Pools are reached through LevelManager's instance, so a scene that holds one has to be open
    // before a test body starts.
    ObjectPoolTest() {
        Scenes::Open([](Scene& scene) { scenes::RunnerScene(scene).AddManager<LevelManager>("LevelManager"); });
    }

    // Asking again for a name has to yield the same template: the Keg test sets PoolName through
    // one call and relies on it in the next.
    static SceneObject& Thing(std::string_view name, float lifeTime = 0) {
        return Template(name, [=](SceneObject& root) {
            kit::Trigger(root, {});
            root.Add<PoolableObject>().LifeTime = lifeTime;
        });
    }
    static ObjectPool& PoolOf(SceneObject& object) { return LevelManager::Instance().GetOrAddPool(object); }
    /// A copy that has had its first frame, and so knows its pool.
    Ref<SceneObject> Take(SceneObject& original) {
        const Ref<SceneObject> copy = PoolOf(original).Get();
        RunFrames();
        return copy;
    }
    static void GiveBack(const Ref<SceneObject>& object) { object->Get<PoolableObject>()->Destroy(); }
};

TEST_F(ObjectPoolTest, KeysIgnoreCopyMarksAndBlanks) {
    ObjectPool& pool = LevelManager::Instance().GetOrAddPool(Thing("Red Barrel"), {}, 3);
    EXPECT_EQ(&PoolOf(pool.Get()), &pool);
    EXPECT_EQ(&LevelManager::Instance().GetOrAddPool(Thing("RedBarrel (1)"), {}, 9), &pool);
    // Three were made and one taken. The 9 asked for under the same key does not enlarge the
    // existing pool.
    EXPECT_EQ(pool.FreeInstances.Count(), 2);
    // A mark of (1) is dropped from the key, but (2) stays part of it and leads to another pool.
    EXPECT_NE(&PoolOf(Thing("Red Barrel (2)")), &pool);

    Thing("Keg").Get<PoolableObject>()->PoolName = "Red Barrel";
    EXPECT_EQ(&PoolOf(Thing("Keg")), &pool);
}

TEST_F(ObjectPoolTest, HandsOutTheLastGivenBackAndNeverTheSameTwice) {
    const auto first = Take(Thing("Box")), second = Take(Thing("Box"));
    GiveBack(first);
    GiveBack(second);
    // Were this second return to enter the free list again, the next two takes would both yield
    // the same object.
    GiveBack(second);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(Take(Thing("Box")), second);
    EXPECT_EQ(Take(Thing("Box")), first);
    EXPECT_FALSE(PoolOf(Thing("Box")).HasFreeInstance());
}

TEST_F(ObjectPoolTest, SkipsCopiesThatWereDestroyedOrAreAboutToBe) {
    const auto destroyed = Take(Thing("Box"));
    LevelManager::Instance().FreePools();
    destroyed->Destroy();
    RunFrames();
    // The free copy in the pool is already destroyed, so Get has to pass over it and make a new
    // one.
    const Ref<SceneObject> discarded = PoolOf(Thing("Box")).Get();
    GiveBack(discarded);  // before its first frame
    LevelManager::Instance().FreePools();

    // The discarded copy did not know its pool yet, so giving it back destroys it. It may still
    // look alive when Take asks, but must not be chosen, and it is gone once Take has run its
    // frames.
    EXPECT_TRUE(Take(Thing("Box")));
    EXPECT_FALSE(discarded);
}

TEST_F(ObjectPoolTest, OnlyAnEmptiedRootHolderGoesWithItsLastChild) {
    for (const auto& [name, hasDie, goes] :
         {std::tuple{"GateRoot", true, true}, {"GateRoot", false, false}, {"Gate", true, false}}) {
        const Ref<SceneObject> holder = CreateObject(name);
        if (hasDie) holder->Add<Die>();
        const auto left = Take(Thing("Box"))->SetParent(holder).Get<PoolableObject>();
        const auto right = Take(Thing("Box"))->SetParent(holder).Get<PoolableObject>();
        left->Destroy();
        RunFrames();
        EXPECT_TRUE(holder);
        right->Destroy();
        RunFrames();
        // Both the Root name and the Die component are needed, as the second and third cases lack
        // one each and keep their holder.
        EXPECT_EQ(!holder, goes) << name << hasDie;
        // The copies outlive the holder, so they must have left it before it was destroyed.
        EXPECT_TRUE(left && right);
    }
}

TEST_F(ObjectPoolTest, FreePoolsSparesWhatTheMenuAndCityKeep) {
    const auto box = Take(Thing("Box"));
    const List<Ref<SceneObject>> kept{Take(Thing("Chest 3")), Take(Thing("Single Square")),
                                      Take(Thing("HandWorldCanvas"))};
    LevelManager::Instance().FreePools();
    EXPECT_FALSE(box->IsActive());
    for (const auto& object : kept) EXPECT_TRUE(object->IsActive()) << object->Name();
}

TEST_F(ObjectPoolTest, ALifeTimeStartsAnewWithEachActivation) {
    const auto spark = Take(Thing("Spark", 2));
    RunSeconds(1);
    GiveBack(spark);
    ASSERT_EQ(Take(Thing("Spark")), spark);
    // With the first second still counted, the spark would go out after one more. It lasts 1.9 and
    // ends by 2.1, so its two seconds began again.
    RunSeconds(1.9f);
    EXPECT_TRUE(spark->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(spark->IsActive());
}

TEST_F(ObjectPoolTest, SettingsGiveNothingWithoutATemplateOrRoomToGrow) {
    EXPECT_FALSE(PoolSettings{}.GetFromPool());
    PoolSettings fixed{.GameObjectToPool = Thing("Box"), .PoolCanExpand = false};
    EXPECT_TRUE(fixed.GetFromPool());
    // The pool's one copy is out and it may not grow, so the result is null.
    EXPECT_FALSE(fixed.GetFromPool());
}

TEST_F(ObjectPoolTest, TheDestroyerTakesWhatLeavesItButNotTheFinish) {
    SceneObject& zone = CreateObject("Zone", [](SceneObject& root) {
        kit::Trigger(root, {});
        root.Add<PoolableObjectDestroyer>();
    });
    const auto box = Take(Thing("Box")), finish = Take(Thing("Finish"));
    // The zone must first have the copies inside it, or moving away would not count as leaving.
    RunFrames(3);
    EXPECT_TRUE(box->IsActive());
    zone.Move({0, 0, 5});
    RunFrames(3);
    EXPECT_FALSE(box->IsActive());
    EXPECT_TRUE(finish->IsActive());
}

}  // namespace
