/*
 * Checks the bullet army in two settings. BulletArmyTest builds one by hand beside a row that
 * stays in the menu, then changes its length and width directly or through gates and reads back
 * the rows. AdArmyTest plays the whole ad scene instead, up to the charge at the boss and the win.
 * Growth is spread over frames while shrinking acts at once, so the tests run time after a growth
 * before they count. A separate test covers the recorder and the followers that trail its path.
 */
#include "engine/Physics.h"
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/marketing/BulletArmy.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/GateArmy.h"
#include "game/marketing/PositionRecordFollower.h"
#include "game/marketing/PositionRecorder.h"
#include "game/runner/Layers.h"
#include "support/MarketingSceneTest.h"
#include "support/RowTest.h"

using namespace engine;

namespace {

// The x is the step between neighbouring columns and the z the step between rows; all the expected
// positions are multiples of these two.
constexpr Vec3 Size{0.5f, 0, 0.8f};

/// An army beside the row in the menu, where nothing moves it.
class BulletArmyTest : public RowTest {
protected:
    void SetUp() override {
        CpiManager::Instance().CpiModeActive = true;
        BootToMenu(AtLevel(25));
        SceneObject& holder = Row().Object().AddChild("Army");
        army = holder.Add<BulletArmy>();
        army->_bullet = Template("Test Army Bullet", [](SceneObject& root) { root.Add<PoolableObject>(); });
        army->_destroyParticle = Template("Test Army Pop", [](SceneObject& root) { root.Add<PoolableObject>(); });
        army->_bulletSize = Size;
        army->_vCam = CreateObject("Army View").Add<VirtualCamera>();
        RunSeconds(1);
    }

    BulletArmy& Army() { return *army; }
    // The leader's row is entry 0 and is counted here, although _bulletCount leaves it out: a new
    // army gives {3} here and 0 there.
    std::vector<int> RowSizes() {
        std::vector<int> sizes;
        for (const BulletArmy::BulletRow& row : Army()._rows) sizes.push_back(int(row.Bullets.size()));
        return sizes;
    }
    // The offsets come in the order the bullets were added, which runs from the middle outwards:
    // 0, 0.5, -0.5, 1, -1.
    std::vector<float> Across(int row) {
        std::vector<float> xs;
        for (const Ref<SceneObject>& bullet : Army()._rows[row].Bullets) xs.push_back(bullet->LocalPosition().x);
        return xs;
    }
    // An increase does its work over several frames, so it has to be handed to Run. The decreases
    // are plain calls whose effect can be read straight away.
    void Lengthen(int rows) { Army().Run(Army().IncreaseLength(rows)); }
    void Widen(int columns) { Army().Run(Army().IncreaseWidth(columns)); }

