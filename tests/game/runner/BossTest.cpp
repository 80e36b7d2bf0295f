/*
 * Follows the boss fight from the menu through the aim and the volley to the damage that is saved,
 * replayed and shown as a result. Most tests launch with a record that has a boss, then either
 * play the run until the aiming hint shows or jump to the end with FaceBoss. Damage is read in two
 * places, the counts on the boss itself and the cell indexes per part in the saved data, and
 * several tests compare them. Time moves only when a test runs frames or seconds, so each wait has
 * to cover the flight, fall or replay before it.
 */
#include "content/templates/heroes/HandSkins.h"
#include "content/templates/heroes/HeroBullets.h"
#include "content/templates/voxels/Bosses.h"
#include "content/templates/voxels/VoxelObjects.h"
#include "engine/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "game/core/flow/WinState.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/bullets/HeroBullets.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/finish/MoneyTank.h"
#include "game/runner/hands/Hand.h"
#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"
#include "game/voxel/rubblex/VoxelObject.h"
#include "support/RowTest.h"

using namespace engine;
using Cubrix::DynamicVoxelObj;

namespace {

class BossTest : public RowTest {
protected:
    // Keeps the highest hero at 1 or more whatever hero is worn: WithHero(0) wears 0 with a
    // highest of 1, WithHero(4) has 4 for both.
    static GameData WithHero(int hero = 1, int boss = 0) {
        GameData record = AtLevel(3);
        record.WeaponIndex = hero;
        record.WeaponMaxIndex = std::max(hero, 1);
        record.BossIndex = boss;
        return record;
    }

    /// Runs on until saved damage has been replayed.
    void Launch(const GameData& record) {
        BootToMenu(record);
        RunSeconds(1.5f);
    }

    static BossManager& Manager() { return *BossManager::instance; }
    // Looks the boss up afresh on each call. Don't hold on to the result across ResetBossProcess,
    // which may put the next boss in its place. Part goes through here too, so it follows the
    // change.
    static VoxelBoss& Boss() { return *Manager().CurrentBoss; }
    static DynamicVoxelObj& Part(int index) { return *Boss().DynamicVoxelObjs()[index]; }
    // Counts the cells in the saved record, not those missing from the boss on show. A record of
    // {{7, 8}, {3}} gives 3, whether or not those indexes fit the model.
    static size_t SavedCells() {
        size_t count = 0;
        for (const VoxelChildndex& part : Data().VoxelObject) count += part.VoxelIndexes.size();
        return count;
    }

    // Bites a sphere out of the middle of a part. Half the length in cells times the size of a
    // cell is a local point, which ToWorld then places: 20 cells of size 0.5 put it at 5 along
    // that axis. The wait lets the loss be counted and saved. A failed ASSERT leaves only this
    // helper, so the calling test still goes on.
    void Hit(int part, float radius) {
        DynamicVoxelObj& voxels = Part(part);
        const Vec3 middle = Vec3(voxels.VoxelDataLength() / 2) * voxels.GetSingleVoxelSize();
        ASSERT_TRUE(voxels.AddDestruction_Sphere(voxels.Object().ToWorld(middle), radius));
        RunSeconds(0.6f);
    }

    /// Puts the boss before the row and stops the row at it, with no road to run first.
    void FaceBoss() {
        StartRun();
        // Placed before DebugWin ends the run, so that the row arrives at a boss that already
        // stands there and not out of sight.
        Manager().SetBossPosition({0, -37.5f, 70});
        FeverModeManager::Instance()._isInFeverMode = true;  // It must not outlast the arrival, or nothing fires.
        Row().DebugWin();
        RunSeconds(2.5f);
    }

