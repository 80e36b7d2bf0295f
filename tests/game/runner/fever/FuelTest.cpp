/*
 * Shoots fuel blocks apart and follows their cubes: a hit empties slots of the rocket, the cubes
 * fall loose, ride the belt beside the road and are counted by the fever piece. A charge block
 * goes the same way in one piece once it is full. Rockets, cubes and blocks come from pools, so
 * several tests use an object twice to catch anything left over from its first use.
 */
#include "content/templates/fever/Fuel.h"

#include "content/templates/fever/SetPieces.h"
#include "content/templates/targets/Gates.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/runner/fever/FeverGateParent.h"
#include "game/runner/fever/Teseract.h"
#include "game/runner/fever/TeseractDamageText.h"
#include "game/runner/fever/TeseractRocket.h"
#include "game/runner/fever/TeseractRocketCube.h"
#include "game/runner/fever/TeseractRocketCubeHolder.h"
#include "support/TargetTest.h"

using namespace engine;
using testing::AllOf, testing::Ge, testing::Le;

namespace {

class FuelTest : public TargetTest {
protected:
    // A rocket has five layers of 81 slots, 405 in all.
    static constexpr int Layer = 81, Slots = 5 * Layer;

    TeseractRocket& PlaceRocket() { return Place<TeseractRocket>(templates::FuelBlock()); }

