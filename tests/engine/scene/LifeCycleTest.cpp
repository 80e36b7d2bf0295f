/*
 * Pins down when components are created, enabled, run, disabled and destroyed, and how scenes,
 * templates and copies affect this. Witness components append each step to one shared string,
 * which a test drains and compares as a whole, so both order and absence count. Callbacks on the
 * witness let a test change the object tree in the middle of a step. The last cases check world
 * placement when parents change.
 */
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by all witnesses and readers, so that steps of different objects land in one sequence.
std::string calls;

/// Notes each life-cycle call as "<step>:<object>".
class Witness : public Component {
public:
    // Raised after the step is noted, so whatever a callback sets off appears behind the step that
    // caused it.
    Callback<> whenCreated, whenDisabled, whenDestroyed, eachFrame;

private:
    void Note(const char* step) { calls += fmt::format("{}{}:{}", calls.empty() ? "" : " ", step, Object().Name()); }
    void OnCreate() override { Note("create"), whenCreated(); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"), eachFrame(); }
    void OnDisable() override { Note("disable"), whenDisabled(); }
    void OnDestroy() override { Note("destroy"), whenDestroyed(); }
};

// Serves as a recipe wherever an object or child is made, so the witness is there before the
// creation step.
void Watched(SceneObject& object) {
    object.Add<Witness>();
}

class LifeCycle : public EngineTest {
protected:
    // The string outlives a test, so notes left by the one before must go.
    LifeCycle() { calls.clear(); }
    // Takes the notes and leaves the string empty, so each check sees only the steps since the
    // last call. Tests also call it just to drop the notes of their setup.
    static std::string Calls() { return std::exchange(calls, {}); }
};

TEST_F(LifeCycle, ASceneRunsEachStepForAllBeforeTheNext) {
    Scenes::Open([](Scene& scene) {
        scene.Add("a", Watched).AddChild("b", Watched);
        scene.Add("off", Watched).SetActive(false);
        scene.Add("disabled").Add<Witness>().SetEnabled(false);
        scene.Add("c", Watched);
    });
    // An inactive object gets no step at all, while a disabled component on an active object is
    // still created. Children come right after their parent, before the next root.
    EXPECT_EQ(Calls(), "create:a create:b create:disabled create:c enable:a enable:b enable:c");
    RunFrames();
    EXPECT_EQ(Calls(), "first:a first:b first:c frame:a frame:b frame:c");
}

TEST_F(LifeCycle, TheFirstFrameStepWaitsForTheObjectToBeActiveAndRunsOnce) {
    SceneObject& object = CreateObject("a", Watched).SetActive(false);
    RunFrames();
    EXPECT_EQ(Calls(), "create:a enable:a disable:a");
    object.SetActive(true);
    RunFrames();
    object.SetActive(false).SetActive(true);
    RunFrames();
    // The second switch off and on brings another enable step but no second first-frame step.
    EXPECT_EQ(Calls(), "enable:a first:a frame:a disable:a enable:a frame:a");
}

TEST_F(LifeCycle, AnObjectThatHidesItselfWhenCreatedIsNeverEnabled) {
    CreateObject("a", [](SceneObject& root) { root.Add<Witness>().whenCreated = [&] { root.SetActive(false); }; });
    RunFrames();
    // There is no disable step either, as the component was never enabled.
    EXPECT_EQ(Calls(), "create:a");
}

TEST_F(LifeCycle, SearchesSkipTheInactiveAndFindWhatIsNotYetCreated) {
    Ref<SceneObject> found;
    Scenes::Open([&](Scene& scene) {
        scene.Add("off", Watched).SetActive(false);
        // Runs while "late" has not had its creation step, yet the search already returns it as
        // the last match.
        scene.Add("seeker").Add<Witness>().whenCreated = [&] { found = FindAll<Witness>().back()->Object(); };
        scene.Add("late", Watched);
    });
    EXPECT_EQ(found->Name(), "late");
    EXPECT_EQ(FindFirst<Witness>()->Object().Name(), "seeker");
    EXPECT_EQ(FindFirst<Witness>(Inactive::Include)->Object().Name(), "off");
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfItsFrameAndEmptiesReferences) {
    const Ref<SceneObject> parent = CreateObject("a", Watched), later = CreateObject("later");
    const Ref<Witness> child = parent->AddChild("b").Add<Witness>();
    RunFrames();
    Calls();
    parent->Destroy();
    later->Destroy(1);
    RunFrames();
    // Both objects still get their frame after the call to Destroy. Then the whole tree is
    // disabled before any of it is destroyed.
    EXPECT_EQ(Calls(), "frame:a frame:b disable:a disable:b destroy:a destroy:b");
    // A new object may reuse the freed place, and the old references must stay empty instead of
    // pointing at it.
    CreateObject("takes the free slot").Add<Witness>();
    EXPECT_TRUE(!parent && !child && later);
    EXPECT_THROW(child->Object(), Fault);
    RunSeconds(1.1f);
    EXPECT_FALSE(later);
}

TEST_F(LifeCycle, AFaultEndsOnlyItsCallbackAndNamesTheComponent) {
    struct Clumsy : Component {
        // The object has no children, so this faults in every frame.
        void OnFrame() override { Object().Child(3); }
    };
    CreateObject("Culprit").Add<Clumsy>();
    CreateObject("a", Watched);
    RunFrames();
    EXPECT_THAT(Calls(), testing::EndsWith("frame:a"));
    EXPECT_TRUE(Log::Contains("Clumsy of Culprit"));
    expectedFaults = 1;
}

TEST_F(LifeCycle, NothingIsSpawnedDuringTeardown) {
    Witness& leaving = CreateObject("a").Add<Witness>();
    SceneObject& pooled = CreateObject("pool").AddChild("pooled").SetActive(false);
    pooled.Add<Witness>();
    // Both actions would leave create and enable notes if they took effect, since each object
    // carries a witness.
    leaving.whenDisabled = [&] {
        CreateObject("late", Watched);
        pooled.SetActive(true);
    };
    Calls();
    Relaunch();
    EXPECT_EQ(Calls(), "disable:a destroy:a");
}

TEST_F(LifeCycle, WhatADisableStepSwitchesBackOnGoesThroughBothSteps) {
    SceneObject& parent = CreateObject("a", Watched);
    SceneObject& child = parent.AddChild("b", Watched);
    // Runs inside the parent's disable step. Without a parent the child is active again, but it
    // must still get its disable step before the enable step, so that the two stay paired.
    parent.Get<Witness>()->whenDisabled = [child = Ref(child)] { child->SetParent(nullptr); };
    Calls();
    parent.SetActive(false);
    EXPECT_EQ(Calls(), "disable:a disable:b enable:b");
}

TEST_F(LifeCycle, ADestroyStepMaySpareOneObjectAndTakeAnotherAlong) {
    SceneObject& doomed = CreateObject("a", Watched);
    const Ref<SceneObject> spared = doomed.AddChild("spared", Watched), taken = CreateObject("taken", Watched);
    doomed.Get<Witness>()->whenDestroyed = [&] {
        // Drops everything up to and including the destroy step of "a", leaving only what the two
        // moves below cause.
        Calls();
        // Leaving the doomed parent in time saves the child, which was already disabled and is
        // therefore enabled again.
        spared->SetParent(nullptr);
        // An object that joins the doomed parent this late is still disabled and destroyed with
        // it.
        taken->SetParent(doomed);
    };
    doomed.Destroy();
    RunFrames();
    EXPECT_EQ(Calls(), "enable:spared disable:taken destroy:taken");
    EXPECT_TRUE(spared && !taken);
}

TEST_F(LifeCycle, ARecipeThatFaultsLeavesNothingBehind) {
    SceneObject& parent = CreateObject();
    // The witness is added before the missing child faults, so the empty notes below show that no
    // step ran for the half-built child.
    EXPECT_THROW(parent.AddChild("broken", [](SceneObject& root) { Watched(root), root.Child(0); }), Fault);
    RunFrames();
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_EQ(Calls(), "");
}

// Holds one of each kind of link that a copy must treat differently: a reference out of the tree,
// one into it, an event and a running tween.
struct Wired : Component {
    Ref<SceneObject> outside;
    List<Ref<SceneObject>> inside;
    Event<> poked;
    Tween tween;
    int pokes = 0;