    // Presses where the camera now shows that world point, and leaves the button down until
    // Release. The finger stays at one place on the screen, so once the camera moves it covers
    // another point of the world.
    void Hold(Vec3 point, float seconds) {
        Input::FeedPointerButton(Camera::Main()->WorldToScreenPoint(point), true);
        RunSeconds(seconds);
    }
    // Lifts the finger where it already is, so that letting go does not shift the aim. The two
    // frames let the game notice the release.
    void Release() {
        Input::FeedPointerButton(Input::PointerPosition(), false);
        RunFrames(2);
    }
};

TEST_F(BossTest, ThereIsNoneBeforeTheSecondHero) {
    BootToMenu(AtLevel(3));
    EXPECT_FALSE(BossManager::instance);
}

TEST_F(BossTest, EveryBossStandsWholeWithinReachOfTheMarkerAndTheLastRepeats) {
    Launch(WithHero());
    const auto& bosses = templates::BossTable::Get().bosses;
    // Goes one step past the last index on purpose. With three bosses it takes 0, 1, 2 and 3, and
    // min(3, 2) expects the last title a second time.
    for (int index = 0; index <= bosses.Count(); ++index) {
        EXPECT_EQ(Boss().title, bosses[std::min(index, bosses.Count() - 1)].title);
        EXPECT_GT(Boss().TotalBossVoxelCount(), 8000);
        EXPECT_EQ(Boss().TotalDestroyedVoxelCount(), 0) << Boss().title << " has a part that hangs in the air";
        for (const auto& part : Boss().DynamicVoxelObjs())
            EXPECT_LT(std::abs(part->targetCollider->WorldBounds().Center().x - Boss().Position().x), 25);
        // The defeat has to come first: a reset while the boss still stands keeps the same one,
        // and the loop would never see the next title.
        Manager().OnBossDefeat();
        Manager().ResetBossProcess();
        EXPECT_FALSE(Boss().isBossDefeated);
        RunSeconds(1.5f);
    }
}

TEST_F(BossTest, APartFallsOnceMostOfWhatHoldsItUpIsGoneAndCountsAsLost) {
    Launch(WithHero());
    RunSeconds(1.5f);
    const auto& parts = Boss().DynamicVoxelObjs();
    ASSERT_EQ(parts.Count(), 2) << "the toad: a head on a belly";
    DynamicVoxelObj& head = *parts[0];
    DynamicVoxelObj& belly = *parts[1];
    ASSERT_GT(head.Object().LocalPosition().y, belly.Object().LocalPosition().y);
    const float headY = head.Object().LocalPosition().y;

    belly.DestroyAllVoxels();
    // The voxels go over several frames, so this waits until the belly has lost over half of them:
    // from 5000 the count must drop to 2499. The two seconds after it give the head time to come
    // loose and land.
    ASSERT_TRUE(RunUntil([&] { return belly.currentVoxelCount < belly.startVoxelCount / 2; }, 3));
    RunSeconds(2);
    EXPECT_TRUE(Boss().HasFallen(head));
    EXPECT_FALSE(Boss().HasFallen(belly)) << "what lies on the ground stays";
    EXPECT_LT(head.Object().LocalPosition().y, headY - 50);
    // A fallen part counts with all its voxels, so the total is at least the whole head, on top of
    // what the belly lost.
    EXPECT_GE(Boss().TotalDestroyedVoxelCount(), float(head.startVoxelCount));
}

TEST_F(BossTest, EveryBossIsBeatenOnceAllThatStandsIsShotAway) {
    Launch(WithHero());
    const templates::BossTable& table = templates::BossTable::Get();
    for (int boss = 0; boss < table.bosses.Count(); ++boss) {
        // Each by its own share, which does not stay with the next.
        const float own = table.bosses[boss].defeatPercentage;
        // A boss's own share is used only when it is above zero. With 60 in the table, a boss with
        // 0 expects 60 and one with 75 expects 75.
        EXPECT_EQ(Manager().BossDefeatPercentage(), own > 0 ? own : table.defeatPercentage) << Boss().title;
        // From the ground up, so that whatever can fall falls whole: what it kept must count enough.
        List<DynamicVoxelObj*> parts;
        for (const auto& part : Boss().DynamicVoxelObjs()) parts.push_back(part.Pointer());
        std::ranges::sort(parts, {}, [](const DynamicVoxelObj* part) { return part->Object().LocalPosition().y; });
        for (DynamicVoxelObj* part : parts) {
            // A part that came down with its support is already counted as lost, so only what
            // still stands is shot away.
            if (Boss().HasFallen(*part)) continue;
            part->DestroyAllVoxels();
            ASSERT_TRUE(RunUntil([&] { return part->currentVoxelCount == 0; }, 3)) << Boss().title;
            RunSeconds(0.2f);
        }
        EXPECT_TRUE(Boss().isBossDefeated) << Boss().title << " stops at " << Boss().TotalDestroyPercentage() << "%";
        Manager().OnBossDefeat();
        Manager().ResetBossProcess();
        RunSeconds(1.5f);
    }
}

TEST_F(BossTest, AVolleyLeavesHolesThatOutlastTheLevelAndARestart) {
    Launch(WithHero());
    StartRun();
    // Plays the whole road instead of jumping to its end, hence the long limit. It stops as soon
    // as the hint appears.
    ASSERT_TRUE(RunUntil([] { return Shows("HOLD TO AIM"); }, 90));
    Row().SetFireRateCount(-12);  // However slow it has become, it fires.
    RunSeconds(1);
    Hold(Boss().finalBossCamLookAtPoint->Position(), 0.5f);
    EXPECT_TRUE(Shows("LET GO TO FIRE"));
    Release();
    ASSERT_TRUE(RunUntilState(GameStateName::Win));
    // Read once the win has come and the volley is over. The same number is expected after the
    // return to the menu and again after the reboot, so a cell that was not saved, or was counted
    // twice in the replay, would show.
    const float lost = Boss().TotalDestroyedVoxelCount();
    EXPECT_GT(lost, 100);

    Tap("Continue");
    ASSERT_TRUE(RunUntilState(GameStateName::Loadout));
    RunSeconds(1.5f);
    EXPECT_EQ(Boss().Position(), VoxelBoss::OutOfSight);
    EXPECT_EQ(Boss().TotalDestroyedVoxelCount(), lost);

    Reboot();
    RunSeconds(1.5f);
    EXPECT_EQ(Boss().TotalDestroyedVoxelCount(), lost);
}

TEST_F(BossTest, TheRowFacesItOverOpenRoadIsToldWhatToDoAndFollowsItsVolleyToTheEnd) {
    Launch(WithHero());
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Shows("HOLD TO AIM"); }, 90));
    RunSeconds(1);
    const FinishRoad& finish = *FinishRoad::instance;
    EXPECT_FALSE(std::ranges::any_of(finish._moneyTanks, [](const auto& tank) { return tank->Object().IsActive(); }));
    EXPECT_FALSE(finish._maxLevelWall->IsActive());

    // Left alone, the finger taps in the air.
    const Ref<SceneObject> finger = FindObject("Hold Hint")->Child(1);
    const float still = finger->LocalPosition().y;
    float lowest = still;
    // Keeps the lowest place seen over 240 frames, because the finger is moving and no single
    // frame is sure to catch it at the bottom of its tap.
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        lowest = std::min(lowest, finger->LocalPosition().y);
    }
    EXPECT_LT(lowest, still - 15);

    Row().SetFireRateCount(50);             // The fastest, whose volley is five shots a hand.
    Manager()._BossDefeatPercentage = 101;  // So that it stands, whatever the volley takes.
    Hold(Boss().finalBossCamLookAtPoint->Position(), 0.5f);
    // Before letting go the player is told that it fires them all, and then sees them go one by one.
    const int shots = Row().BossVolleySize() * Row().WeaponCount();
    // The hint counts the shots of all hands together: five a hand make 5 for one hand and 10 for
    // two.
    EXPECT_TRUE(Shows(fmt::format("LET GO TO FIRE {} SHOTS", shots)));
    Release();
    EXPECT_TRUE(Shows(fmt::format("SHOT 1 OF {}", shots)));
    // With 10 shots this waits for SHOT 9 OF 10, which shows that the counter moves on with the
    // volley and does not stay at its first value.
    ASSERT_TRUE(RunUntil([&] { return Shows(fmt::format("SHOT {} OF {}", shots - 1, shots)); }, 10));
    ASSERT_TRUE(RunUntil([] { return Shows("IT WILL BE BACK"); }, 20));
    EXPECT_FALSE(Shows(fmt::format("OF {}", shots)));
    EXPECT_TRUE(Shows(fmt::format("BOSS {}% DOWN", Manager().PercentDown())));
    EXPECT_EQ(State(), GameStateName::GameInProgress) << "told before the win, not with it";
}

