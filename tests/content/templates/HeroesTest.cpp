/*
 * Checks the heroes' hands from three sides: the colours of their meshes, the upgrade models that
 * a display hand shows, and the room that hands take up, in triangles and in the row. The display
 * test writes grid data, lets the hand refresh and reads back which steps can be seen. The row
 * test takes the hands' places from a running game but poses the models itself, so that it can try
 * each pairing of poses without waiting for it to occur in play.
 */
#include "content/templates/Heroes.h"

#include <map>

#include "content/models/heroes/HeroModels.h"
#include "content/templates/heroes/HandPuppet.h"
#include "engine/render/Renderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/merge/board/GridData.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class Heroes : public GameTest {
protected:
    /// The steps whose models can be seen, as digits.
    static std::string StepsShown(const WeaponPart& part) {
        std::string steps;
        for (int step = 0; step < part.Upgrades.Count(); ++step) {
            const Ref<SceneObject> model = part.Upgrades[step];
            // A model counts only when it is active, at full size and not dissolved at all, so one
            // that is still coming or going is left out. The 0.99 forgives a scale that ends a
            // hair below 1.
            if (model && model->IsActive() && model->LocalScale().x > 0.99f &&
                model->Get<Renderer>()->GetFloat("_DissolveAmount") == 0) {
                steps += std::to_string(step);
            }
        }
        return steps;
    }

    /// Step 0 is an empty slot.
    static void FillSlots(SuperHeroType hero, int step) {
        Data().GridData.clear();
        // Adds one cell for each of the hero's two parts. Step 3 gives Level 3 and UpgradeIndex 2,
        // while step 0 fails the loop's condition at once and leaves the grid empty.
        for (int part = 0; step > 0 && part < 2; ++part) {
            GridData& cell = Data().GridData.emplace_back();
            cell.ID = templates::HeroGridId(hero, part);
            cell.Level = step;
            cell.UpgradeIndex = step - 1;
        }
    }
};

}  // namespace

// The customize popup tints a layer's first material. Over a dark paint a bright colour would only turn muddy, so on
// every hero that material carries the layer's own main colour over its shading alone, on most of the layer.
TEST_F(Heroes, AChosenColourShowsAtItsOwnBrightnessOnEveryHerosHandAndSleeve) {
    for (int hero = int(SuperHeroType::Weblin); hero <= int(SuperHeroType::Rokuren); ++hero) {
        const templates::HandPuppet puppet =
            templates::AddHandPuppet(CreateObject(), models::Hero(SuperHeroType(hero)), templates::Gesture::Shoot);
        for (const Ref<SkinnedMeshRenderer>& layer : {puppet.hand, puppet.forearm}) {
            SCOPED_TRACE(fmt::format("hero {}, {}", hero, layer->Object().Name()));
            const Mesh& mesh = *layer->mesh;
            ASSERT_EQ(mesh.SubMeshCount(), 2);
            const SubMesh tinted = mesh.SubMeshAt(0);
            float brightest = 0, tintedArea = 0, area = 0;
            for (uint32_t corner = 0; corner + 2 < mesh.indexes.size(); corner += 3) {
                const Vec3 a = mesh.positions[mesh.indexes[corner]], b = mesh.positions[mesh.indexes[corner + 1]],
                           c = mesh.positions[mesh.indexes[corner + 2]];
                // This is twice the triangle's area. Only the ratio of two such sums is used, so
                // the factor cancels out.
                const float each = glm::length(glm::cross(b - a, c - a));
                area += each;
                // Corners past the first submesh have the other material: they add to the whole
                // area, but their colours are free.
                if (corner >= tinted.firstIndex + tinted.indexCount) continue;
                tintedArea += each;
                for (uint32_t i = corner; i < corner + 3; ++i) {
                    const Color shade = mesh.colors[mesh.indexes[i]];
                    EXPECT_TRUE(shade.r == shade.g && shade.g == shade.b) << "a shade of grey";
                    // Red can stand for the brightness, as the three channels have just been
                    // checked to be equal.
                    brightest = std::max(brightest, shade.r);
                }
            }
            EXPECT_FLOAT_EQ(brightest, 1) << "a chosen colour shows as it is where the layer is lit";
            EXPECT_GT(tintedArea, area * 0.3f);
        }
    }
}