    // Counts the slots that still show a cube. This is the rocket's remaining fuel, whatever has
    // become of the real cubes.
    static int Filled(const TeseractRocket& rocket) {
        return int(std::ranges::count_if(rocket._cubes, [](const auto& slot) { return slot->Object().IsActive(); }));
    }
    // Counts the real cubes under the rocket, hidden ones included. An untouched rocket has none:
    // they appear for a layer when it is first hit.
    static int Seated(const TeseractRocket& rocket) {
        return rocket.Object().GetAllInChildren<TeseractRocketCube>(Inactive::Include).Count();
    }
    static List<Ref<TeseractRocketCube>> Loose() {
        List<Ref<TeseractRocketCube>> cubes = FindAll<TeseractRocketCube>();
        // A cube that has left its rocket has no parent, which is how loose cubes are told from
        // seated ones.
        std::erase_if(cubes, [](const auto& cube) { return bool(cube->Object().Parent()); });
        return cubes;
    }
};

TEST_F(FuelTest, AHitKnocksOutItsDamageAndEverySecondOneFreesTheRestOfTheLayer) {
    BootToMenu(AtLevel(2));
    TeseractRocket& rocket = PlaceRocket();
    Shoot(rocket, 1, {.damage = 0.5f});
    EXPECT_EQ(Filled(rocket), Slots) << "a pet's bullet is too weak";

    EXPECT_TRUE(Shoot(rocket, 1, {.damage = 3.9f}));
    // The damage is cut to a whole number, so 3.9 knocks out three cubes.
    EXPECT_EQ(Filled(rocket), Slots - 3);
    EXPECT_EQ(Loose().Count(), 3);
    // The first hit has put real cubes in for the whole layer: 3 of the 81 flew off and 78 remain
    // seated.
    EXPECT_EQ(Seated(rocket), Layer - 3);
    EXPECT_EQ(FindAll<TeseractDamageText>().front()->DamageText->text, "3");

    Touch(rocket, Layers::TNT);
    // The explosive takes 40 more, and 3 + 40 = 43.
    EXPECT_EQ(Filled(rocket), Slots - 43);
    // All 81 cubes of the layer are loose though 43 slots are empty, because the second hit lets
    // go of the rest of the layer without emptying further slots.
    EXPECT_EQ(Loose().Count(), Layer);
    EXPECT_EQ(Seated(rocket), 0);
}

TEST_F(FuelTest, QuickHitsAddUpOnOneNumberAndALaterHitStartsAfresh) {
    BootToMenu(AtLevel(2));
    TeseractRocket& rocket = PlaceRocket();
    rocket.GetHit(3);
    RunSeconds(0.5f);
    rocket.GetHit(4);
    const List<Ref<TeseractDamageText>> shown = FindAll<TeseractDamageText>();
    ASSERT_EQ(shown.Count(), 1);
    // The second hit comes within the first number's second, so 3 and 4 are shown as one sum and
    // no second text appears.
    EXPECT_EQ(shown.front()->DamageText->text, "7");

    // That is 1.4 seconds after the first hit but 0.9 after the last one, so the second hit has
    // restarted the countdown.
    RunSeconds(0.9f);
    EXPECT_EQ(shown.front()->DamageText->text, "7") << "it lasts a second after the last hit";
    RunSeconds(0.3f);
    EXPECT_TRUE(FindAll<TeseractDamageText>().empty());
    // The earlier sum is forgotten with the number, so this shows 2 and not 9.
    rocket.GetHit(2);
    EXPECT_EQ(FindAll<TeseractDamageText>().front()->DamageText->text, "2");
}

TEST_F(FuelTest, OnTheFirstLevelEveryHitTakesTwenty) {
    BootToMenu(AtLevel(1));
    TeseractRocket& rocket = PlaceRocket();
    Shoot(rocket, 1, {.damage = 300});
    // A damage of 300 would empty most of the rocket, but level 1 replaces it with a flat 20.
    EXPECT_EQ(Filled(rocket), Slots - 20);
}

TEST_F(FuelTest, AnEmptiedRocketRefillsInTheNextColours) {
    BootToMenu(AtLevel(2));
    TeseractRocket& rocket = PlaceRocket();
    rocket.GetHit(Slots);
    EXPECT_TRUE(FindAll<TeseractDamageText>().empty());
    // The collider is off while the rocket is empty, so no hit can land before the refill.
    EXPECT_FALSE(rocket._collider->IsEnabled());

    RunSeconds(0.3f);
    EXPECT_EQ(Filled(rocket), Slots);
    EXPECT_TRUE(rocket._collider->IsEnabled());
    // Real cubes exist only after a hit, so one is needed before a cube's material can be read.
    rocket.GetHit(1);
    EXPECT_EQ(rocket.GetInChildren<TeseractRocketCube>()->_meshRenderer->SharedMaterial(), rocket._rocketMaterials[1]);
}

TEST_F(FuelTest, ARocketIsWholeOnItsSecondUseHoweverTheFirstEnded) {
    BootToMenu(AtLevel(2));
    // Each entry leaves the rocket inactive in a different way. The last one pools it before its
    // refill has had time to run, so that refill must not reach into the next use.
    const std::pair<const char*, std::function<void(TeseractRocket&)>> endings[] = {
        {"run into", [&](TeseractRocket& rocket) { Touch(rocket, Layers::Player), RunSeconds(0.6f); }},
        {"left behind", [&](TeseractRocket& rocket) { Pool(rocket); }},
        {"level over", [&](TeseractRocket&) { LevelManager::Instance().FreePools(); }},
        {"refilling", [&](TeseractRocket& rocket) { rocket.GetHit(Slots), Pool(rocket); }},
    };
    TeseractRocket& rocket = PlaceRocket();
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // Every use is hit once before it ends, so cubes are seated and some are loose when the
        // rocket goes away.
        rocket.GetHit(1);
        RunFrames();
        end(rocket);
        ASSERT_FALSE(rocket.Object().IsActive());
        // A cube that was once this rocket's may be anywhere by now.
        const Ref<SceneObject> elsewhere = PoolOf(templates::LooseCube()).Get(Spot + axis::Up * 9.0f);

        ASSERT_EQ(&PlaceRocket(), &rocket);
        // Long enough for a delayed step from the previous use to show itself, such as a refill or
        // the end of a collision.
        RunSeconds(0.6f);
        // The rocket must have let go of its old cubes, or resetting it would also hide one that
        // is now in use elsewhere.
        EXPECT_TRUE(elsewhere->IsActive());
        EXPECT_EQ(Filled(rocket), Slots);
        EXPECT_EQ(Seated(rocket), 0);
        EXPECT_FALSE(rocket._cubes.Find([](const auto& slot) { return slot->SpawnedCube(); }));
        EXPECT_THAT(rocket.Object().LocalScale(), IsNear(Vec3(0.12f)));
        EXPECT_TRUE(rocket._collider->IsEnabled() && rocket._outerMesh->Object().IsActive());
        EXPECT_EQ(rocket._outerMesh->SharedMaterial(), rocket._rocketMaterials[1]);
    }
}