TEST_F(BossTest, TheAimViewShowsAWholeRowOfAnySizeAndNoPrizeSign) {
    Launch(WithHero());
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Shows("HOLD TO AIM"); }, 90));
    EXPECT_FALSE(Shows("NEW HERO")) << "the prize beyond the boss cannot be won any more";
    // A single hand and a row of six are tried one after the other in the same view, so the camera
    // has to adapt to a change of size while aiming.
    for (const int count : {1, 6}) {
        SCOPED_TRACE(count);
        Row().SetWeapons(count, SuperHeroType::Null);
        RunSeconds(1.5f);
        for (const Ref<Hand>& hand : Row().Weapons()) {
            for (const Ref<Renderer>& part : hand->Object().GetAllInChildren<Renderer>()) {
                // Its box's sides, at the depth of its middle.
                const Bounds box = part->WorldBounds();
                const Vec3 mid = box.Center();
                for (const Vec3& side : {Vec3(box.min.x, mid.y, mid.z), Vec3(box.max.x, mid.y, mid.z),
                                         Vec3(mid.x, box.min.y, mid.z), Vec3(mid.x, box.max.y, mid.z)}) {
                    const Vec2 seen = Camera::Main()->WorldToViewportPoint(side);
                    // The view runs from 0 to 1 on both axes. A hand may use the full width but
                    // must keep to one half of the height, clear of the edge: (0.4, 0.3) passes,
                    // (0.4, 0.6) does not.
                    EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0.02f && seen.y < 0.5f)
                        << part->Object().Name() << " at " << seen.x << ", " << seen.y;
                }
            }
        }
    }
}

