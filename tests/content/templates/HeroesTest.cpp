#include "content/templates/Heroes.h"

#include "content/models/heroes/HeroModels.h"
#include "engine/render/Renderer.h"
#include "game/merge/board/GridData.h"
#include "game/runner/hands/Hand.h"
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
        for (int part = 0; step > 0 && part < 2; ++part) {
            GridData& cell = Data().GridData.emplace_back();
            cell.ID = templates::HeroGridId(hero, part);
            cell.Level = step;
            cell.UpgradeIndex = step - 1;
        }
    }
};

}  // namespace

TEST_F(Heroes, ADisplayHandDissolvesUpAndDownItsSteps) {
    BootToMenu(AtLevel(3));
    Hand& hand = templates::AddDisplayHand(CreateObject(), SuperHeroType::Tidor);
    const struct {
        int step;
        const char *armour, *weapon;
    } changes[] = {{0, "", "0"}, {3, "123", "3"}, {1, "1", "1"}, {2, "12", "2"}, {0, "", "0"}, {2, "12", "2"}};
    for (const auto& [step, armour, weapon] : changes) {
        FillSlots(SuperHeroType::Tidor, step);
        hand.ResetColors(true);
        RunFrames(80);
        EXPECT_EQ(StepsShown(hand._weaponParts[0]), armour) << "at step " << step;
        EXPECT_EQ(StepsShown(hand._weaponParts[1]), weapon) << "at step " << step;
    }
}

TEST(HeroModels, SixFullyUpgradedHandsTakeAQuarterOfTheTriangleBudget) {
    constexpr int Budget = 80'000, Hands = 6;
    for (int i = 0; i < RosterSize; ++i) {
        const kit::Shape hand = models::Hero(SuperHeroType(i)).Dressed(models::UpgradeSteps, models::UpgradeSteps);
        EXPECT_LE((hand.TriangleCount() + models::ShadowHand().TriangleCount()) * Hands, Budget / 4)
            << NameOf(SuperHeroType(i));
    }
}
