/*
 * Drives destructible voxel objects through a running scene: a test makes an object, gives it a
 * grid, hits it and runs frames until the work is done. Meshing and hits are spread over several
 * frames, so results are read after Settle, while tests about interruption step in after a chosen
 * number of frames. Physics layers start out not meeting, and a voxel manager exists only in tests
 * that add one.
 */
#include <malloc.h>

#include <thread>

#include "content/templates/voxels/VoxelObjects.h"
#include "engine/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/runner/Layers.h"
#include "game/voxel/DebrisHeap.h"
#include "game/voxel/cubrix/VoxCollider.h"
#include "game/voxel/cubrix/VoxelManager.h"
#include "game/voxel/cubrix/modifications/VoxModifications.h"
#include "game/voxel/cubrix/providers/VoxDataProviders.h"
#include "game/voxel/cubrix/providers/VoxelParser.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Cubrix;
using EmptyAction = MeshSettingsObj::EmptyAction;

namespace {

// Large blocks are mapped outside the ordinary heap and counted in hblkhd, so both figures are
// needed to see a big grid come or go.
size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

class CubrixObject : public EngineTest {
protected:
    // What a test may change before the object starts. Fields left out of a designated initializer
    // keep these template defaults, but naming mesh or hits replaces that whole settings object.
    struct Setup {
        MeshSettingsObj mesh = templates::StandardMeshSettings();
        IsoSettings isolation = templates::StandardIsolationSettings();
        DynSettings hits = templates::StandardDynamicSettings();
        Recipe more;
    };

    CubrixObject() { Physics::SetAllLayersMeet(false); }

    // One colour throughout, so a full block can be meshed as six plain faces with 24 vertices.
    static VoxelData Block(Int3 length) {
        return {std::vector<Voxel>(size_t(length.x * length.y * length.z), {0, 1}), {Color{}}, length};
    }

    // Gives the object its own copies of the settings, so changing them doesn't reach another
    // object. The extra recipe runs last and finds the voxel object already there to alter.
    static DynamicVoxelObj& Make(const Setup& setup) {
        return *CreateObject("Voxels", [&](SceneObject& root) {
                    DynamicVoxelObj& voxels = templates::AddDestructible(root, 1);
                    voxels.calculateVoxelCount = true;
                    voxels.meshSettings = std::make_shared<MeshSettingsObj>(setup.mesh);
                    voxels.isoSettings = std::make_shared<IsoSettings>(setup.isolation);
                    voxels.dynamicSettings = std::make_shared<DynSettings>(setup.hits);
                    if (setup.more) setup.more(root);
                }).Get<DynamicVoxelObj>();
    }
    static DynamicVoxelObj& Make() { return Make({}); }

    DynamicVoxelObj& Settled(Int3 length, const Setup& setup) {
        DynamicVoxelObj& voxels = Make(setup);
        voxels.AssignVoxelData(Block(length), false);
        Settle();
        return voxels;
    }
    DynamicVoxelObj& Settled(Int3 length) { return Settled(length, {}); }