TEST_F(FuelTest, LooseCubesStayOnTheRoadRideTheBeltPastItsGatesAndAreAllCounted) {
    BootToMenu(AtLevel(2));
    // This gate stands on the belt's side of the road, so the cubes have to get past it on their
    // way.
    PoolOf(templates::StatGate()).Get(Spot + Vec3(-1.08f, 0, 10));
    auto& piece = Place<FeverGateParent>(templates::FeverPiece(), Spot + Vec3(0, 0, 20));
    // A hit of 81 frees a whole layer at once.
    Place<TeseractRocket>(templates::FuelBlock(), Spot + Vec3(1.15f, 0, 0)).GetHit(Layer);

    RunSeconds(0.9f);
    // Shortly after the hit the cubes are spread over the road. The odd upper bound leaves a
    // thousandth for rounding.
    for (const auto& cube : Loose()) ASSERT_THAT(cube->Position().x, AllOf(Ge(-3.4f), Le(1.901f)));
    RunSeconds(1.2f);
    // After 2.1 seconds all of them have gathered in the narrow band of the belt.
    for (const auto& cube : Loose()) ASSERT_THAT(cube->Position().x, AllOf(Ge(-3.25f), Le(-2.25f)));
    RunSeconds(3);
    EXPECT_TRUE(Loose().empty());
    EXPECT_EQ(piece.CollectedCubeCount(), Layer);
}

TEST_F(FuelTest, CubesThatOutranTheFeverPieceAreCountedOnceItStands) {
    BootToMenu(AtLevel(2));
    PlaceRocket().GetHit(Layer);
    // No fever piece stands yet, so the cubes travel on with nothing to count them.
    RunSeconds(4);
    auto& piece = Place<FeverGateParent>(templates::FeverPiece(), Spot + Vec3(0, 0, 8));
    RunSeconds(1.1f);
    EXPECT_TRUE(Loose().empty());
    // The late piece must take in the cubes that have already gone past its place, without losing
    // one.
    EXPECT_EQ(piece.CollectedCubeCount(), Layer);
}

TEST_F(FuelTest, AFullChargeBlockRidesToTheFeverPieceAndComesBackEmpty) {
    BootToMenu(AtLevel(2));
    auto& piece = Place<FeverGateParent>(templates::FeverPiece(), Spot + Vec3(0, 0, 15));
    auto& block = Place<Teseract>(templates::ChargeBlock());
    block._teseractGrowAmount = 45;
    EXPECT_TRUE(Shoot(block));
    Touch(block, Layers::TNT);
    // The bullet brings 45 and the explosive the other 50.
    EXPECT_EQ(block._percentValueText->text, "95%");
    EXPECT_EQ(block.Layer(), Layers::Charge);

    Shoot(block);
    // Another 45 would make 140, so the value stops at 100.
    EXPECT_EQ(block._percentValueText->text, "100%");
    EXPECT_EQ(block.PercentValue(), 100);
    // The change of layer marks a block that is on its way to the fever piece.
    EXPECT_EQ(block.Layer(), Layers::SentCharge);
    RunSeconds(0.5f);
    // Half a second later the block is over the belt and half of the 15 units to the piece.
    EXPECT_THAT(block.Position(), IsNear({-2.795f, Spot.y, Spot.z + 7.5f}, 0.2f));
    ASSERT_TRUE(RunUntil([&] { return !block.Object().IsActive(); }, 3));
    // A full block is worth 31 cubes to the piece.
    EXPECT_EQ(piece.CollectedCubeCount(), 31);

    ASSERT_EQ(&Place<Teseract>(templates::ChargeBlock()), &block);
    // If the ride of the first use were still running, it would carry the block away from its spot
    // during this second.
    RunSeconds(1);
    EXPECT_THAT(block.Position(), IsNear(Spot));
    EXPECT_EQ(block._percentValueText->text, "0%");
    EXPECT_EQ(block._teseractGrowObject->LocalScale().y, 0);
    EXPECT_TRUE(block._canvasObject->IsActive() && block._boxCollider->IsEnabled());
    Touch(block, Layers::Player);
    // A block that the player runs into is sent off too, even at 0%.
    EXPECT_EQ(block.Layer(), Layers::SentCharge);
}

}  // namespace