TEST_F(BossTest, EveryHerosBulletBitesAndIsAnOrdinaryBulletAgainAfterwards) {
    Launch(WithHero());
    // A boss that has fallen saves no more hits, so the threshold is put out of reach to let the
    // record grow for every hero.
    Manager()._BossDefeatPercentage = 101;
    FaceBoss();
    for (int hero = 0; hero < UnlockableHeroCount; ++hero) {
        Row().SetWeapons(1, SuperHeroType(hero));
        Row().Object().SetPosition({0, 4.5f, 0});
        const size_t before = SavedCells();
        Bullet& bullet = Shoot();
        bullet.ResetBullet(1);
        // Spreads the targets over a grid three wide, so that each hero finds voxels still to
        // bite: hero 0 aims at x -9, y 12, hero 4 at x 0, y 18 and hero 5 at x 9, y 18.
        bullet.FireBoss({float(hero % 3 - 1) * 9, float(hero / 3) * 6 + 12, 75});
        RunSeconds(2.5f);
        EXPECT_GT(SavedCells(), before) << NameOf(SuperHeroType(hero));
        EXPECT_FALSE(bullet.Object().IsActive());

        // Leaves the boss state for a moment and wakes the spent bullet as the run would. It must
        // be enabled, a trigger and kinematic again, with nothing left over from its flight at the
        // boss. The flag goes back on for the next hero.
        Row().reachedBoss = false;
        bullet.Object().SetActive(true);
        EXPECT_TRUE(bullet.IsEnabled() && bullet.Collider()->isTrigger && bullet.Get<RigidBody>()->isKinematic);
        bullet.Object().SetActive(false);
        Row().reachedBoss = true;
    }
}

TEST_F(BossTest, DamageFromGatesWidensAHitOnlySoFar) {
    Launch(WithHero());
    Manager()._BossDefeatPercentage = 101;
    FaceBoss();
    float asked = 0;
    for (const auto& part : Boss().DynamicVoxelObjs()) {
        // Every part reports the radius that a hit asks for, and asked keeps the latest. The bite
        // below clears it first, so a shot that misses gives 0 and not the radius of the shot
        // before.
        part->onRubblex.Join(part.Pointer(), [&](DynamicVoxelObj&, Cubrix::VoxDestructionEventArgs& hit) {
            asked = hit.DestructionDate.range;
        });
    }
    // A bite from each side, so that each meets the boss whole.
    const auto bite = [&](float damage, float x) {
        // Turns the damage wanted into a whole count of steps from the present damage: from 1 to 4
        // with a multiplier of 0.5 it passes 6. Going down gives a negative count.
        Row().SetDamageCount(int(std::round((damage - Row().Damage()) / Row()._damageMultiplier)));
        Row().Object().SetPosition({0, 4.5f, 0});
        asked = 0;
        Bullet& bullet = Shoot();
        bullet.ResetBullet(1);
        bullet.FireBoss({x, 15, 75});
        RunSeconds(2.5f);
        return asked;
    };
    // The damage at which the widening reaches its limit: a limit of 3 at 0.5 a point gives 6. The
    // last two bites ask for twice and forty times that, here 12 and 240, so both lie past the
    // limit and must be equally wide.
    const float most = Manager().MostWidening / Manager().CollisionScaleMultiplier;
    const float none = bite(0, -9), bound = bite(2 * most, 9), far = bite(40 * most, -9);
    EXPECT_GT(bound, none);
    EXPECT_FLOAT_EQ(far, bound) << "a late row's pile of damage bites no wider";
}

