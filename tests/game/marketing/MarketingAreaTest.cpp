/*
 * Opens the marketing area's scene and holds its moving parts still, so that each test can set off
 * one of them and measure the result. Spawners and climber points bring people in, while hands
 * send out copies of their bullet, and a bullet meeting a person sets off the reaction that
 * belongs to its hero. Aims and flight ends travel through the shared events of PointDetector,
 * which the last test raises itself. Timings are read off game time while frames run, so the order
 * of starting, waiting and checking matters throughout.
 */
#include "content/scenes/marketing/AdArea.h"
#include "engine/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/marketing/AdditiveMoney.h"
#include "game/marketing/CPIAreaHand.h"
#include "game/marketing/ClimberHuman.h"
#include "game/marketing/HandSwitcherMerge.h"
#include "game/marketing/HumanSpawner.h"
#include "game/marketing/HumanSpawnerBuild.h"
#include "game/marketing/SimulationBullet.h"
#include "game/marketing/SimulationBulletParticle.h"
#include "game/marketing/SimulationHuman.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/PointDetector.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/hands/Hand.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// The area's own scene, its spawners stopped unless a test starts them, and its hands silent.
class MarketingAreaTest : public GameTest {
protected:
    void SetUp() override {
        // Whatever makes people or bullets is stopped first, and only then are the leftovers
        // destroyed. The other way round, a new one could appear after the clearing and upset the
        // tests that count them. The last frame lets the destruction take effect.
        scenes::Register();
        Scenes::Open(scenes::BuildAdArea);
        RunFrames(2);
        for (const Ref<HumanSpawner>& spawner : FindAll<HumanSpawner>()) spawner->SetEnabled(false);
        Climbers().SetEnabled(false);
        for (const Ref<CPIAreaHand>& hand : FindAll<CPIAreaHand>(Inactive::Include)) hand->StopSequences();
        RunFrames(2);
        for (const Ref<SimulationHuman>& person : FindAll<SimulationHuman>()) person->Object().Destroy();
        for (const Ref<Bullet>& bullet : FindAll<Bullet>()) bullet->Object().Destroy();
        RunFrames(1);
    }

    static HumanSpawner& LeftSpawner() { return *FindObject("Left Spawner")->Get<HumanSpawner>(); }
    static HumanSpawnerBuild& Climbers() { return *FindFirst<HumanSpawnerBuild>(Inactive::Include); }
    static int People() { return FindAll<SimulationHuman>().Count(); }
    static const Hand& HeroHand(SuperHeroType hero) {
        const HandSwitcherMerge& switcher = *FindFirst<HandSwitcherMerge>();
        // The hero's number is also the index of its hand's parent. Hands that are not chosen are
        // switched off, so the search has to include inactive objects.
        return *switcher._handParents[int(hero)]->GetInChildren<Hand>(Inactive::Include);
    }

    /// A person standing on the street, who does not run.
    static SimulationHuman& Stander(Vec3 at) {
        // The spawner serves only as a source of people here. It stays disabled, and the person is
        // placed by hand.
        SceneObject& person = *LeftSpawner().GetRandomHuman();
        person.SetPosition(at);
        return *person.Get<SimulationHuman>();
    }

    /// A shot of that hero, put where it meets the person at once.
    static SceneObject& ShotAt(SuperHeroType hero, const SimulationHuman& person) {
        // A copy is fired rather than the hand's own bullet, which every later shot of that hero
        // is copied from. It starts 1.5 above the person's position, and its collider is switched
        // on by hand because no hand launches it.
        SceneObject& bullet = HeroHand(hero).Bullet()->Object().Copy(person.Position() + Vec3(0, 1.5f, 0));
        bullet.Get<Bullet>()->SetColliderStatus(true);
        bullet.GetOrAdd<SimulationBullet>().TargetPos = person.Position();
        return bullet;
    }
};

TEST_F(MarketingAreaTest, ARunnerComesAfterTheDelayAndTheNextAfterTheRateAndTheDelayTogether) {
    HumanSpawner& spawner = LeftSpawner();
    const float delay = spawner.InitialDelay, rate = spawner.SpawnRate;
    // Makes the spawner due at once, so that the initial delay is all that is left to wait for the
    // first runner.
    spawner._nextSpawn = Time::Now();
    spawner.SetEnabled(true);

    const float start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return People() == 1; }, 5));
    EXPECT_NEAR(Time::Now() - start, delay, 0.05f);
    const float first = Time::Now();
    ASSERT_TRUE(RunUntil([] { return People() == 2; }, 5));
    // The delay counts again for each runner, on top of the rate. With a delay of 1 s and a rate
    // of 2 s, the first would come at 1 s and the second at 4 s, not at 3 s.
    EXPECT_NEAR(Time::Now() - first, rate + delay, 0.05f);

    // It runs to the right, turned that way, within the spawner's depth.
    SimulationHuman& runner = *FindFirst<SimulationHuman>();
    EXPECT_TRUE(runner.Start);
    EXPECT_EQ(runner.moveSide, axis::Right);
    EXPECT_NEAR(runner.Object().Forward().x, 1, 1e-3f);
    // The depth offset may go either way from the spawner, hence the absolute value.
    EXPECT_LE(std::abs(runner.Position().z - spawner.Position().z), spawner.zOffset);
    const float x = runner.Position().x;
    RunSeconds(1);
    EXPECT_GT(runner.Position().x, x);
}