    void Poke(int by) { pokes += by; }
};

TEST_F(LifeCycle, ACopyPointsIntoItselfAndATemplateNeverRuns) {
    SceneObject& stranger = CreateObject("stranger");
    SceneObject& source = Template("Thing", [&](SceneObject& root) {
        Wired& wired = root.Add<Wired>();
        wired.outside = stranger;
        wired.inside = {root.AddChild("part", Watched)};
        // Wired listeners belong to what is copied and are redirected to the copy, unlike those
        // added with Join.
        wired.poked.Wire(wired, &Wired::Poke, 1);
    });
    RunFrames();
    EXPECT_EQ(Calls(), "");

    Wired& first = *source.Copy().Get<Wired>();
    EXPECT_EQ(Calls(), "create:part enable:part");
    // Adding 100 makes a leak visible: had the copy kept this listener, the first object would end
    // with 100 pokes instead of 0.
    first.poked.Join(first, &Wired::Poke, 100);
    first.tween = tween::Wait(first, 9);

    Wired& second = *first.Object().Copy().Get<Wired>();
    second.poked.Raise();
    EXPECT_EQ(second.Object().Name(), "Thing(Clone)(Clone)");
    EXPECT_TRUE(second.outside == stranger && second.inside[0] == second.Object().Child(0));
    EXPECT_EQ(std::pair(first.pokes, second.pokes), std::pair(0, 1));
    EXPECT_FALSE(second.tween.IsActive());
}

/// Reads, in its creation and enable steps, the hidden part of its own copy that it was wired to, as an object and as
/// a component there.
class Reader : public Component {
public:
    Ref<SceneObject> part;
    Ref<Witness> witness;

private:
    void Note(const char* step) {
        // Compares roots, so a part at any depth counts as the copy's own. A reference still aimed
        // at the source has another root and reads "other".
        const auto own = [this](SceneObject* object) {
            return !object ? "none" : &object->Root() == &Object().Root() ? "own" : "other";
        };
        calls += fmt::format("{}{}:{}/{}", calls.empty() ? "" : " ", step, own(part.Pointer()),
                             own(witness ? &witness->Object() : nullptr));
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
};

// The creation and enable steps run inside the copy, before it is handed back or parented: by then every reference to
// one of its hidden parts, deep or shallow, held on the root or on a part, must point into the copy.
TEST_F(LifeCycle, ACopysStepsReadItsOwnHiddenPartsThroughItsReferences) {
    struct Case {
        const char* name;
        bool onPart;  ///< The reader sits on a part that comes before the hidden one, rather than on the root.
        bool deep;    ///< The hidden part is a grandchild, under a hidden child.
    };
    for (const Case& wiring : {Case{"root to child", false, false}, Case{"root to grandchild", false, true},
                               Case{"part to sibling", true, false}, Case{"part to cousin", true, true}}) {
        SCOPED_TRACE(wiring.name);
        // Every case needs its own name, because asking for a template under a known name returns
        // the one already kept.
        SceneObject& source = Template(wiring.name, [&](SceneObject& root) {
            SceneObject& holder = wiring.onPart ? root.AddChild("holder") : root;
            SceneObject& child = root.AddChild("hidden").SetActive(false);
            SceneObject& part = wiring.deep ? child.AddChild("deeper") : child;
            Reader& reader = holder.Add<Reader>();
            reader.part = part;
            // This witness sits in an inactive part and so adds no notes; the expected text holds
            // the reader's steps alone.
            reader.witness = part.Add<Witness>();
        });
        SceneObject& copy = source.Copy(CreateObject("parent"));
        EXPECT_EQ(Calls(), "create:own/own enable:own/own");
        // A live copy of that copy, under no parent, does the same.
        copy.Copy();
        EXPECT_EQ(Calls(), "create:own/own enable:own/own");
    }
}

TEST_F(LifeCycle, ATemplateWhoseRecipeFaultsIsNotKeptHalfBuilt) {
    Ref<SceneObject> halfBuilt;
    const auto recipe = [&](SceneObject& root) {
        root.AddChild("part");
        // Only the first run faults. The discarded object can still be referred to until its frame
        // ends, so the second run finds the reference filled and completes.
        if (!halfBuilt) {
            halfBuilt = root;
            root.Child(1);  // There is no such child: a fault.
        }
        root.Add<Witness>();
    };
    EXPECT_FALSE(Contain(nullptr, [&] { Template("Thing", recipe); }));
    expectedFaults = 1;

    const SceneObject& whole = Template("Thing", recipe);
    EXPECT_TRUE(whole.ChildCount() == 1 && whole.Get<Witness>());
    EXPECT_EQ(&Template("Thing", recipe), &whole);
    // The half-built object goes at the end of this frame, so its reference is checked only
    // afterwards.
    RunFrames();
    EXPECT_FALSE(halfBuilt);
}

TEST_F(LifeCycle, LoadsCanBeHeldAndHappenInTheOrderAsked) {
    Scenes::Register(1, [](Scene& scene) { scene.Add("one"); });
    Scenes::Register(2, [](Scene& scene) { scene.Add("two"); });
    const Ref<SceneObject> old = CreateObject("old"), kept = CreateObject("kept");
    // Marking a child is enough to keep its root: "kept" outlives the load while "old" does not.
    kept->AddChild("child").KeepAcrossScenes();

    const auto load = Scenes::Load(1);
    // A held load stops at 0.9 and blocks the ones asked for after it, so "two" does not appear
    // early either.
    load->held = true;
    Scenes::Load(2, LoadMode::Additive);
    RunFrames(5);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old && !FindObject("one") && !FindObject("two"));