TEST_F(BossTest, AVolleysLaterShotsLandRoundTheFirstOnTheBoss) {
    Launch(WithHero());
    FaceBoss();
    Row().Object().SetPosition({0, 4.5f, 0});
    const Vec3 from = Row().Position();
    // Finds a real point on the surface for the first shot, since VolleyPoint lays the later ones
    // round a point that has already been hit.
    const auto first = Physics::Raycast({from, Normalized(Vec3(0, 20, 75) - from)}, Infinity, Row().layermask);
    ASSERT_TRUE(first);
    EXPECT_EQ(Row().VolleyPoint(first->point, 0), first->point);

    std::vector<Vec3> points;
    for (int shot = 1; shot <= 5; ++shot) {
        const Vec3 point = Row().VolleyPoint(first->point, shot);
        // Shot 0 is the aimed point itself. Each later one must land between 1 and 8 units from it
        // and over 1 unit from all the others, so that no bite repeats another and none strays
        // far.
        EXPECT_GT(Distance(point, first->point), 1) << shot;
        EXPECT_LT(Distance(point, first->point), 8) << shot;
        for (const Vec3& earlier : points) EXPECT_GT(Distance(point, earlier), 1) << shot;
        points.push_back(point);
    }
    EXPECT_EQ(Row().VolleyPoint({}, 3), Vec3()) << "nothing aimed at stays so";
}

TEST_F(BossTest, AShotPassesThroughTheCrosshairEvenFarDownTheRoad) {
    Launch(WithHero());
    FaceBoss();
    // Far from the origin, so that a path which left out the row's own place would miss. The
    // crosshair is 37 units ahead of the row, 12 to the side.
    Row().Object().SetPosition({0, 4.5f, 290});
    const Vec3 crosshair(12, 24, 327);
    Bullet& bullet = Shoot();
    bullet.ResetBullet(1);
    bullet.FireBoss(crosshair);
    // Stops at the first frame at or past the crosshair's depth. The bullet may be a little beyond
    // it by then, which the distance of 1 allows for.
    ASSERT_TRUE(RunUntil([&] { return bullet.Position().z >= crosshair.z; }, 2));
    EXPECT_LT(Distance(bullet.Position(), crosshair), 1);
}

TEST_F(BossTest, EveryHerosBulletEndsAtARubblexPartWhoseLossIsSavedButDoesNotCount) {
    Launch(WithHero());
    FaceBoss();
    // Stands at z 35, between the row at 0 and the target at 75 and at the same height of 4.5, so
    // a straight shot has to meet it first.
    SceneObject& shield = CreateObject("Shield").SetLayer(Layers::Boss).SetPosition({0, 4.5f, 35});
    auto& part = shield.Add<Rubblex::VoxelObject>();
    part.path = "voxels/piggy-bank.vox";
    part.material = templates::VoxelMaterial();
    part.pivotType = Rubblex::VoxelObject::PivotType::Center;
    part.destructible = part.isResetable = true;
    // The boss's own parts are passed back in with the shield, so that it gains a part and loses
    // none.
    Boss().SetParts(Boss().DynamicVoxelObjs(), {part});
    int hits = 0;
    part.onDestruction->Join(&part, [&](Vec3, float) { ++hits; });

    for (int hero = 0; hero < UnlockableHeroCount; ++hero) {
        SCOPED_TRACE(NameOf(SuperHeroType(hero)));
        Row().SetWeapons(1, SuperHeroType(hero));
        Row().Object().SetPosition({0, 4.5f, 0});
        RunFrames(5);
        const size_t before = SavedCells();
        Bullet& bullet = Shoot();
        bullet.ResetBullet(1);
        bullet.FireBoss({0, 4.5f, 75});
        // Each hero adds one hit, so hero 0 waits for the first and hero 3 for the fourth. The
        // count is checked again once the bullet is gone, to catch one that strikes twice.
        ASSERT_TRUE(RunUntil([&] { return hits > hero; }, 2));
        EXPECT_FALSE(bullet.Collider()->IsActiveAndEnabled());
        EXPECT_GT(SavedCells(), before);
        EXPECT_TRUE(RunUntil([&] { return !bullet.Object().IsActive(); }, 3));
        EXPECT_EQ(hits, hero + 1);
        // Restores the shield, so that the next hero's bullet has the whole model before it.
        part.ResetModel(true);
    }
    EXPECT_EQ(Boss().TotalDestroyedVoxelCount(), 0);
}