TEST_F(MarketingAreaTest, ClimbersTakeAnotherPointEachTimeReuseALoneOneAndWaitWithoutAny) {
    HumanSpawnerBuild& climbers = Climbers();
    // A copy, because the component's own list is replaced and then emptied further down.
    const List<Ref<SceneObject>> points = climbers.points;
    // Each round is compared with the one just before it, so a point may come back later but not
    // twice running. Twenty rounds give a repeat ample chance to show.
    for (int i = 0; i < 20; ++i) {
        const int last = climbers._lastSpawnedIndex;
        climbers.SendHuman();
        EXPECT_NE(climbers._lastSpawnedIndex, last);
    }

    // With a single point the rule against repeats has to give way, or the second climber would
    // find nowhere to go.
    climbers.points = {points[1]};
    const int there = points[1]->ChildCount();
    climbers.SendHuman();
    climbers.SendHuman();
    EXPECT_EQ(points[1]->ChildCount(), there + 2) << "one point serves every climber";

    // With no points at all the call must come back without picking an index and without adding
    // anyone.
    climbers.points.clear();
    const int before = People();
    climbers.SendHuman();
    RunFrames(2);
    EXPECT_EQ(People(), before);
}

TEST_F(MarketingAreaTest, AClimberRisesOneOfThreeHeightsInOneOfThreeTimesThenDivesAndGoes) {
    HumanSpawnerBuild& climbers = Climbers();
    climbers.SendHuman();
    // A climber hangs under the point it was sent to, so the index of the last point leads to it.
    SimulationHuman& climber = *climbers.points[climbers._lastSpawnedIndex]->GetInChildren<SimulationHuman>();
    EXPECT_EQ(climber.moneyAmount, climbers.moneyAmount);
    EXPECT_EQ(climber.Object().LocalScale(), Vec3(3));
    const float start = Time::Now(), foot = climber.Position().y;
    // The collider going off marks the top of the climb. The slowest climb takes 18 s, which the
    // limit of 20 s leaves room for.
    ASSERT_TRUE(RunUntil([&] { return !climber.Collider->IsEnabled(); }, 20));
    const float seconds = Time::Now() - start, height = climber.Position().y - foot;
    EXPECT_TRUE(std::ranges::any_of(std::array{17.0f, 22.0f, 27.0f}, [&](float h) {
        return std::abs(h - height) < 0.01f;
    })) << height;
    // The times come to about 11.3, 14.7 and 18 s. Height and time are checked apart from each
    // other, so a climb of 27 in 11.3 s passes as well as one in 18 s.
    EXPECT_TRUE(std::ranges::any_of(std::array{17 / 1.5f, 22 / 1.5f, 27 / 1.5f}, [&](float s) {
        return std::abs(s - seconds) < 0.05f;
    })) << seconds;
    // The Ref turns false once the person is destroyed, while the plain reference must not be used
    // after that.
    const Ref<SimulationHuman> gone = climber;
    RunSeconds(1.1f);
    EXPECT_FALSE(gone);
}

