/*
 * Plays through the gates-and-fever advertisement and checks its gates, hand levels, fever
 * volleys, brutes and ending. Each test starts in a freshly opened scene whose run is in progress.
 * Contacts are mostly sent straight to a target with Hit or Pass, while time is run for whatever
 * the game does with a delay. Waits at the start matter: the scene sets its own gate values
 * shortly after the run begins and would overwrite those of a test, and gates are locked for about
 * a second.
 */
#include "content/Measures.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/marketing/AdGates.h"
#include "engine/animation/Animator.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/flow/WinState.h"
#include "game/core/interface/ProgressBar.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/CpiFeverModeManager.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/FastHandSwitchCpi.h"
#include "game/marketing/GateCPI.h"
#include "game/marketing/GateValeuOverrider.h"
#include "game/marketing/HandGateCPI.h"
#include "game/marketing/HandUpgradeGateCPI.h"
#include "game/marketing/HandUpgrader.h"
#include "game/marketing/HeroArmyGateCpi.h"
#include "game/marketing/MeleeEnemy.h"
#include "game/marketing/Projectile.h"
#include "game/marketing/RoadTheme.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/player/WeaponManager.h"
#include "support/RowTest.h"

using namespace engine;

namespace {

/// The gates-and-fever advertisement, from the moment its run starts.
class AdGatesTest : public RowTest {
protected:
    void SetUp() override {
        Relaunch();
        // The scenes are registered after the relaunch and before one is opened.
        scenes::Register();
        Scenes::Open(scenes::BuildAdGates);
        ASSERT_TRUE(RunUntilState(GameStateName::GameInProgress, 5));
    }

    template <class T>
    static T& First() {
        // Sorts by distance along the road, then from left to right. The factor of 100 lets z
        // decide unless two objects are almost level: x 3 at z 10 gives 1003 and comes before x -3
        // at z 11 with 1097. The scene must hold at least one T.
        List<Ref<T>> all = FindAll<T>();
        std::ranges::sort(all, {}, [](const Ref<T>& each) { return each->Position().x + 100 * each->Position().z; });
        return *all.front();
    }

    // Delivers the bullet's contact directly, so the result is there on return and depends on
    // neither aim nor flight time.
    static void Hit(Component& target, Bullet& bullet) {
        Component::SendTrigger(target.Object(), *bullet.Collider(), true);
    }
    // Acts as though the row had walked into the target, without moving it there.
    static void Pass(Component& target) {
        Component::SendTrigger(target.Object(), *Row().Object().Get<Collider>(), true);
    }
    // Reads the first hand, which must carry a HandUpgrader.
    static int Level() { return HandAt(0).Get<HandUpgrader>()->level; }
};

TEST_F(AdGatesTest, ACountingGateCountsUpUnderFireToTheOneHandItGivesAndTurnsGreenPastNought) {
    RunSeconds(1.2f);  // The run's values are set.
    HandGateCPI& gate = First<HandGateCPI>();
    ASSERT_EQ(gate._gateCountText->text, "-1");
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        Hit(gate, Shoot());
        shown.push_back(gate._gateCountText->text);
    }
    // It gives two hands from +1 up, so it shows no more than that however long it is shot, and never "+0".
    EXPECT_EQ(shown, (std::vector<std::string>{"+1", "+1", "+1", "+1"}));
    EXPECT_TRUE(gate._isGateGreen);
    EXPECT_EQ(gate._glassMeshRenderer->SharedMaterial(), Game().GateMaterial[0]);

