/*
 * Follows fever mode from its charge to its end: cubes light stars on a gate piece, full stars
 * open a gate, the player's touch starts the mode, and rockets then fly at targets ahead of the
 * row until the time is up. Element gates share in this, as the element passed last decides the
 * rocket, the trail and the aura. Collisions are made by Touch and time by RunSeconds, so the
 * waits have to cover a flight or an animation without running into the next event.
 */
#include "content/templates/fever/Rockets.h"
#include "content/templates/fever/SetPieces.h"
#include "content/templates/targets/Gates.h"
#include "content/templates/targets/Humans.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/elements/ElementAura.h"
#include "game/runner/elements/ElementGate.h"
#include "game/runner/fever/FeverGate.h"
#include "game/runner/fever/FeverGateParent.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/fever/FeverModeProjectile.h"
#include "game/runner/gates/Gate.h"
#include "game/runner/targets/Human.h"
#include "game/runner/targets/HumanGroup.h"
#include "support/TargetTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class FeverModeTest : public TargetTest {
protected:
    static FeverModeManager& Fever() { return FeverModeManager::Instance(); }
    static ElementModeManager& Element() { return ElementModeManager::Instance(); }
    static int Rockets() { return FindAll<FeverModeProjectile>().Count(); }

    FeverGateParent& PlacePiece() { return Place<FeverGateParent>(templates::FeverPiece()); }
    static void Charge(FeverGateParent& piece, int cubes) {
        for (int i = 0; i < cubes; ++i) Touch(piece, Layers::CrystalPiece);
    }
    // Adds up the active stars over all gates of the piece, so 6 means that two gates of three
    // stars are full.
    static int Stars(const FeverGateParent& piece) {
        int shown = 0;
        for (const GateTeseract& gate : piece._gateTeseracts)
            for (const Ref<SceneObject>& star : gate.GateTeseracts) shown += star->IsActive();
        return shown;
    }
    // Gives one flag for each collider in gate order, which lets a test compare the whole piece at
    // once.
    static List<bool> On(const List<Ref<BoxCollider>>& colliders) {
        List<bool> on;
        for (const Ref<BoxCollider>& collider : colliders) on.push_back(collider->IsEnabled());
        return on;
    }

    /// Puts an item down as the road feed does, that far ahead of the row.
    SceneObject& Feed(SceneObject& original, std::initializer_list<ObstaclePlacement> lanes, float ahead) {
        const Obstacle item{.LevelItem = std::make_shared<LevelItem>(LevelItem{{original}}), .xSpace = 1.08f};
        SceneObject& holder = CreateObject("ItemRoot");
        for (const ObstaclePlacement lane : lanes) LevelManager::Instance().AddObstacle(holder, item, lane);
        // The holder moves after its items were added, so they travel with it. The distance is
        // counted from where the row stands now, which matters when a test feeds several items in
        // turn.
        holder.SetPosition({0, 1, Row().Position().z + ahead});
        // This half second also passes for a fever mode that is already running, so rockets may be
        // on their way when the call returns.
        RunSeconds(0.5f);
        return holder;
    }
};

