/*
 * Cuts humans and plain blocks and inspects the mesh pieces that are left, found by their layer. A
 * human's cut bakes the current pose, splits it with a plane and sends two halves flying, which
 * are hidden later and used again for the next cut. The marketing cut goes through a second plane,
 * moved by Reslasher, and destroys its pieces instead of keeping them. Two scene slicers are
 * tested apart from humans' own cuts, on blocks placed in their plane.
 */
#include "content/kit/Model.h"
#include "content/templates/targets/Humans.h"
#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/targets/Human.h"
#include "game/slicing/Reslasher.h"
#include "game/slicing/SceneSlicers.h"
#include "game/slicing/SlicePlane.h"
#include "game/slicing/SliceableHuman.h"
#include "support/Solids.h"
#include "support/TargetTest.h"

using namespace engine;

namespace {

class SlicingTest : public TargetTest {
protected:
    SlicingTest() { BootToMenu(AtLevel(2)); }

    /// Hidden ones too. A lower piece comes before its upper.
    static List<Ref<MeshRenderer>> Pieces() {
        List<Ref<MeshRenderer>> pieces = FindAll<MeshRenderer>(Inactive::Include);
        // Pieces are told apart by layer alone, so whatever a cut makes has to be put on this
        // layer to be counted here.
        std::erase_if(pieces, [](const Ref<MeshRenderer>& piece) { return piece->Layer() != Layers::SlicedPart; });
        return pieces;
    }
    /// Those that are out, and not waiting for a cut to come.
    static List<Ref<MeshRenderer>> Shown() {
        List<Ref<MeshRenderer>> pieces = Pieces();
        // Checks activity through the parents as well, so a half under a switched-off object
        // counts as hidden.
        std::erase_if(pieces, [](const Ref<MeshRenderer>& piece) { return !piece->Object().IsActive(); });
        return pieces;
    }