TEST_F(BossTest, TheMarkerFollowsAFingerOnTheBossOnlyAndFadesWhenLeftAlone) {
    Launch(WithHero());
    FaceBoss();
    DebugSphere& marker = *DebugSphere::instance;
    const Vec3 start = marker.Position();
    // At a height of 70 the finger is above the boss and touches nothing. The marker must stay
    // where it was and, after 1.5 seconds, have faded out.
    Hold({0, 70, 70}, 1.5f);
    EXPECT_EQ(marker.Position(), start);
    EXPECT_EQ(marker.Sprite()->color.a, 0);

    // The button is still down from the Hold above, so this is a drag onto the boss and not a new
    // press.
    Input::FeedPointerMove(Camera::Main()->WorldToScreenPoint(start + Vec3(8, 0, 0)));
    RunSeconds(0.6f);
    EXPECT_NEAR(marker.Position().x, 8, 2.5f);
    EXPECT_EQ(marker.Sprite()->color.a, 1);
    EXPECT_THAT(Row().bossHitPos, IsNear(marker.Position(), 0.5f));
    EXPECT_TRUE(marker.CrosshairHolder()->IsActive() && marker.BlackCircle()->IsActive());

    // Puts the marker far outside its limits. One frame must bring it back to 25 across and -20
    // down; the depth is left out by comparing as Vec2.
    marker.Object().SetPosition({99, -99, 60});
    RunFrames();
    EXPECT_EQ(Vec2(marker.Position()), Vec2(25, -20));

    Release();
    EXPECT_FALSE(marker.CrosshairHolder()->IsActive() || marker.BlackCircle()->IsActive());
    EXPECT_FALSE(Row().canAim);
}

TEST_F(BossTest, AFingerHighOnTheBossAimsThereAndItsVolleyBites) {
    Launch(WithHero());
    FaceBoss();
    // Near the top of its head, above where a fixed box once held the aim, in the air under its chin.
    const Vec3 high = Boss().Position() + Vec3(0, Boss().height - 8, 0);
    const Vec3 eye = Camera::Main()->Position();
    // Looks along the camera's line of sight on the boss layer alone, so the point found is one
    // that a finger on the screen can cover, whatever else stands in the way.
    const auto surface = Physics::Raycast({eye, Normalized(high - eye)}, Infinity, MaskOf(Layers::Boss));
    ASSERT_TRUE(surface);
    // Makes sure that the point really is high up; a lower one would pass the rest without testing
    // a high aim.
    ASSERT_GT(surface->point.y, 40);
    Hold(surface->point, 0.1f);
    // The sights' view follows the marker, so the finger is kept on the spot as it moves.
    for (int frame = 0; frame < 120; ++frame) {
        Input::FeedPointerMove(Camera::Main()->WorldToScreenPoint(surface->point));
        RunFrames();
    }
    EXPECT_LT(Distance(DebugSphere::instance->Position(), surface->point), 1);

    Release();
    ASSERT_TRUE(RunUntilState(GameStateName::Win));
    EXPECT_GT(Boss().TotalDestroyedVoxelCount(), 0);
}