TEST_F(FeverModeTest, EveryThirdStarOpensAGateAndOnlyOneGateOfAPieceCounts) {
    BootToMenu(AtLevel(2));
    FeverGateParent& piece = PlacePiece();
    // Held through both uses, to see that a star of the reused piece ends up at its place again.
    const Ref<SceneObject> star = piece._gateTeseracts[1].GateTeseracts[1];
    // The second round gets the same piece back from the pool, so its cube count must have gone
    // back to zero.
    for (int use = 0; use < 2; ++use) {
        // One cube short of the 279 that fill a gate: two stars show and nothing is open yet.
        Charge(piece, 278);
        EXPECT_EQ(Stars(piece), 2);
        EXPECT_THAT(On(piece._feverGateColliders), ElementsAre(false, false, false));
        Charge(piece, 1);
        EXPECT_THAT(On(piece._feverGateColliders), ElementsAre(true, false, false));
        // Together that makes 558 cubes, twice 279, so the second gate has its three stars as
        // well.
        Charge(piece, 279);
        RunSeconds(0.3f);
        EXPECT_EQ(Stars(piece), 6);
        EXPECT_NEAR(star->Position().x, 0, 0.01f) << "the middle star of the middle gate";

        // Bullets fly through an open gate without setting it off. Only the player's touch in the
        // next step does.
        Touch(*piece._feverGates[1], Layers::Bullet);
        EXPECT_FALSE(Fever().IsInFeverMode());
        Touch(*piece._feverGates[1], Layers::Player);
        EXPECT_TRUE(Fever().IsInFeverMode());
        // The level is the gate's index plus one, so the gate at index 1 gives level 2.
        EXPECT_EQ(Fever().FeverLevel, 2);
        // Once a gate has been used, further cubes must not open any gate of this piece again.
        Charge(piece, 1);
        EXPECT_THAT(On(piece._feverGateColliders), ElementsAre(false, false, false));

        Fever().EndFeverMode();
        Pool(piece);
        // The second round is of no use unless the pool hands out the same object, hence an
        // assertion.
        ASSERT_EQ(&PlacePiece(), &piece);
    }
}

TEST_F(FeverModeTest, TheFirstLevelGivesTheFirstGateAway) {
    BootToMenu(AtLevel(1));
    FeverGateParent& piece = PlacePiece();
    // No cube is charged here, yet the first gate opens by itself within this time.
    RunSeconds(1.1f);
    EXPECT_THAT(On(piece._feverGateColliders), ElementsAre(true, false, false));
}

TEST_F(FeverModeTest, ItLastsForItsLevelsTimeButNeverEndsInTheCity) {
    BootToMenu(AtLevel(2));
    // The list of times starts at 0 while levels start at 1, so level 2 reads entry 1.
    const auto seconds = float(Fever()._feverTime[1]);
    Fever().EnableFeverMode(2);
    RunSeconds(seconds / 2);
    EXPECT_NEAR(Fever()._feverTimeSlider->Value(), 0.5f, 0.01f);

    // While this flag is set, a call to end the mode has no effect. It is cleared at once so that
    // the time can still run out normally below.
    Game().IsIdleScene = true;
    Fever().EndFeverMode();
    Game().IsIdleScene = false;
    EXPECT_TRUE(Fever().IsInFeverMode() && Fever()._windParticle->Object().IsActiveSelf());

    // The tenth of a second carries the clock just past the end of the mode.
    RunSeconds(seconds / 2 + 0.1f);
    EXPECT_FALSE(Fever().IsInFeverMode());
    EXPECT_FALSE(Fever()._windParticle->Object().IsActiveSelf() || Fever()._feverTimeSliderObj->IsActiveSelf());
}

TEST_F(FeverModeTest, EachNewTargetGetsOneVolleyWhichReachesAllOfIt) {
    using enum ObstaclePlacement;
    BootToMenu(AtLevel(2));
    const auto gates = Feed(templates::StatGate(), {Left, Right}, 18).GetAllInChildren<Gate>();
    const float left = gates[0]->GateCount(), right = gates[1]->GateCount();
    Fever().EnableFeverMode(3);
    RunSeconds(2);
    // Level 3 sends three rockets. Still finding three after two seconds shows that the same pair
    // of gates did not draw a second volley.
    EXPECT_EQ(Rockets(), 3);
    // Both counts have to rise, although the gates stand in different lanes and share one volley.
    EXPECT_GT(gates[0]->GateCount(), left);
    EXPECT_GT(gates[1]->GateCount(), right);

    // The crowd is a new target, so it draws a second volley of three and brings the rockets to at
    // least six.
    const auto crowd = Feed(templates::RoadCrowd(), {Right}, 14).GetInChildren<HumanGroup>();
    RunSeconds(1.2f);
    EXPECT_FALSE(crowd->mCollider->IsEnabled()) << "the crowd was missed";
    EXPECT_GE(Rockets(), 6);
}