TEST_F(Heroes, ADisplayHandDissolvesUpAndDownItsSteps) {
    BootToMenu(AtLevel(3));
    Hand& hand = templates::AddDisplayHand(CreateObject(), SuperHeroType::Tidor);
    const struct {
        int step;
        const char *armour, *weapon;
    } changes[] = {{0, "", "0"}, {3, "123", "3"}, {1, "1", "1"}, {2, "12", "2"}, {0, "", "0"}, {2, "12", "2"}};
    // Armour piles up while the weapon is replaced: step 3 shows armour 1, 2 and 3 but only weapon
    // 3. Step 0 shows no armour, yet still has a weapon model. The same hand goes through all the
    // changes, so going from 3 to 1 must take away two pieces of armour, and from 0 to 2 must
    // bring two back.
    for (const auto& [step, armour, weapon] : changes) {
        FillSlots(SuperHeroType::Tidor, step);
        hand.ResetColors(true);
        // Gives the dissolves time to finish, since a model halfway through one would be missing
        // from the digits.
        RunFrames(80);
        EXPECT_EQ(StepsShown(hand._weaponParts[0]), armour) << "at step " << step;
        EXPECT_EQ(StepsShown(hand._weaponParts[1]), weapon) << "at step " << step;
    }
}

TEST(HeroModels, SixFullyUpgradedHandsTakeAQuarterOfTheTriangleBudget) {
    constexpr int Budget = 80'000, Hands = 6;
    for (int i = 0; i < RosterSize; ++i) {
        const kit::Shape hand = models::Hero(SuperHeroType(i)).Dressed(models::UpgradeSteps, models::UpgradeSteps);
        // A quarter of the budget is 20,000 triangles, which leaves each of the six hands 3,333
        // with its shadow hand included.
        EXPECT_LE((hand.TriangleCount() + models::ShadowHand().TriangleCount()) * Hands, Budget / 4)
            << NameOf(SuperHeroType(i));
    }
}

namespace {

/// A hand's skin, weapon and armour as the row holds it, and of that the thumb alone.
struct HeldHand {
    std::vector<Vec3> all, thumb;
};

HeldHand Hold(const models::HeroModel& model, const models::HandPose& pose, const Mat4& puppet) {
    // The weapon is bound to the wrist before posing, so that it moves with the hand.
    kit::Shape dressed = model.hand + model.weapon[models::UpgradeSteps].Bone(models::bone::Wrist);
    for (const kit::Shape& armour : model.armour) dressed += armour;
    const kit::Shape posed = models::Posed(dressed, pose);
    HeldHand held;
    // The triangles' middles as well as their corners, so that a long limb has no gaps between its rings.
    for (size_t i = 0; i + 2 < posed.indices.size(); i += 3) {
        const kit::Shape::Vertex* corner[3];
        for (int c = 0; c < 3; ++c) corner[c] = &posed.vertices[posed.indices[i + c]];
        for (const Vec3& weights : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1.0f / 3)}) {
            const Vec3 local =
                weights.x * corner[0]->position + weights.y * corner[1]->position + weights.z * corner[2]->position;
            const Vec3 world = TransformPoint(puppet, local);
            held.all.push_back(world);
            // The first corner's bone decides for the whole triangle. Thumb points go into both
            // lists, because a neighbour's thumb is also something to cut into.
            if (corner[0]->bone >= models::bone::Thumb) held.thumb.push_back(world);
        }
    }
    return held;
}