    // The tests count on 15 frames to carry a new grid or a hit through to its finished mesh and
    // collider.
    void Settle() { RunFrames(15); }
    static VoxelManager& AddManager() {
        return *CreateObject("Manager", templates::BuildVoxelManager).Get<VoxelManager>();
    }
};

TEST_F(CubrixObject, MeshesAGridPlacesItsPivotOnceAndBakesItsCollider) {
    DynamicVoxelObj& voxels = Make({.more = [](SceneObject& root) { root.Add<RigidBody>().useGravity = false; }});
    voxels.setPivot = true;
    voxels.scaleType = VoxelObjBase::ScaleType::Units;
    // The diagonal of 3, 4 and 12 is 13, so 26 units make each voxel 2 wide. The block then
    // measures 6 by 8 by 24, and around a central pivot it ends at (3, 4, 12).
    voxels.objectScale = 26;
    voxels.AssignVoxelData(Block({3, 4, 12}), false);
    RunFrames();
    // The body is held still while its collider is being made and let go afterwards.
    EXPECT_TRUE(voxels.Get<RigidBody>()->isKinematic);
    Settle();
    EXPECT_FALSE(voxels.Get<RigidBody>()->isKinematic);
    EXPECT_THAT(voxels.targetCollider->WorldBounds().max, IsNear({3, 4, 12}));

    // The place is in world units but the range counts voxels. The centre falls at 11.5 along z,
    // and 3 voxels back from there reaches layers 9, 10 and 11.
    ASSERT_TRUE(voxels.AddDestruction_Cube({0, 0, 12}, 3));
    Settle();
    EXPECT_EQ(voxels.startVoxelCount - voxels.currentVoxelCount, 3 * 4 * 3);
    // Three layers of 2 units are gone from the end at 12. Centring the remaining nine layers anew
    // would have put the end at 9 instead.
    EXPECT_THAT(voxels.targetCollider->WorldBounds().max, IsNear({3, 4, 6}));
}

TEST_F(CubrixObject, AGridOfferedWhileAMeshIsUnderWayIsRefusedAndFreed) {
    DynamicVoxelObj& voxels = Make();
    voxels.AssignVoxelData(Block(Int3(3)), false);
    const size_t before = HeapInUse();
    for (int offer = 0; offer < 4; ++offer) voxels.AssignVoxelData(Block(Int3(64)), false);
    // Four grids are offered, and keeping even one of them would already reach this bound.
    EXPECT_LT(HeapInUse(), before + 64 * 64 * 64 * sizeof(Voxel));
    Settle();
    EXPECT_EQ(voxels.currentVoxelCount, 27);
}

TEST_F(CubrixObject, SaysWhatIsWrongWithItsSetupAndTakesNoHits) {
    const std::pair<const char*, void (*)(DynamicVoxelObj&)> cases[] = {
        {"No dynamic Voxel object settings", [](DynamicVoxelObj& v) { v.dynamicSettings = nullptr; }},
        {"No isolation settings", [](DynamicVoxelObj& v) { v.isoSettings = nullptr; }},
        {"scale can not be zero", [](DynamicVoxelObj& v) { v.objectScale = 0; }},
        {"Target filter is null", [](DynamicVoxelObj& v) { v.targetFilter = {}; }},
        {"Mesh settings not assigned", [](DynamicVoxelObj& v) { v.meshSettings = nullptr; }},
    };
    // Each case takes away one thing the object needs. Several frames pass before the count, so an
    // error repeated in each frame would show.
    for (const auto& [error, spoil] : cases) {
        DynamicVoxelObj& voxels = Make();
        spoil(voxels);
        voxels.AssignVoxelData(Block(Int3(3)), false);
        RunFrames(3);
        EXPECT_EQ(Log::Count(error), 1) << error;
        EXPECT_FALSE(voxels.AddDestruction_Sphere({}, 2));
    }
}

TEST_F(CubrixObject, TakesOneHitAtATimeAndNoneThatIsTooSmallOrBlocked) {
    DynamicVoxelObj& voxels = Settled(Int3(9));
    EXPECT_FALSE(voxels.AddDestruction_Sphere(Vec3(4), 0.99f));
    EXPECT_TRUE(voxels.AddDestruction_Sphere(Vec3(4), 1));
    // Large enough by itself, but refused because the hit before it is still under way.
    EXPECT_FALSE(voxels.AddDestruction_Sphere(Vec3(0), 1));
    Settle();
    voxels.onRubblex.Join(&voxels, [](DynamicVoxelObj&, VoxDestructionEventArgs& hit) { hit.BlockDestruction = true; });
    EXPECT_FALSE(voxels.AddDestruction_Sphere(Vec3(0), 1));
    // The accepted sphere of radius 1 took the centre and its six neighbours; the refused and
    // blocked ones took nothing.
    EXPECT_EQ(voxels.currentVoxelCount, 729 - 7);
}

TEST_F(CubrixObject, CarriesOnAfterHavingBeenSwitchedOff) {
    DynamicVoxelObj& voxels = Make();
    voxels.Object().SetActive(false);
    // The grid arrives while the object is off, and its mesh must still appear once the object is
    // back on.
    voxels.AssignVoxelData(Block(Int3(9)), false);
    voxels.Object().SetActive(true);
    Settle();
    ASSERT_TRUE(voxels.targetFilter->mesh);

    // At every stage of a hit in turn.
    for (int frames = 0; frames < 8; ++frames) {
        // The centre moves one cell along x in each round, so that solid voxels remain within
        // reach.
        ASSERT_TRUE(voxels.AddDestruction_Sphere({frames, 8, 4}, 3)) << frames;
        RunFrames(frames);
        voxels.Object().SetActive(false);
        EXPECT_FALSE(voxels.AddDestruction_Sphere({}, 1));
        RunFrames();
        voxels.Object().SetActive(true);
        Settle();
        // Compares the running count with a fresh count of the grid. They would drift apart if an
        // interrupted hit were applied to one and not the other.
        EXPECT_EQ(voxels.currentVoxelCount, voxels.ActiveVoxelCount());
    }
}

TEST_F(CubrixObject, CanBeClearedAtAnyStageOfAHitAndFilledAgain) {
    DynamicVoxelObj& voxels = Settled(Int3(9));
    for (int frames = 0; frames < 8; ++frames) {
        ASSERT_TRUE(voxels.AddDestruction_Sphere(Vec3(4), 5)) << frames;
        RunFrames(frames);
        voxels.Clear();
        // Even rounds refill at once, perhaps with the old work still running; odd rounds leave
        // five frames in between.
        RunFrames(frames % 2 * 5);
        EXPECT_FALSE(voxels.targetFilter->mesh);
        voxels.AssignVoxelData(Block(Int3(9)), false);
        Settle();
        EXPECT_EQ(voxels.ActiveVoxelCount(), 729);
        // Six faces of four vertices. A hole left by the cancelled hit would add more.
        EXPECT_EQ(voxels.targetFilter->mesh->VertexCount(), 24);
    }
}

TEST_F(CubrixObject, AListenerMayClearItInTheMiddleOfAHit) {
    for (const bool atIslands : {false, true}) {
        DynamicVoxelObj& voxels = Settled(Int3(9));
        // Takes its argument as auto because the two events pass different types.
        const auto clear = [&](auto) { voxels.Clear(); };
        if (atIslands) voxels.onIsolationDataReturned.Join(&voxels, clear);
        if (!atIslands) voxels.onVoxelsRemoved.Join(&voxels, clear);
        voxels.AddDestruction_Sphere(Vec3(4), 3);
        Settle();
        // The rest of the hit must notice the clearing and neither bring the grid back nor ask for
        // a mesh.
        EXPECT_FALSE(voxels.CurrentVoxelData() || voxels.meshRegenerationRequested);
    }
}

// The radius of 3 is used as it is, doubled to 6 at speed 20 when speed counts, and then divided
// by the scale of 0.5 to give 12. A ball at 0.9 is too slow to bite.
TEST_F(CubrixObject, WithoutABossManagerAContactBitesByItsOwnRadiusSpeedAndScale) {
    const struct {
        float speed;
        bool bySpeed, inUnits;
        float range;
    } cases[] = {{0.9f, false, false, 0}, {20, false, false, 3}, {20, true, false, 6}, {20, true, true, 12}};
    Physics::SetLayersMeet(Layers::Bullet, Layers::Boss);
    for (const auto& c : cases) {
        DynamicVoxelObj& wall =
            Settled(Int3(4), {.more = [](SceneObject& root) { root.Get<DynamicVoxelObj>()->objectScale = 0.5f; }});
        DestructionData asked;
        wall.onRubblex.Join(&wall, [&](DynamicVoxelObj&, VoxDestructionEventArgs& hit) {
            asked = hit.DestructionDate;
            // Blocking lets the test read what was asked for while the wall stays whole.
            hit.BlockDestruction = true;
        });

        SceneObject& ball = CreateObject().SetLayer(Layers::Bullet).SetPosition({1, 1, -0.5f});
        ball.Add<SphereCollider>().radius = 0.1f;
        RigidBody& body = ball.Add<RigidBody>();
        body.useGravity = false;
        body.velocity = {0, 0, c.speed};
        auto& striker = ball.Add<Tools::VoxCollider>();
        striker.destructionRadius = 3;
        striker.useRelativeVelocity = c.bySpeed;
        striker.useObjScale = c.inUnits;
        // Even the slow ball covers 0.27 in this time. Its front starts at -0.4 and the wall's
        // face is at -0.25, so it does arrive, and its speed is what decides.
        RunSeconds(0.3f);
        EXPECT_NEAR(asked.range, c.range, 0.01f);
        EXPECT_THAT(asked.end - asked.start, IsNear({0, 0, c.range}, 0.1f));
        ball.Destroy();
        wall.Object().Destroy();
    }
}

TEST_F(CubrixObject, UsedUpItDoesWhatItsSettingsSay) {
    for (const EmptyAction action : {EmptyAction::Destroy, EmptyAction::Deactive, EmptyAction::None}) {
        for (const DestructionMode mode : {DestructionMode::Remove, DestructionMode::SingleFragment}) {
            Setup setup{.mesh = {.emptyAction = action}};
            setup.hits.destructionMode = mode;
            // Held by Ref because the object may be destroyed during the test, after which the Ref
            // turns false.
            const Ref<DynamicVoxelObj> voxels = Settled(Int3(4), setup);
            int removals = 0, ends = 0;
            voxels->onVoxelsRemoved.Join(voxels.Pointer(), [&](std::span<const int>) { ++removals; });
            voxels->onVoxelDestroy.Join(voxels.Pointer(), [&] { ++ends; });
            voxels->DestroyAllVoxels();
            Settle();
            // Plain removal of everything doesn't raise this event, while cutting a fragment
            // raises it once. The end is reported once in both modes.
            EXPECT_EQ(removals, mode == DestructionMode::Remove ? 0 : 1);
            EXPECT_EQ(ends, 1);
            ASSERT_EQ(bool(voxels), action != EmptyAction::Destroy);
            // A destroyed object has nothing left to ask about.
            if (!voxels) continue;
            EXPECT_EQ(voxels->Object().IsActive(), action == EmptyAction::None);
            EXPECT_FALSE(voxels->targetFilter->mesh || voxels->CurrentVoxelData());
        }
    }
}

// The sphere takes cells 3 to 5 of ten, leaving 3 below and 4 above. The upper 4 become a fragment
// with a minimum of 3 but not with a minimum of 4, so the count must exceed it. Except in mode
// None, they leave the column even when no fragment is made.
TEST_F(CubrixObject, TheTopOfACutColumnComesLooseWhereItStood) {
    struct Case {
        IsolationMode mode;
        int minVoxelCount, voxelsLeft, islands;
    };
    for (const Case& c : {Case{IsolationMode::Fragment, 3, 3, 1}, Case{IsolationMode::Fragment, 4, 3, 0},
                          Case{IsolationMode::Remove, 0, 3, 0}, Case{IsolationMode::None, 0, 7, 0}}) {
        Setup setup;
        setup.isolation.isolationMode = c.mode;
        setup.isolation.minVoxelCount = c.minVoxelCount;
        DynamicVoxelObj& column = Settled({1, 10, 1}, setup);
        column.Object().SetPosition({20, 0, 0});
        std::vector<Vec3> places;
        column.onIsolationFragmentCreated.Join(&column,
                                               [&](SceneObject& island) { places.push_back(island.Position()); });
        column.AddDestruction_Sphere({20, 4, 0}, 1);
        Settle();
        EXPECT_EQ(column.currentVoxelCount, c.voxelsLeft);
        // The island's place is that of its lowest cell, 6, moved along with the column to x = 20.
        EXPECT_EQ(places, std::vector(size_t(c.islands), Vec3(20, 6, 0)));
    }
}

TEST_F(CubrixObject, FragmentsAreSpawnedAtTheSetPaceAndThrownFromTheHit) {
    Setup setup{.hits = {.destructionMode = DestructionMode::VoxelFragment, .voxelPrefab = templates::VoxelChunk()},
                .more = [](SceneObject& root) { root.Add<Tools::Mod_DestructionForce>(); }};
    DynamicVoxelObj& row = Settled({45, 1, 1}, setup);
    std::map<int64_t, int> spawnsInFrame;
    Ref<RigidBody> last;
    row.onFragmentSpawned.Join(&row, [&](SceneObject& fragment) {
        ++spawnsInFrame[Time::Frame()];
        last = fragment.Get<RigidBody>();
    });
    // A range of 99 covers the whole row, and a cover of 1 turns all 45 voxels into fragments.
    row.AddDestruction_Sphere({-5, 0, 0}, 99, VoxelFragmenterData{1});
    Settle();
    using testing::_, testing::Pair;
    // The map is ordered by frame, so the counts read in time order: 21 + 20 + 4 = 45. The frame
    // numbers themselves don't matter.
    EXPECT_THAT(spawnsInFrame, testing::ElementsAre(Pair(_, 21), Pair(_, 20), Pair(_, 4)));
    // The hit lies on the row's own axis at x = -5, so the push goes along x.
    EXPECT_NEAR(last->velocity.x, 10, 0.01f);
}

TEST_F(CubrixObject, DebrisIsBoundedAndRemovesItself) {
    SceneObject& heap = *AddManager().fragmentParent;
    Settled(Int3(20)).DestroyAllVoxels();
    int most = 0;
    // Frames run in the loop's step, so the children are counted before the first frame and
    // between all that follow.
    for (int frame = 0; frame < 30; ++frame, RunFrames()) most = std::max(most, heap.ChildCount());
    EXPECT_EQ(most, heap.Get<DebrisHeap>()->capacity);
    RunSeconds(6);
    EXPECT_EQ(heap.ChildCount(), 0);
}

TEST_F(CubrixObject, ASmallFragmentWeighsItsVoxelsAndIsPushedOrBurstInsteadOfCarved) {
    // A chance of -1 never bursts the object and 1 does so here. Either way the hit itself is
    // refused, because nothing is carved.
    for (const float chance : {-1.0f, 1.0f}) {
        const Setup setup{.mesh = {}, .more = [chance](SceneObject& root) {
                              root.Add<RigidBody>().useGravity = false;
                              root.Add<VoxelModifications::Mod_SmallFragment>().destructionPercentage = chance;
                              root.Add<VoxelModifications::Mod_VoxelMass>();
                          }};
        const Ref<DynamicVoxelObj> chip = Settled({5, 5, 4}, setup);
        // 5 * 5 * 4 is 100 voxels, so each weighs 0.05.
        EXPECT_FLOAT_EQ(chip->Get<RigidBody>()->mass, 5);
        EXPECT_FALSE(chip->AddDestruction_Sphere({0, 0, -1}, 3));
        EXPECT_THAT(chip->Get<RigidBody>()->velocity, IsNear({0, 0, chance < 0 ? 10 : 0}));
        RunFrames(2);
        EXPECT_EQ(bool(chip), chance < 0);
    }
}

TEST_F(CubrixObject, ThePoolRefillsOneAFrameAndATemplateListedTwiceKeepsItsFirstEntry) {
    SceneObject& chunk = templates::VoxelChunk();
    SceneObject& manager = CreateObject("Manager", [&](SceneObject& root) {
        root.Add<VoxelManager>().fragmentPools = {{chunk, 5}, {chunk, 9}};
    });
    const Ref<VoxelManager> second = AddManager();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(VoxelObjBase::InstantiateVox(chunk).IsActive());
    // Taking three of five leaves 2. One comes back in each frame until 5 are ready, and the
    // second entry's 9 is never reached.
    for (const int ready : {2, 3, 4, 5, 5}) {
        EXPECT_EQ(manager.ChildCount(), ready);
        RunFrames();
    }
    // A second manager doesn't last beside the first.
    EXPECT_FALSE(second);
}

TEST_F(CubrixObject, AFileThatCannotBeLoadedIsLoggedAndNothingIsAssigned) {
    const auto load = [this](const char* path, int index) -> DynamicVoxelObj& {
        DynamicVoxelObj& voxels = Make();
        auto& provider = voxels.Object().Add<VoxFileDataProvider>();
        provider.modelPath = path;
        provider.modelIndex = index;
        voxels.isolationOrigin = IsolationOrigin::ZNeg;
        Settle();
        return voxels;
    };
    // Runs before AddManager on purpose: a valid path must still load nothing while no manager
    // exists.
    EXPECT_FALSE(load("voxels/lighthouse", 0).CurrentVoxelData());
    EXPECT_TRUE(Log::Contains("There is no Voxel Manager in the scene!"));

    AddManager();
    const std::tuple<const char*, int, const char*> cases[] = {
        {" ", 0, "Model path is empty!"},
        {"voxels/lighthouse", -1, "smaller than zero"},
        {"voxels/lighthouse", 1, "Invalid modelIndex"},
        {"voxels/nothing", 0, "The file voxels/nothing.vox does not exist!"},
    };
    for (const auto& [path, index, error] : cases) {
        EXPECT_FALSE(load(path, index).CurrentVoxelData());
        EXPECT_TRUE(Log::Contains(error)) << error;
    }

    // What is done to one copy of a cached model does not reach the next.
    DynamicVoxelObj& first = load("voxels/lighthouse", 0);
    // The count before any damage, against which the later copies are measured.
    const int whole = first.ActiveVoxelCount();
    first.DestroyAllVoxels();
    Settle();
    DynamicVoxelObj& second = load("voxels/lighthouse", 0);
    EXPECT_EQ(second.ActiveVoxelCount(), whole);

    // A reset loads the model into the same object again, whatever it has been through.
    ASSERT_TRUE(second.AddDestruction_Sphere(second.Position(), 6));
    Settle();
    // Makes sure the hit really took something, as the comparison after the reset would otherwise
    // prove nothing.
    ASSERT_LT(second.ActiveVoxelCount(), whole);
    second.Get<VoxDataProvider>()->ResetVoxelObject();
    Settle();
    EXPECT_EQ(second.ActiveVoxelCount(), whole);
    EXPECT_TRUE(second.targetFilter->mesh);

    EXPECT_EQ(Tools::VoxelParser("voxels/lighthouse", 0, true).GetModels().size(), 1u);
    // Called directly, the parser throws where the provider only logs.
    EXPECT_THROW(Tools::VoxelParser("voxels/nothing", 0, true).GetModels(), VoxError);
}

// Out of lockstep, so that the workers really are at work. It has most to say under the thread sanitizer.
TEST_F(CubrixObject, ObjectsMayBeDestroyedAndTheGameMayEndInTheMiddleOfAnyJob) {
    // Set before Relaunch, so that the game started there runs with it.
    options.lockstep = false;
    // The fixed seed repeats the same choices in every run, though the timing of the workers still
    // varies.
    Generator chance(3);
    for (int round = 0; round < 6; ++round) {
        Relaunch();
        // Repeated because the fixture's constructor did this for the game before the relaunch.
        Physics::SetAllLayersMeet(false);
        AddManager();
        std::array<Ref<DynamicVoxelObj>, 6> objects;
        for (int frame = 0; frame < 60; ++frame) {
            for (int kind = 0; Ref<DynamicVoxelObj> & voxels : objects) {
                Setup setup;
                setup.mesh.mesherType = MeshSettingsObj::MeshCalculationType(kind % 2);
                // The increment sits here, after the mesher was chosen, so the six objects cover
                // all pairs of two meshers and three modes.
                setup.hits.destructionMode = DestructionMode(1 + kind++ % 3);
                setup.hits.voxelPrefab = templates::VoxelChunk();
                setup.hits.defaultVoxelSettings.cover = 0.01f;
                if (!voxels) voxels = Make(setup);
                if (!voxels->CurrentVoxelData()) voxels->AssignVoxelData(Block({8, 70, 8}), false);
                voxels->AddDestruction_Sphere({4, chance.Range(10, 70), 4}, 6);
                // Values other than 0 and 1 leave the object at work. A destroyed one is made anew
                // in the next frame and a cleared one is filled again.
                const int fate = chance.Range(0, 30);
                if (fate == 0) voxels->Object().Destroy();
                if (fate == 1) voxels->Clear();
            }
            RunFrames();
            std::this_thread::yield();
        }
        // Odd rounds quit with work under way; even rounds leave the ending to the next Relaunch.
        if (round % 2) runtime->Quit();
    }
}

}  // namespace