TEST_F(FeverModeTest, ABlastJustBeforeTheRowIsDrawnSmallSoThatTheHandsShow) {
    BootToMenu(AtLevel(2));
    // Returns the scale of the blast on a gate fed at the given distance. If no blast comes, the
    // scale is 0, which would pass a check for a small blast, so the expectation on RunUntil is
    // what reports that case.
    const auto blastAt = [this](float ahead) {
        SceneObject& gate = Feed(templates::StatGate(), {ObstaclePlacement::Center}, ahead);
        Ref<SceneObject> blast;
        EXPECT_TRUE(RunUntil([&] { return bool(blast = FindObject("Fire Explosion(Clone)")); }, 2)) << ahead;
        const float scale = blast ? blast->LocalScale().x : 0;
        RunSeconds(1.5f);  // Until the blast is over and the rockets wait for the next target.
        // Takes the target away, so that the next call's gate is the one the rockets go for.
        gate.Destroy();
        return scale;
    };
    Fever().EnableFeverMode(1);
    EXPECT_FLOAT_EQ(blastAt(18), 1);
    EXPECT_LT(blastAt(3), 0.5f);
    // The small blast from the call before may come back from the pool, so its scale has to be set
    // anew on each use.
    EXPECT_FLOAT_EQ(blastAt(18), 1) << "a blast from the pool is whole again when it is far ahead";
}

TEST_F(FeverModeTest, AMarketingCrowdThatStaysInPlaceIsShotAtWithoutAPause) {
    BootToMenu(AtLevel(2));
    Feed(templates::StatGate(), {ObstaclePlacement::Center}, 45);
    CpiManager::Instance().CpiModeActive = true;
    CpiManager::Instance().MoveHumanGroupBack = false;
    Fever().EnableFeverMode(1);
    RunSeconds(1.2f);
    // There is a single target, yet five rockets or more fly within 1.2 seconds, where the normal
    // mode sends one volley and waits.
    EXPECT_GE(Rockets(), 5);
}

TEST_F(FeverModeTest, TheElementPassedLastDressesHandsRocketsAndTrails) {
    BootToMenu(AtLevel(2));
    const Ref<ElementAura> aura = Row().GetInChildren<ElementAura>();
    // The order matches the element numbers: 0 is fire, 1 is frost and 2 is lightning. The loop
    // below relies on that when it compares the index with the element.
    const List<Ref<SceneObject>> trails{Fever()._firePlayerTrail, Fever()._frostPlayerTrail,
                                        Fever()._lightningPlayerTrail};
    // Starting with 1 and then going down and up means that each choice has to replace the one
    // before it.
    for (const int element : {1, 0, 2}) {
        auto& piece = Place<ElementGateParent>(templates::FireIceOrLightning());
        EXPECT_THAT(On(piece._ElementGateColliders), ElementsAre(true, true, true)) << "on every use";
        Touch(*piece.elementGates[element], Layers::Player);
        // Touching one gate closes its neighbours too, so a piece gives one element at most.
        EXPECT_THAT(On(piece._ElementGateColliders), ElementsAre(false, false, false));
        Pool(piece);

        // The mode is never ended between rounds, so the old trail has to be switched off by the
        // new start.
        Fever().EnableFeverMode(1);
        RunFrames();
        EXPECT_EQ(Fever().GetProjectile().Pointer(), &templates::FeverRocket(element));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(aura->looks[i]->IsActive(), i == element);
            EXPECT_EQ(trails[i]->IsActive(), i == element);
        }
    }
}

TEST_F(FeverModeTest, AnElementLevelOfZeroHasNoEffectOnBulletsPeopleOrGates) {
    BootToMenu(AtLevel(2));
    auto& piece = Place<ElementGateParent>(templates::FireOrIce());
    // Puts element mode on without a gate having been touched, which leaves the mode active with
    // none of the three elements chosen.
    piece.DisableElementGateColliders(1);
    EXPECT_TRUE(Element().IsInElementMode());
    EXPECT_FALSE(Element().FireMode() || Element().IceMode() || Element().LightningMode());

    // Any of these would be a fault if it looked the element up.
    Shoot(Place<Human>(templates::ShooterThief()));
    Shoot(Place<Human>(templates::MotorcycleThief()), 30);
    ShootRocket(Place<Gate>(templates::StatGate()));
    // Gives effects that start later than the hit the time to run as well.
    RunSeconds(1);
}

}  // namespace