    static MeshTarget& AddBlock(Vec3 position) {
        // The block hangs below a holder that outlives it, so a test can look for the pieces among
        // the holder's children once the block is gone.
        SceneObject& holder = CreateObject("Holder").SetPosition(position);
        return kit::Mesh(holder, kit::Box(Vec3(1))).Object().Add<MeshTarget>();
    }
};

TEST_F(SlicingTest, ABladeLeavesTwoClosedHalvesOfThePoseThatFlyApartAndGo) {
    Human& human = PlaceHuman();
    human.Animator().Play("Running");
    RunSeconds(0.2f);
    // Measured before the cut, from the pose that the cut will bake. The two halves have to add up
    // to this, with nothing lost or counted twice.
    const float volume = VolumeOf(human.sliceableHuman->_playerMesh->BakePose());
    const int objects = Scenes::ObjectCount();
    human.sliceableHuman->PerformCut({0, 0, 30}, false);

    const auto pieces = Pieces();
    ASSERT_EQ(pieces.Count(), 2);
    // The face has some flat sheets on it, so only the legs can be closed.
    EXPECT_TRUE(IsClosed(*pieces[0]->mesh));
    EXPECT_NEAR(VolumeOf(*pieces[0]->mesh) + VolumeOf(*pieces[1]->mesh), volume, 1e-4f);
    // The plane has to pass through the body. A sliver would satisfy the sum above just as well.
    EXPECT_GT(VolumeOf(*pieces[0]->mesh), 0.1f * volume);
    // The lower half hops up and back while the upper one flies forward, so they part at once.
    EXPECT_THAT(pieces[0]->Get<RigidBody>()->velocity, IsNear({0, 2, -2}));
    EXPECT_THAT(pieces[1]->Get<RigidBody>()->velocity, IsNear({0, 0, 3}));
    // The cut surface comes last among the materials and shows the inside of the body.
    EXPECT_EQ(pieces[1]->materials.back(), human.sliceableHuman->_insideMaterial);
    EXPECT_EQ(pieces[1]->Object().ChildCount(), 0);

    RunSeconds(3.3f);
    EXPECT_TRUE(Shown().empty());
    RunSeconds(1);
    const int kept = Scenes::ObjectCount();
    EXPECT_LE(kept, objects + 5) << "only the pooled plane and the two halves kept for the next cut are new";

    // The halves are used again for another pose, and show that one.
    human.Animator().Play("Death");
    RunSeconds(0.3f);
    const float otherVolume = VolumeOf(human.sliceableHuman->_playerMesh->BakePose());
    // The halves come back from their first flight, so mesh, velocity and scale all have to be set
    // anew, and no object may be added.
    human.sliceableHuman->PerformCut({0, 0, -30}, false);
    ASSERT_EQ(Shown().Count(), 2);
    EXPECT_NEAR(VolumeOf(*Shown()[0]->mesh) + VolumeOf(*Shown()[1]->mesh), otherVolume, 1e-4f);
    EXPECT_THAT(Shown()[0]->Get<RigidBody>()->velocity, IsNear({0, 2, -2}));
    EXPECT_EQ(Shown()[0]->Object().LocalScale(), Vec3(1));
    EXPECT_EQ(Scenes::ObjectCount(), kept);

    RunSeconds(3.3f);
    // Moves the plane far off the body. A miss must neither show the kept halves again nor make
    // new ones.
    human.sliceableHuman->slicerOffset = 5;
    human.sliceableHuman->PerformCut({}, false);
    EXPECT_TRUE(Shown().empty()) << "the plane missed";
    EXPECT_EQ(Scenes::ObjectCount(), kept);
}

TEST_F(SlicingTest, AWholeCrowdCutAtOnceLeavesOnlyItsLatestPieces) {
    SliceableHuman& human = *PlaceHuman().sliceableHuman;
    human.PerformCut({}, false);
    const auto first = Pieces();
    // With the cut above this makes 41 cuts, or 82 halves if each were kept. The limits of 60 and
    // 70 can hold only if old pieces give way to new ones.
    for (int cut = 0; cut < 40; ++cut) human.PerformCut({}, false);
    const auto all = Pieces();
    // Far less than the 3.3 s after which pieces go by themselves, so the first ones are missing
    // because of the limit and not because of their age.
    RunSeconds(0.3f);
    EXPECT_LT(Shown().Count(), 60);
    EXPECT_TRUE(!first.front() || !first.front()->Object().IsActive());
    EXPECT_TRUE(all.back()->Object().IsActive());
    EXPECT_LT(Pieces().Count(), 70) << "the halves that wait for cuts to come are few";
}

TEST_F(SlicingTest, FireClingsToBothHalvesEveryTime) {
    ElementModeManager& elements = ElementModeManager::Instance();
    elements.Run(elements.EnableElementMode(ElementModeManager::FireLevel));
    // The second round gets halves that have burnt before, so the fire has to be put on them
    // again.
    for (int round = 0; round < 2; ++round) {
        Shoot(PlaceHuman(), 1, {SuperHeroType::Rakken});
        ASSERT_EQ(Pieces().Count(), 2);
        for (const Ref<MeshRenderer>& half : Pieces()) EXPECT_TRUE(half->GetInChildren<ParticleSystem>());
        RunSeconds(3.3f);
    }
}

TEST_F(SlicingTest, TheMarketingCutMakesFourAndLeavesNoHalvesBehind) {
    const Ref<Human> human = PlaceHuman();
    human->Object().SetLocalScale(2.5f);
    human->sliceableHuman->slicerOffset = 1.7f;
    human->sliceableHuman->PerformCutCPI({});
    RunSeconds(0.2f);

    EXPECT_FALSE(human);
    ASSERT_EQ(Pieces().Count(), 4);
    // The pieces of a human at 2.5 times the size fall under 2.5 times the gravity, which after
    // 0.2 s gives this speed. Without the factor they would seem to float.
    EXPECT_NEAR(Pieces()[3]->Get<RigidBody>()->velocity.y, 2.5f * Physics::Gravity().y * 0.2f, 0.6f);
    RunSeconds(3.2f);
    // Unlike the halves of an ordinary cut these are not kept, so even the hidden ones must be
    // gone.
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(SlicingTest, AHalfThatTheSecondPlaneMissesStaysAndCanBeSlashedLater) {
    PlaceHuman().sliceableHuman->PerformCutCPI({});
    RunFrames();
    ASSERT_EQ(Pieces().Count(), 2);
    // A half that was not cut again gets no body, so it stays where it is and does not fall.
    EXPECT_FALSE(Pieces()[0]->Get<RigidBody>());

    Reslasher& lower = *Pieces()[0]->Get<Reslasher>();
    // Moves the second plane into the lower half. The slash turns that one into two, and with the
    // untouched upper half this makes three.
    lower.myPlane->Object().SetPosition(Spot + axis::Up * 0.3f);
    lower.SlashTest();
    RunFrames();
    EXPECT_EQ(Pieces().Count(), 3);
}

TEST_F(SlicingTest, ASceneSlicerCutsWhatIsMarkedActiveAndInItsPlaneOnce) {
    const Ref<MeshTarget> inPlane = AddBlock(Spot), above = AddBlock(Spot + axis::Up * 3.0f), hidden = AddBlock(Spot);
    const Ref<SceneObject> holder = inPlane->Object().Parent();
    // Lies in the plane just like the first block, so only its being inactive can spare it.
    hidden->Object().Root().SetActive(false);
    DynamicMeshSlicer& slicer = CreateObject().SetPosition(Spot).Add<DynamicMeshSlicer>();
    slicer.separation = 0.4f;
    slicer.Cut();
    // The second call must find nothing left to cut, or the holder would end up with more than two
    // children.
    slicer.Cut();
    RunFrames(3);

    EXPECT_TRUE(!inPlane && above && hidden);
    ASSERT_EQ(holder->ChildCount(), 2);
    // The separation of 0.4 is shared out evenly, 0.2 down and 0.2 up.
    EXPECT_THAT(holder->Child(0).LocalPosition(), IsNear({0, -0.2f, 0}));
    EXPECT_THAT(holder->Child(1).LocalPosition(), IsNear({0, 0.2f, 0}));

    // Its wait is in real time, and the shrinking in game time.
    slicer.Run(DynamicMeshSlicer::DestroyMesh(holder));
    slicer.Run(DynamicMeshSlicer::DestroyMesh(above->Object()));
    // Destroyed while its own removal is still waiting. That routine has to cope with finding its
    // object gone when the wait is over.
    above->Object().Destroy();
    Time::SetScale(0);
    RunSeconds(10.1f);
    Time::SetScale(1);
    RunSeconds(0.6f);
    EXPECT_FALSE(holder);
}

TEST_F(SlicingTest, TheOtherSlicerPoolsItsHumanAndMakesShortLivedDebris) {
    DynamicMeshSlice& slice = CreateObject().SetPosition(Spot).Add<DynamicMeshSlice>();
    slice._human = PlaceHuman();
    slice.Cut(AddBlock(Spot));
    RunFrames(3);

    // The human is switched off and not destroyed, so that it can be used again.
    EXPECT_FALSE(slice._human->Object().IsActive());
    ASSERT_EQ(Pieces().Count(), 2);
    // The box has the same fixed size whatever the shape of the piece.
    EXPECT_THAT(Pieces()[0]->Get<BoxCollider>()->size, IsNear({0.35f, 0.35f, 0.6f}));
    RunSeconds(5.6f);
    EXPECT_TRUE(Pieces().empty());
}

}  // namespace