    Ref<BulletArmy> army;
};

TEST_F(BulletArmyTest, ItShowsNothingUntilALengthGateAddsARowOfItsColumns) {
    EXPECT_EQ(RowSizes(), std::vector{3});
    EXPECT_EQ(Army()._bulletCount(), 0) << "the leader only lays the path";

    Lengthen(1);
    RunSeconds(1.2f);
    EXPECT_EQ(Army()._bulletCount(), 3);
    EXPECT_EQ(Across(1), (std::vector{0.0f, Size.x, -Size.x}));
    EXPECT_FLOAT_EQ(Army()._rows[1].Bullets[0]->LocalPosition().z, -Size.z);
}

TEST_F(BulletArmyTest, RowsStackBehindAndWideningReachesThemOneAfterAnother) {
    // The second growth starts before a frame has passed since the first. The rows must still get
    // places of their own, at 0.8, 1.6 and 2.4 behind the leader.
    Lengthen(2);
    Lengthen(1);
    RunSeconds(1.2f);
    std::vector<float> depths;
    for (int row = 1; row < 4; ++row) depths.push_back(Army()._rows[row].Bullets[0]->LocalPosition().z);
    EXPECT_EQ(depths, (std::vector{-Size.z, -2 * Size.z, -3 * Size.z}));

    Widen(2);
    EXPECT_EQ(RowSizes(), (std::vector{5, 3, 3, 3}));
    // The front row has widened already; each row behind it gets its two columns _rowFrameDelay
    // frames after the one before.
    RunFrames(Army()._rowFrameDelay);
    EXPECT_EQ(RowSizes(), (std::vector{5, 5, 3, 3}));
    RunFrames(Army()._rowFrameDelay);
    EXPECT_EQ(RowSizes(), (std::vector{5, 5, 5, 3}));
    RunSeconds(1);
    EXPECT_EQ(Across(2), (std::vector{0.0f, Size.x, -Size.x, 2 * Size.x, -2 * Size.x}));
    EXPECT_EQ(Army()._bulletCount(), 15);

    // Four rows, the leader among them, widen the view by four degrees.
    RunSeconds(10);
    EXPECT_NEAR(Army()._vCam->lens.fieldOfView, 69, 0.01f);
}

TEST_F(BulletArmyTest, TakingMoreThanThereIsEmptiesTheRowsAndTheyGrowAgainFromTheMiddle) {
    Lengthen(2);
    RunSeconds(1.2f);
    // Taking five from three columns stops at zero. The rows stay in the list, empty, which is
    // what lets the next widening fill them again.
    Army().DecreaseWidth(5);
    EXPECT_EQ(RowSizes(), (std::vector{0, 0, 0}));
    EXPECT_EQ(Army()._bulletCount(), 0);

    Widen(1);
    RunSeconds(1);
    ASSERT_EQ(RowSizes(), (std::vector{1, 1, 1}));
    // The first bullet in an emptied row takes the middle, x = 0, and keeps its row's depth, here
    // -1.6.
    EXPECT_THAT(Army()._rows[2].Bullets[0]->LocalPosition(), IsNear({0, 0, -2 * Size.z}));
}

TEST_F(BulletArmyTest, RowsThatGoWhileTheArmyWidensArePassedOverAndWithoutRowsGatesChangeNothing) {
    Lengthen(3);
    RunSeconds(1.2f);
    Widen(1);
    // Two of the four rows go while the widening still waits to reach them. It has to skip the
    // missing ones and still bring both remaining rows to four columns.
    Army().DecreaseLength(2);
    RunSeconds(1);
    EXPECT_EQ(RowSizes(), (std::vector{4, 4}));

    // This takes the leader's row as well. With no row left, neither kind of growth starts the
    // army again.
    Army().DecreaseLength(5);
    EXPECT_TRUE(Army()._rows.empty());
    Lengthen(2);
    Widen(2);
    Army().DecreaseWidth(1);
    RunSeconds(1);
    EXPECT_TRUE(Army()._rows.empty());
}

TEST_F(BulletArmyTest, ItsGatesAreUsedUpWhateverTheyCarry) {
    // The cases build on each other, so their order matters. From one row of three, +2 length
    // gives three rows, 0 width changes nothing, -1 length leaves two rows, and -1 width leaves
    // two columns in each.
    const struct {
        GateArmy::GateArmyType type;
        int count;
        std::vector<int> after;
    } gates[] = {
        {GateArmy::GateArmyType::Length, 2, {3, 3, 3}},
        {GateArmy::GateArmyType::Width, 0, {3, 3, 3}},
        {GateArmy::GateArmyType::Length, -1, {3, 3}},
        {GateArmy::GateArmyType::Width, -1, {2, 2}},
    };
    Army().Object().SetLayer(Layers::Player).Add<BoxCollider>().isTrigger = true;
    for (const auto& each : gates) {
        SCOPED_TRACE(each.count);
        const Ref<SceneObject> gate = CreateObject("Army Gate", [&](SceneObject& root) {
            // The gate is placed right on the army, so that the two triggers overlap without
            // either having to move.
            root.SetLayer(Layers::Gate).SetPosition(Army().Position());
            root.Add<BoxCollider>().isTrigger = true;
            GateArmy& sizes = root.Add<GateArmy>();
            sizes.GateType = each.type;
            sizes.Count = each.count;
        });
        RunSeconds(1.2f);
        // The reference turns false once the gate object is destroyed, which must happen for the
        // count of 0 too.
        EXPECT_FALSE(gate);
        EXPECT_EQ(RowSizes(), each.after);
    }
}

TEST_F(BulletArmyTest, FollowersHoldToWhatHasBeenRecorded) {
    SceneObject& leader = CreateObject("Leader");
    PositionRecorder& recorder = leader.Add<PositionRecorder>();
    recorder._maxHistory = 4;
    recorder._deltaTimeMultiplier = 60;

    // With nothing recorded yet, a part and a follower take where the recorder stands.
    leader.SetPosition({2, 0, 5});
    SceneObject& part = CreateObject("Part");
    recorder.AddBodyPart(part);
    EXPECT_THAT(part.Position(), IsNear({2, 0, 5}));
    SceneObject& trailing = CreateObject("Trailing");
    PositionRecordFollower& follower = trailing.Add<PositionRecordFollower>();
    follower.Target = recorder;
    // The delay of 7 is deliberately longer than the history of 4, so the follower cannot find an
    // entry that old.
    follower.Delay = 7;
    RunFrames(1);

    // More parts and a longer delay than the record holds follow its oldest entry.
    for (int i = 0; i < 6; ++i) recorder.AddBodyPart(CreateObject("More"));
    // The leader steps through x = 0 to 9. A history of four then holds 9, 8, 7 and 6, so the last
    // body part stands at 6.
    for (int frame = 0; frame < 10; ++frame) {
        leader.SetPosition({float(frame), 0, 5});
        RunFrames(1);
    }
    EXPECT_EQ(recorder.PositionHistory().size(), 4u);
    EXPECT_NEAR(recorder._bodyParts.back()->Position().x, 6, 0.01f);
    // Halving the gap each frame to a target that moves one unit a frame leaves the follower about
    // one unit short of 6.
    EXPECT_GT(trailing.Position().x, 5) << "it trails the recorded path, half way a frame";
    EXPECT_LT(trailing.Position().x, 9);

    // A recorder that has recorded nothing leads its follower to where it stands.
    recorder.SetEnabled(false);
    RunFrames(1);
    // Switching it on and off with no frame between gives the recorder no update in which to
    // record, so its history stays empty.
    recorder.SetEnabled(true);
    recorder.SetEnabled(false);
    ASSERT_TRUE(recorder.PositionHistory().empty());
    for (int frame = 0; frame < 30; ++frame) RunFrames(1);
    EXPECT_THAT(trailing.Position(), IsNear(leader.Position() - Vec3(0, 0, 3.5f), 0.01f));
}

/// The army's scene as it is shot, from the first press to the win.
class AdArmyTest : public MarketingSceneTest {
protected:
    void SetUp() override { Open("ad-army"); }
};

TEST_F(AdArmyTest, ItsCountStaysClearOfTheGatesTextAndItsChargeOnAReleaseBringsTheMonsterDown) {
    const Ref<BulletArmy> army = FindFirst<BulletArmy>();
    ASSERT_TRUE(army && army->_countText);
    const SceneObject& label = army->_countText->Object();
    // On the screen, the count's middle against each gate's number and word, while both show.
    int nearest = 1000;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Camera& camera = *Camera::Main();
            const Vec3 count = camera.WorldToScreenPoint(label.Position());
            for (const Ref<GateArmy>& gate : FindAll<GateArmy>()) {
                for (const Ref<Text>& text : gate->Object().GetAllInChildren<Text>()) {
                    const Vec3 on = camera.WorldToScreenPoint(text->Object().Position());
                    // Only text within 120 pixels sideways of the count can collide with it, so
                    // only then is the height between them kept. Text 60 across and 45 above would
                    // give 45.
                    if (std::abs(on.x - count.x) < 120) nearest = std::min(nearest, int(std::abs(on.y - count.y)));
                }
            }
            return TheBoss().jumped && Row().reachedBoss;
        },
        60));
    EXPECT_GT(nearest, 40) << "pixels between the count and a gate's text";

    std::vector<Ref<SceneObject>> bullets;
    // The bullets are collected before the tap, so that each one can still be checked after the
    // charge has used it up.
    for (const BulletArmy::BulletRow& row : army->_rows) {
        for (const Ref<SceneObject>& bullet : row.Bullets) {
            if (bullet->IsActive()) bullets.push_back(bullet);
        }
    }
    ASSERT_GT(bullets.size(), 20u);
    ASSERT_EQ(int(bullets.size()), army->_bulletCount());
    TapAt(Camera::Main()->WorldToScreenPoint(TheBoss().Position() + Vec3(0, 4.5f, 0)));
    RunFrames(2);
    EXPECT_FALSE(label.IsActive()) << "the charge takes the count";
    const float charged = Time::Now();
    const int rows = int(army->_rows.size());
    // The rows charge one after another, so the wait grows with their number: the basic time, plus
    // one share for each row, plus a small margin.
    RunSeconds(army->_chargeSeconds + army->_chargeRowSeconds * float(rows) + 0.1f);
    EXPECT_EQ(std::ranges::count_if(bullets, [](const Ref<SceneObject>& bullet) { return bullet->IsActive(); }), 0)
        << "the whole army meets the monster";
    EXPECT_TRUE(TheBoss().finale);

    ASSERT_TRUE(RunUntil([] { return TheBoss().isDead; }, 4)) << "it stood with part " << TheBoss().bodyIndex;
    // The limit in RunUntil starts only after the charge has been waited out. This check holds the
    // charge and the fall together to under four seconds.
    EXPECT_LT(Time::Now() - charged, 4);
    ASSERT_TRUE(RunUntilState(GameStateName::Win, Boss::WinDelay + 1));
}

}  // namespace