TEST_F(MarketingAreaTest, EveryHeroAnswersAHitWithMoneyAndItsOwnEndEvenWithoutAnEffect) {
    struct Case {
        SuperHeroType hero;
        bool keepsBody;   ///< It lies as a ragdoll a while.
        // Read only for heroes that keep the body; for the others the person must be gone within
        // the three frames after the shot.
        float goneAfter;  ///< Seconds.
    };
    const Case cases[] = {
        {SuperHeroType::Weblin, true, 3.1f}, {SuperHeroType::Gauntor, false, 0},  {SuperHeroType::Ferrox, false, 0},
        {SuperHeroType::Rakken, false, 0},   {SuperHeroType::Volter, false, 0},   {SuperHeroType::Brunt, true, 2.8f},
        {SuperHeroType::Merculo, false, 0},  {SuperHeroType::Duskar, true, 3.1f}, {SuperHeroType::Aegisor, false, 0},
        {SuperHeroType::Tidor, false, 0},    {SuperHeroType::Mystaro, false, 0},
    };
    // One hero's effect missing: its reaction runs on without one.
    List<ParticleGroup>& effects = PrefabManager::Instance->HumanEffects;
    effects.erase(std::ranges::find(effects, SuperHeroType::Ferrox, &ParticleGroup::type));

    for (const Case& hit : cases) {
        SCOPED_TRACE(NameOf(hit.hero));
        SimulationHuman& person = Stander({0, 0, 14});
        person.moneyAmount = 7;
        // From the shot on, the person may be gone, so every later check goes through this Ref and
        // not through the reference.
        const Ref<SimulationHuman> target = person;
        ShotAt(hit.hero, person);
        RunFrames(3);

        const Ref<AdditiveMoney> popUp = PointDetector::Instance->moneyCanvas->Object().GetInChildren<AdditiveMoney>();
        ASSERT_TRUE(popUp);
        EXPECT_EQ(popUp->_textTmp->text, "+7$");
        EXPECT_EQ(bool(target), hit.keepsBody);
        if (target) {
            EXPECT_TRUE(target->_dead);
            ShotAt(SuperHeroType::Gauntor, *target);  // Ignored from now on.
            RunFrames(3);
            EXPECT_TRUE(target);
            // Looks shortly before and shortly after the expected end. For 2.8 s the body must
            // still lie there after 2.5 s and be gone after 3 s, with the few frames run before
            // coming on top.
            RunSeconds(hit.goneAfter - 0.3f);
            EXPECT_TRUE(target);
            RunSeconds(0.5f);
            EXPECT_FALSE(target);
        }
        RunSeconds(1.1f);  // The pop-up has risen and faded away.
        // The next round takes the first pop-up it finds under the canvas, so one left over from
        // this hero would be read in its place.
        for (const Ref<AdditiveMoney>& money : FindAll<AdditiveMoney>()) money->Object().Destroy();
        for (const Ref<Bullet>& bullet : FindAll<Bullet>()) bullet->Object().Destroy();
        RunFrames(1);
    }
}

TEST_F(MarketingAreaTest, AThrownPersonLandsByTheAimAndFarDownTheStreetToItsOwnSide) {
    SimulationBullet& flight = CreateObject("Flight").Add<SimulationBullet>();
    flight.TargetPos = {2, 1, 10};
    struct Case {
        Vec3 from;
        float lowestX, highestX;
    };
    // The aim is at x 2. From nearby the landing keeps to that x exactly. From far down the street
    // it strays up to 3 to one side: a start at x 0.5 lands between 2 and 5, one at x 0.1 between
    // -1 and 2.
    for (const Case& throwing : {Case{{5, 0, 0}, 2, 2}, Case{{0.5f, 0, -247}, 2, 5}, Case{{0.1f, 0, -300}, -1, 2}}) {
        const SimulationHuman& person = Stander(throwing.from);
        // The landing may differ from call to call, so the bounds are tried twenty times for each
        // start.
        for (int i = 0; i < 20; ++i) {
            const Vec3 landing = person.SendToPos(flight);
            EXPECT_GE(landing.x, throwing.lowestX);
            EXPECT_LE(landing.x, throwing.highestX);
            EXPECT_GE(landing.y, 1.5f);
            EXPECT_LE(landing.y, 4);
            // The landing lies 1.5 short of the aim's depth of 10, wherever the throw began.
            EXPECT_FLOAT_EQ(landing.z, 8.5f);
        }
    }
}

TEST_F(MarketingAreaTest, AShotFliesItsRangeTowardsTheAimAndItsEndShowsAnImpact) {
    SceneObject& shot = CreateObject("Shot", [](SceneObject& root) { root.SetPosition({0, 5, 0}); });
    SimulationBullet& flight = shot.Add<SimulationBullet>();
    flight.Speed = 20;
    flight.cantFlight = true;
    std::optional<Vec3> ended;
    // The handler writes to a local variable, while the event outlives this test. It is therefore
    // joined under the flight as its key and has to leave before the test ends.
    PointDetector::OnBulletDie.Join(Ref(&flight), [&](Vec3 at) { ended = at; });
    const SceneObject& impacts = FindFirst<SimulationBulletParticle>()->Object();
    const int before = impacts.ChildCount();

    // A range of 10 at speed 20 takes 0.5 s, so the shot is still active at 0.45 s and has ended
    // by 0.55 s, far short of the aim at 100.
    flight.Fire(10, {0, 5, 100}, true);
    RunSeconds(0.45f);
    EXPECT_TRUE(shot.IsActive());
    RunSeconds(0.1f);
    ASSERT_TRUE(ended);
    EXPECT_THAT(*ended, IsNear({0, 0, 10})) << "skimming the ground";
    EXPECT_FALSE(shot.IsActive());
    EXPECT_EQ(impacts.ChildCount(), before + 1);
    // Children count from zero, so the old count is the index of the impact just added.
    EXPECT_THAT(impacts.Child(before).Position(), IsNear({0, 0, 10}));
    RunSeconds(2.1f);
    EXPECT_EQ(impacts.ChildCount(), before);
    PointDetector::OnBulletDie.Leave(&flight);

    // Aimed at itself it goes nowhere.
    SimulationBullet& still = CreateObject("Still").Add<SimulationBullet>();
    // Start and aim coincide, which leaves a direction of zero length. The position has to stay at
    // the origin and must not turn into something that is not a number.
    still.Fire(10, still.Position(), false);
    RunSeconds(1);
    EXPECT_THAT(still.Position(), IsNear({}));
}