    load->held = false;
    RunFrames();
    EXPECT_TRUE(load->isDone && !old && kept);
    // Under a parent in scene 2 the guest belongs to that scene and is unloaded with it.
    const Ref<SceneObject> guest = CreateObject("guest").SetParent(FindObject("two"));
    Scenes::Unload(2);
    RunFrames();
    EXPECT_TRUE(FindObject("one") && !FindObject("two") && !guest);
}

TEST_F(LifeCycle, ASceneOnTopStartsWholeBeforeItsFirstFrameAndGoesWithoutATrace) {
    Scenes::Register(1, [](Scene& scene) { scene.Add("road", Watched); });
    Scenes::Register(2, [](Scene& scene) {
        scene.Add("square", Watched).AddChild("house", Watched);
        scene.Add("camera", Watched);
    });
    Scenes::Open(1);
    RunFrames();
    Calls();
    // The baseline for the end of each visit: a higher count would mean that unloading left
    // something behind.
    const int objects = Scenes::ObjectCount();

    // The second visit shows that the scene can be loaded again after an unload, with the same
    // steps in the same order.
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::Load(2, LoadMode::Additive);
        Scenes::Load(2, LoadMode::Additive);  // A second tap on the way in.
        RunFrames();
        EXPECT_EQ(Calls(),
                  "create:square create:house create:camera enable:square enable:house enable:camera "
                  "first:square first:house first:camera frame:road frame:square frame:house frame:camera");
        // What the first scene hangs into the second goes with it, and so do its calls for later.
        SceneObject& guest = CreateObject("guest", Watched).SetParent(FindObject("house"));
        // Due in a second, which is longer than its owner lives. The run after the unload passes
        // that moment to show that the call died with the guest.
        guest.Get<Witness>()->Schedule(1, [] { calls += " late"; });
        RunFrames();
        Calls();

        Scenes::Unload(2);
        RunFrames();
        EXPECT_EQ(Calls(),
                  "disable:square disable:house disable:guest disable:camera destroy:square destroy:house "
                  "destroy:guest destroy:camera frame:road");
        EXPECT_EQ(Scenes::ObjectCount(), objects);
        RunSeconds(1);
        EXPECT_EQ(Calls().find("late"), std::string::npos);
    }
}