TEST_F(BossTest, ItFallsAtItsThresholdAndTheNextInheritsNothing) {
    Launch(WithHero());
    Hit(0, 6);
    // The boss is damaged but still stands, so the reset must keep it and leave the index at 0.
    Manager().ResetBossProcess();
    EXPECT_EQ(Data().BossIndex, 0);
    // Reaching the threshold is enough. A hair above the loss leaves the boss standing, and a
    // threshold equal to the loss brings it down.
    Manager()._BossDefeatPercentage = Boss().TotalDestroyPercentage() + 0.001f;
    RunFrames();
    EXPECT_FALSE(Boss().isBossDefeated);
    Manager()._BossDefeatPercentage = Boss().TotalDestroyPercentage();
    RunFrames();
    EXPECT_TRUE(Boss().isBossDefeated);

    // The fall has emptied the record, and a hit on the fallen boss must not write to it again, or
    // the next boss would start with holes.
    Hit(1, 6);
    EXPECT_EQ(SavedCells(), 0u);
    // Plants a cell by hand, so that the reset has something to clear before boss 1 takes over the
    // record.
    Data().VoxelObject[0].VoxelIndexes = {5000};
    Manager().ResetBossProcess();
    EXPECT_EQ(SavedCells(), 0u);
    EXPECT_EQ(Data().BossIndex, 1);

    // With no boss there is nothing to move on from, so the index must stay at 1 and not become 2.
    Manager().CurrentBoss = {};
    Manager().ResetBossProcess();
    EXPECT_EQ(Data().BossIndex, 1);
}

TEST_F(BossTest, ItsBarAndTheWinScreenCountTowardsItsFallNotItsLastVoxel) {
    // The percentage lost is cut to a whole number and the bar shows the rest: 25.5 lost reads as
    // 25 down and 75 to go, 99.5 as 99 and 1. A boss that still stands is thus never reported as
    // wholly down.
    struct Case {
        float lost;  ///< Of what it must lose to fall.
        const char* bar;
        const char* result;
        int stars;
    };
    Launch(WithHero());
    // Every skin owned, so that no skin's popup comes between the wins.
    for (const SkinTexture& skin : templates::HandSkins()) Data().UnlockSkin(skin.Name);
    Hit(0, 6);
    const float lost = Boss().TotalDestroyPercentage();
    // The same boss each time, which stays until it falls.
    for (const Case& c : {Case{0.255f, "75%", "BOSS 25% DOWN - IT WILL BE BACK", 1},
                          Case{0.995f, "1%", "BOSS 99% DOWN - IT WILL BE BACK", 2}, Case{1, "", "BOSS DEFEATED!", 3}}) {
        SCOPED_TRACE(c.result);
        // Moves the threshold instead of the damage: a loss of 5.1 with a share of 0.255 gives 5.1
        // / 0.255 = 20. A share of 1 makes the threshold equal to the loss, which fells the boss.
        Manager()._BossDefeatPercentage = lost / c.lost;
        FaceBoss();
        EXPECT_TRUE(Shows(c.bar));
        EXPECT_EQ(Boss().isBossDefeated, c.lost == 1);

        // What a release and the volley's end do, without a volley to change the count.
        Row().canAim = false;
        Game().SwitchState(GameStateName::Win);
        RunSeconds(1.5f);
        EXPECT_TRUE(Shows("COMPLETED!"));
        EXPECT_TRUE(Shows(c.result));
        const auto& stars = Game().CurrentState.As<WinState>()->EarnedStars;
        EXPECT_EQ(std::ranges::count_if(stars, [](const auto& star) { return star->IsActiveSelf(); }), c.stars);
        if (c.lost == 1) break;
        Tap("Continue");
        ASSERT_TRUE(RunUntilState(GameStateName::Loadout));
    }
}

TEST_F(BossTest, ADamagedRecordIsReplayedAsFarAsItMakesSense) {
    Launch(WithHero());
    // Empties the second part, so that the index saved for it below points at no voxel.
    Part(1).Clear();
    // The record stores a cell as one number, so the three coordinates of the middle are flattened
    // the same way.
    const int middle = Cubrix::VoxelData::To1D(Part(0).VoxelDataLength() / 2, Part(0).VoxelDataLength());
    // Gives the first part a negative index, a real one and one far too large, and the emptied
    // part an index of 3. Just the real one may take effect, hence a total of 1.
    Data().VoxelObject = {{{-1, middle, 99'999'999}}, {{3}}};
    Manager().DestroyRemovedVoxels();
    RunFrames(5);
    EXPECT_EQ(Boss().TotalDestroyedVoxelCount(), 1);

    Data().VoxelObject.clear();  // Too short a record grows to hold the next hit.
    Hit(0, 4);
    EXPECT_FALSE(Data().VoxelObject[0].VoxelIndexes.empty());
}

}  // namespace