    // From -2 the two hits lead to -1 and then to +1, because nought is stepped over.
    gate.Init(-2);
    shown.clear();
    for (int i = 0; i < 2; ++i) {
        Hit(gate, Shoot());
        shown.push_back(gate._gateCountText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"-1", "+1"}));

    // A count set above the cap is the scene's own, and fire does not lower it.
    gate.Init(3);
    Hit(gate, Shoot());
    EXPECT_EQ(gate._gateCountText->text, "+3");
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(AdGatesTest, TheRowLeavesACountingGateWithTwoHandsOrOneAtItsLevel) {
    RunSeconds(1.2f);
    // A gate at 0 is not yet positive and leaves a single hand.
    First<HandGateCPI>().Init(0);
    RunSeconds(1.1f);  // Past the gate lock of the run's own start.
    Row().SetCPIView(3);
    Pass(First<HandGateCPI>());
    EXPECT_EQ(Row().WeaponCount(), 1);
    // The level was set on the row before the gate, and the hand that comes out of the gate has to
    // keep it.
    EXPECT_EQ(Level(), 3);

    // A first hand that cannot be upgraded is the scene's mistake: the row goes on at level 0.
    Row().SetWeapons(1, SuperHeroType::Ferrox);
    First<HandGateCPI>().Init(5);
    Pass(First<HandGateCPI>());
    // The gate was set to 5, yet two hands are the most it gives.
    EXPECT_EQ(Row().WeaponCount(), 2);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(AdGatesTest, AnUpgradeGateShotToZeroDressesTheRowAndTheLastStartsTheFever) {
    RunSeconds(1.2f);
    HandUpgradeGateCPI& gate = First<HandUpgradeGateCPI>();
    // Two hits are needed to bring the count to zero, and the level it then grants is the one that
    // starts the fever.
    gate.Init(2, HandUpgradeGateCPI::FeverLevel);
    Hit(gate, Shoot());
    Hit(gate, Shoot());
    // The new level is applied a moment after the last hit, not within it.
    RunSeconds(0.6f);
    EXPECT_EQ(Level(), HandUpgradeGateCPI::FeverLevel);
    CpiFeverModeManager& fever = CpiFeverModeManager::Instance();
    EXPECT_TRUE(fever.IsInFeverMode());
    RunSeconds(1);
    EXPECT_FALSE(FindAll<Projectile>().empty());
    // A second start while it is on would leave volleys that nothing stops.
    fever.EnableFeverMode();
    // One stop has to be enough, even though the fever was started twice.
    fever.DisableFeverMode();
    // Projectiles already in the air need time to finish. Any left after that would come from a
    // volley still running.
    RunSeconds(4);
    EXPECT_TRUE(FindAll<Projectile>().empty());

    // Takes the row off the fever level, so that another upgrade by the spent gate would show.
    Row().SetCPIView(1);
    Hit(gate, Shoot());  // Past zero it only counts.
    RunSeconds(0.6f);
    EXPECT_EQ(gate._gateCountText->text, "1");
    EXPECT_FALSE(fever.IsInFeverMode());
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(AdGatesTest, GatesBeyondTheOverridersValuesKeepTheirOwn) {
    RunSeconds(1.2f);
    GateValeuOverrider& overrider = *FindFirst<GateValeuOverrider>();
    ASSERT_EQ(overrider.handGateCPIs.Count(), 2);
    // Both gates get a count that differs from the overrider's, so that a kept value can be told
    // from a replaced one.
    for (const Ref<HandGateCPI>& gate : overrider.handGateCPIs) gate->Init(40);
    // One value for two gates: the first takes 7, and the second has no entry and stays at 40.
    overrider.initialValues = {7};
    overrider.humanGroupPowers.clear();
    overrider.GetAndSet();
    // The overrider applies its values with a delay.
    RunSeconds(1.2f);
    EXPECT_EQ(overrider.handGateCPIs[0]->_gateCountText->text, "+7");
    EXPECT_EQ(overrider.handGateCPIs[1]->_gateCountText->text, "+40");
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(AdGatesTest, AHandShowsTheModelOfItsLevelOrOfTheNearestEnd) {
    HandUpgrader& upgrader = *HandAt(0).Get<HandUpgrader>();
    // Levels outside the list are drawn to the nearer end: -1 shows the first model and 9 the
    // last.
    for (const auto& [asked, shown] : {std::pair(2, 2), std::pair(-1, 0), std::pair(9, upgrader.hands.Count() - 1)}) {
        upgrader.SetLevel(asked);
        EXPECT_EQ(upgrader.level, shown);
        for (int i = 0; i < upgrader.hands.Count(); ++i) EXPECT_EQ(upgrader.hands[i]->IsActiveSelf(), i == shown);
        // The hand must animate the model on show, not one that was just hidden.
        EXPECT_EQ(HandAt(0).Animator, upgrader.hands[shown]->GetInChildren<Animator>());
    }
}

TEST_F(AdGatesTest, TheRoadTakesTheLookOfItsSkinOnlyInTheMarketingMode) {
    const MaterialPtr dark = Share(Material{}), light = Share(Material{}), own = Share(Material{});
    CpiManager& cpi = CpiManager::Instance();
    for (const auto& [mode, skin, expected] :
         {std::tuple(true, CpiManager::RoadTheme::Dark, dark), std::tuple(true, CpiManager::RoadTheme::Light, light),
          std::tuple(false, CpiManager::RoadTheme::Dark, own)}) {
        cpi.CpiModeActive = mode;
        cpi.RoadSkin = skin;
        // The piece stays inactive until its fields are filled in, because the theme picks its
        // materials on activation.
        SceneObject& piece = CreateObject("Piece").SetActive(false);
        MeshRenderer& top = piece.Add<MeshRenderer>();
        top.SetSharedMaterial(own);
        RoadTheme& theme = piece.Add<RoadTheme>();
        theme.RoadTop = top;
        // The same renderer serves as top and border. Both get the same material in each case, so
        // it does not matter which is set last.
        theme.RoadBorders = {top};
        theme.DarkTopMaterial = theme.DarkBorderMaterial = dark;
        theme.LightTopMaterial = theme.LightBorderMaterial = light;
        piece.SetActive(true);
        EXPECT_EQ(top.SharedMaterial(), expected);
    }
}

TEST_F(AdGatesTest, ABlastWearsDownOnlyTheBrutesNearTheRowAndTheFirstToStrikeIsKnockedDownWithItsRankBeforeTheWin) {
    List<Ref<MeleeEnemy>> brutes = FindAll<MeleeEnemy>();
    ASSERT_EQ(brutes.Count(), 3);
    GameManager::Instance().Player->CharacterController()->SetEnabled(false);  // The row holds still under the blast.
    const float rowZ = Row().Position().z;
    for (const auto& [brute, ahead] :
         {std::pair(brutes[0], 6.0f), std::pair(brutes[1], 14.0f), std::pair(brutes[2], 40.0f)}) {
        // A brute walking on its own would leave the distance it is given here.
        brute->_autoMover->SetEnabled(false);
        brute->Object().SetPosition({0, measures::RoadY, rowZ + ahead});
    }
    // The shot starts 4 behind the row, so it has to pass over the hands before it reaches the
    // brutes.
    SceneObject& spawn = CreateObject("Spawn").SetPosition({0, 1.5f, rowZ - 4});
    // Taken from the pool of the fever's own projectile, to test the same kind of shot that the
    // volleys use.
    Projectile& shot = *LevelManager::Instance()
                            .GetOrAddPool(CpiFeverModeManager::Instance()._projectile->Object())
                            .Get(spawn.Position())
                            .Get<Projectile>();
    shot.Fire(spawn, true);
    RunSeconds(1.5f);
    EXPECT_LT(brutes[0]->_health->Value(), 1);
    // Six ahead of the row is within the blast and fourteen is not, so this brute keeps its full
    // health of 1.
    EXPECT_EQ(brutes[1]->_health->Value(), 1);

    // The first brute to touch the row sets off the answer for its whole rank. The second contact
    // must not schedule another.
    Pass(*brutes[0]);
    Pass(*brutes[1]);
    EXPECT_FALSE(brutes[1]->IsScheduled(&MeleeEnemy::KnockDownRank)) << "the hands answer once";
    // The whole rank goes down, farther off than it stood, before the card says the level is won.
    const auto down = [](const MeleeEnemy& brute) { return (brute.Object().Rotation() * axis::Up).y < 0.3f; };
    // An upright brute gives 1 here, and less than 0.3 means it is tilted by more than about 72
    // degrees. The third brute, 40 ahead, was never touched and has to fall with the others.
    ASSERT_TRUE(RunUntil([&] { return down(*brutes[0]) && down(*brutes[2]); }, 3));
    EXPECT_FALSE(Game().IsGameInWin());
    // It stood 6 ahead, so the blow has thrown it away from the row.
    EXPECT_GT(brutes[0]->Position().z, rowZ + 6);
    EXPECT_TRUE(RunUntilState(GameStateName::Win, 3));
    // The card ends the footage on a reward worth having, although this run shot no crowd.
    const WinState& card = *FindFirst<WinState>();
    EXPECT_EQ(card.CoinText->text, "2500");
    EXPECT_EQ(card.GemText->text, "25");
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(AdGatesTest, TheRunEndsAtTheRankOfBrutesWithTheBarNearlyFullAndNoBrutePastTheRow) {
    const Ref<ProgressBar> bar = FindFirst<ProgressBar>();
    const List<Ref<MeleeEnemy>> rank = FindAll<MeleeEnemy>();
    ASSERT_TRUE(bar);
    // Steered to the road's edge, the row still meets one of the rank, and the others stop level with it rather than
    // walk on between it and the camera.
    Row().Object().SetPosition(Row().Position() * Vec3(0, 1, 1) - Vec3(measures::RowSteerX, 0, 0));
    float fullest = 0, closest = Infinity;
    // The limit of 2400 frames ends a run that never reaches the win, which the check after the
    // loop then reports.
    for (int frame = 0; frame < 60 * 40 && !Game().IsGameInWin(); ++frame) {
        RunFrames();
        // The highest fill is kept, so the check does not depend on what the bar shows in the last
        // frame.
        fullest = std::max(fullest, bar->_progressImage->fill);
        // Keeps the smallest lead over the whole run, not just at its end. It would turn negative
        // if a brute got past the row.
        for (const Ref<MeleeEnemy>& brute : rank) closest = std::min(closest, brute->Position().z - Row().Position().z);
    }
    EXPECT_TRUE(Game().IsGameInWin());
    EXPECT_GT(fullest, 0.9f);
    EXPECT_GT(closest, 1) << "a brute came up to the hands";
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(AdGatesTest, HeroSwitchGatesGiveTheirHeroOrTurnTheViewsAndABadViewFallsAtAHarmfulOne) {
    // The two views are roster entries 11 and 12.
    const auto hero = [] { return RosterIndex(SuperHeroType(WeaponManager::Instance().CurrentWeaponIndex())); };
    // A raising gate gives its own hero, Ferrox, unless the row shows the bad view, which it turns
    // into the good one. A harmful gate ignores its hero: Weblin becomes the good view, and the
    // good view becomes the bad one.
    for (const auto& [buff, before, after] : {
             std::tuple(GateCPI::BuffType::Increase, SuperHeroType::Weblin, RosterIndex(SuperHeroType::Ferrox)),
             std::tuple(GateCPI::BuffType::Increase, SuperHeroType::BruntBadView,
                        RosterIndex(SuperHeroType::BruntGoodView)),
             std::tuple(GateCPI::BuffType::Decrase, SuperHeroType::Weblin, RosterIndex(SuperHeroType::BruntGoodView)),
             std::tuple(GateCPI::BuffType::Decrase, SuperHeroType::BruntGoodView,
                        RosterIndex(SuperHeroType::BruntBadView)),
         }) {
        RunSeconds(1.1f);  // Past the gate lock.
        Row().SetWeapons(1, before);
        // Makes sure the starting hero is really in place, or a gate that did nothing might pass
        // unnoticed.
        ASSERT_EQ(hero(), RosterIndex(before));
        GateCPI& gate = CreateObject("Hero Gate").Add<GateCPI>();
        gate.gateEnumType = GateEnumType::Ferrox;
        gate.buffType = buff;
        Pass(gate);
        EXPECT_EQ(hero(), after);
    }
    RunSeconds(1.1f);
    GateCPI& last = CreateObject("Hero Gate").Add<GateCPI>();
    // No hero is set on this gate, since a harmful one does not use it.
    last.buffType = GateCPI::BuffType::Decrase;
    Row().SetWeapons(1, SuperHeroType::BruntBadView);
    Pass(last);
    // Below the bad view there is nothing left to turn into, so the run ends, and it ends as a
    // win.
    EXPECT_TRUE(RunUntilState(GameStateName::Win, 3));
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(AdGatesTest, HandsLieOnTheRoadUntilTheRunnerPicksThemUpAndAnArmyGateCutsTheRowToOne) {
    // Having this pickup in the scene is enough to lay the hands down. They lie at a local height
    // of 8 and stand at 2.
    FastHandSwitchCpi& pickUp = CreateObject("Pick Up").Add<FastHandSwitchCpi>();
    RunFrames(2);
    EXPECT_EQ(HandAt(0).Object().LocalPosition().y, 8);
    GateCPI& gate = CreateObject("Hero Gate").Add<GateCPI>();
    Hit(gate, Shoot(0));  // Fired by hand, since a row that lies down fires nothing.
    // Being shot must not make the row stand up, as that is left to the pickup.
    EXPECT_EQ(HandAt(0).Object().LocalPosition().y, 8);

    Pass(pickUp);
    EXPECT_TRUE(Row().hasJoin);
    EXPECT_EQ(HandAt(0).Object().LocalPosition().y, 2);

    Row().SetWeapons(3, SuperHeroType::Weblin);
    const Ref<Hand> first = HandAt(0);
    HeroArmyGateCpi& cut = CreateObject("Army Gate").Add<HeroArmyGateCpi>();
    Pass(cut);
    EXPECT_EQ(Row().WeaponCount(), 1);
    // The hand that stays is the very one that was first, not a new one put in its place.
    EXPECT_EQ(Row().Weapons()[0], first);
    // The gate switches itself off once it has been used.
    EXPECT_FALSE(cut.Object().IsActive());
    EXPECT_EQ(FaultCount(), 0);
}

}  // namespace