TEST_F(MarketingAreaTest, AHeroButtonShowsThatHandAloneAndSetsItShootingAtTheAim) {
    HandSwitcherMerge& switcher = *FindFirst<HandSwitcherMerge>();
    switcher.OpenHandByIndex(int(SuperHeroType::Tidor));
    for (int i = 0; i < switcher._handParents.Count(); ++i) {
        EXPECT_EQ(switcher._handParents[i]->IsActiveSelf(), i == int(SuperHeroType::Tidor));
        EXPECT_EQ(switcher._heroButtons[i]->color,
                  i == int(SuperHeroType::Tidor) ? switcher._buttonSelectionColor : Color(1, 1, 1, 1));
    }
    CPIAreaHand& hand = *switcher._handParents[int(SuperHeroType::Tidor)]->GetInChildren<CPIAreaHand>();
    EXPECT_NEAR(hand.FlightRange(), 64.3f, 0.1f);

    // A second attack starts afresh: one shot to each repeat.
    hand.Attack();
    // Opening the hand has already set it shooting. Were that first sequence still running beside
    // the second, more than three shots would be found after three repeats.
    RunSeconds(hand._repeatRate * 3 + 0.05f);
    EXPECT_EQ(FindAll<SimulationBullet>().Count(), 3);
    const SimulationBullet& shot = *FindAll<SimulationBullet>().back();
    EXPECT_EQ(shot.Speed, hand._bulletSpeed);
    EXPECT_THAT(shot.TargetPos, IsNear(DebugSphere::instance->Position()));
}

TEST_F(MarketingAreaTest, AHandThatWaitsNothingOrLessShootsEverySecondFrameAndNeverWithinOne) {
    HandSwitcherMerge& switcher = *FindFirst<HandSwitcherMerge>();
    switcher.OpenHandByIndex(int(SuperHeroType::Weblin));
    CPIAreaHand& hand = *switcher._handParents[0]->GetInChildren<CPIAreaHand>();
    hand._shootDelay = 0;
    hand._repeatRate = -1;
    // Each of its two waits, of nothing before the shot and of less after it, takes a frame.
    hand.Attack();
    // Even a delay of nothing puts the shot off to the next frame, so the call itself fires none.
    EXPECT_EQ(FindAll<SimulationBullet>().Count(), 0);
    RunFrames(1);
    EXPECT_EQ(FindAll<SimulationBullet>().Count(), 1);
    // The first shot falls on frame 1, the next two on frames 3 and 5, which makes three after
    // five frames.
    RunFrames(4);
    EXPECT_EQ(FindAll<SimulationBullet>().Count(), 3);
}

TEST_F(MarketingAreaTest, TheHandFacesEachAimButNeverPointsDownSteeplyEnoughToLieFlat) {
    const SceneObject& stand = *FindObject("Hands");
    const Vec3 hand = stand.Position();
    struct Case {
        Vec3 aim;
        bool steep;
    };
    for (const auto& [aim, steep] : {Case{{-6, 0, 15}, false}, Case{{2, 22, 34}, false},
                                     Case{{hand.x, 0, hand.z + 1}, true}, Case{{hand.x + 2, 0, hand.z + 2}, true}}) {
        // The hand turns within the call itself, so its facing can be read straight after without
        // running a frame.
        PointDetector::OnClick.Raise(aim);
        const Vec3 facing = stand.Forward(), to = aim - hand;
        // Heights are dropped to compare headings alone. An aim exactly below the hand would leave
        // no heading to normalize, so the steep cases stay a little way off it.
        const Vec2 ground = glm::normalize(Vec2(to.x, to.z));
        EXPECT_NEAR(glm::dot(glm::normalize(Vec2(facing.x, facing.z)), ground), 1, 1e-3f)
            << fmt::format("{} {} {}", aim.x, aim.y, aim.z);
        if (steep) {
            // A downward part above -0.5 keeps the hand less than 30 degrees below the level.
            EXPECT_GT(facing.y, -0.5f) << fmt::format("{} {} {}", aim.x, aim.y, aim.z);
        } else {
            EXPECT_NEAR(glm::dot(facing, glm::normalize(to)), 1, 1e-3f) << fmt::format("{} {} {}", aim.x, aim.y, aim.z);
        }
    }
}

}  // namespace