using Placement = EngineTest;

TEST_F(Placement, ReparentingKeepsTheWorldPlacementEvenUnderAMirror) {
    // The negative x scale mirrors the parent. Its axes are scaled by equal amounts, so the
    // child's turn and uneven scale can be expressed under it without shear.
    SceneObject& parent = CreateObject().SetPosition({1, 2, 3}).SetAngles({10, 70, 0}).SetLocalScale({-2, 2, 2});
    SceneObject& object = CreateObject().SetPosition({5, 0, 1}).SetAngles({0, 30, 20}).SetLocalScale({1, 2, 3});
    const Vec3 corner = object.ToWorld({1, 1, 1});

    object.SetParent(parent);
    EXPECT_THAT(object.ToWorld({1, 1, 1}), IsNear(corner));
    EXPECT_THAT(object.Angles(), IsNear({0, 30, 20}, 0.01f));
    EXPECT_THAT(object.Scale(), IsNear({1, 2, 3}));

    parent.Move({0, 1, 0});
    EXPECT_THAT(object.Position(), IsNear({5, 1, 1}));
    const Vec3 local = object.LocalPosition();
    // Keeping the local values instead moves the object in the world, to where its local position
    // now points.
    EXPECT_THAT(object.SetParent(nullptr, Keep::Local).Position(), IsNear(local));
}

TEST_F(Placement, AParentScaledToNothingMakesNoNaN) {
    SceneObject& parent = CreateObject().SetLocalScale(0);
    // A zero scale cannot be inverted, so the world position of 1, 2, 3 is lost. The object ends
    // up at the parent's origin with a scale of 1.
    SceneObject& object = CreateObject().SetPosition({1, 2, 3}).SetParent(parent);
    parent.SetLocalScale(1);
    EXPECT_THAT(object.Position(), IsNear({}));
    EXPECT_THAT(object.Scale(), IsNear({1, 1, 1}));
}

}  // namespace