/// How far a thumb goes into its neighbour, seen along the row: of every thin bar across the row that both cross,
/// the stretch that they share.
float Cut(const std::vector<Vec3>& thumb, const std::vector<Vec3>& neighbour, bool neighbourOnTheRight) {
    constexpr float Bar = 0.04f;
    // Bars are keyed by whole steps in y and z: a point at y = 0.05 and z = 0.1 falls into bar (1,
    // 2).
    std::map<std::pair<int, int>, float> face;  // the neighbour's nearest point in each bar
    for (const Vec3& p : neighbour) {
        const auto bar = std::pair(FloorToInt(p.y / Bar), FloorToInt(p.z / Bar));
        // Flipping x for a neighbour on the left puts it always on the larger side, so its nearest
        // point is the smallest value in either case.
        const float x = neighbourOnTheRight ? p.x : -p.x;
        const auto [it, added] = face.emplace(bar, x);
        if (!added) it->second = std::min(it->second, x);
    }
    float deepest = 0;
    for (const Vec3& p : thumb) {
        const auto it = face.find({FloorToInt(p.y / Bar), FloorToInt(p.z / Bar)});
        // Where the neighbour has no point in a bar there is nothing to cut. Otherwise a thumb
        // reaching x = 2.0 against a face at 1.9 shares 0.1. Thumbs that stop short give a
        // negative value, which never replaces the starting 0.
        if (it != face.end()) deepest = std::max(deepest, (neighbourOnTheRight ? p.x : -p.x) - it->second);
    }
    return deepest;
}

}  // namespace

TEST_F(Heroes, NoThumbCutsIntoTheNextHandOfTheRowWhateverEitherIsDoing) {
    BootToMenu(AtLevel(3));
    Player& row = *Game().Player;
    for (int i = 0; i < RosterSize; ++i) {
        const SuperHeroType hero = SuperHeroType(i);
        const models::HeroModel& model = models::Hero(hero);
        row.SetWeapons(6, hero);
        RunFrames(1);
        const auto& hands = row.Weapons();
        ASSERT_EQ(hands.Count(), 6);
        for (int a = 0; a < 6; ++a) {
            // Hands stand out by turns, so a hand's neighbours are two places on in the list, and the first two.
            for (const int b : {a + 1, a + 2}) {
                // Leaves the pairs 0-1, 0-2, 1-3, 2-4 and 3-5, the five places where hands meet in
                // a row that stands as 4, 2, 0, 1, 3, 5 or its mirror image.
                if (b >= 6 || (b == a + 1 && a != 0)) continue;
                // Each hand may rest or strike whatever the other does, so all four combinations
                // are tried, and each is measured for both thumbs.
                for (const auto* poseA : {&model.rest, &model.strike}) {
                    for (const auto* poseB : {&model.rest, &model.strike}) {
                        // The container's matrix puts the posed model where the game holds this
                        // hand, so the gap measured is the one in the row.
                        const HeldHand first = Hold(model, *poseA, hands[a]->_gameplayContainer->Matrix());
                        const HeldHand second = Hold(model, *poseB, hands[b]->_gameplayContainer->Matrix());
                        const bool secondOnTheRight = hands[b]->Position().x > hands[a]->Position().x;
                        EXPECT_LE(Cut(first.thumb, second.all, secondOnTheRight), 0)
                            << NameOf(hero) << ": hand " << a << "'s thumb into hand " << b
                            << (poseA == &model.rest ? " at rest" : " striking")
                            << (poseB == &model.rest ? ", which rests" : ", which strikes");
                        // Seen from the second hand the first lies on the opposite side, hence the
                        // negated flag.
                        EXPECT_LE(Cut(second.thumb, first.all, !secondOnTheRight), 0)
                            << NameOf(hero) << ": hand " << b << "'s thumb into hand " << a
                            << (poseB == &model.rest ? " at rest" : " striking")
                            << (poseA == &model.rest ? ", which rests" : ", which strikes");
                    }
                }
            }
        }
    }
}
