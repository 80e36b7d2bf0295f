/*
 * Hangs gear with several models on the row's first hand and checks how damage gates move it from
 * one model to the next. Gates are met by sending their trigger straight to the gear, so the tests
 * decide the timing and nothing has to travel. A positive gate steps up and a negative one down,
 * and the model shown also gives the hand its animator.
 */
#include "content/templates/targets/Gates.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/flow/GameStateName.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/SpiderBossHand.h"
#include "game/runner/gates/Gate.h"
#include "game/runner/hands/Hand.h"
#include "support/TargetTest.h"

using namespace engine;

namespace {

class SpiderBossHandTest : public TargetTest {
protected:
    // The switch comes before the boot, so the game loads with the marketing mode already on.
    SpiderBossHandTest() {
        CpiManager::Instance().CpiModeActive = true;
        BootToMenu();
        StartRun();
    }

    /// Gear with that many models on the row's first hand, which is of the first hero.
    static SpiderBossHand& Gear(int models) {
        Hand& hand = *Row().Weapons()[0];
        SceneObject& gear = CreateObject("Gear", [models](SceneObject& root) {
            SpiderBossHand& boss = root.Add<SpiderBossHand>();
            for (int i = 0; i < models; ++i) {
                SceneObject& model = root.AddChild(fmt::format("Model {}", i)).SetActive(false);
                boss.hands.push_back(model);
                boss.handAnims.push_back(model.Add<Animator>());
            }
        });
        // Created before it hangs under the hand, it starts again there, as it would if it had been built on it.
        SpiderBossHand& boss = *gear.SetParent(hand.Object()).Get<SpiderBossHand>();
        // One below the first model, so that the step up which follows lands on model 0 and shows
        // it.
        boss.handIndex = -1;
        boss.ChangeHand(true);
        return boss;
    }

    Gate& PlusOrMinus(int value) {
        Gate& gate = Place<Gate>(templates::StatGate());
        gate.SetValue(value, GateEnumType::Damage);
        return gate;
    }
    static void Meet(SpiderBossHand& gear, Gate& gate) {
        Component::SendTrigger(gear.Object(), *gate.GetInChildren<Collider>(), true);
    }
    // True only if this model is active, all the others are not, and the hand uses this model's
    // animator.
    static bool Shows(const SpiderBossHand& gear, int model) {
        for (int i = 0; i < int(gear.hands.size()); ++i) {
            if (gear.hands[i]->IsActiveSelf() != (i == model)) return false;
        }
        return Row().Weapons()[0]->Animator == gear.handAnims[model];
    }
};

TEST_F(SpiderBossHandTest, GatesStepItsModelAtMostOnceASecondAndNoFurtherThanTheStrongest) {
    SpiderBossHand& gear = Gear(4);
    EXPECT_TRUE(Shows(gear, 0));
    Gate& plus = PlusOrMinus(5);
    Gate& minus = PlusOrMinus(-5);

    // The third meeting comes just 0.3 s after the second, so it is ignored and model 2 stays. The
    // fifth finds the gear on the last model, 3, and leaves it there; the sixth steps down to 2.
    const struct {
        Gate* gate;
        float after;
        int model;
    } steps[] = {{&plus, 1.1f, 1}, {&plus, 0.3f, 2}, {&minus, 1.1f, 2},
                 {&plus, 1.1f, 3}, {&plus, 1.1f, 3}, {&minus, 1.1f, 2}};
    for (const auto& step : steps) {
        Meet(gear, *step.gate);
        RunSeconds(step.after);
        EXPECT_TRUE(Shows(gear, step.model)) << "shows " << gear.handIndex << ", not " << step.model;
    }
}

TEST_F(SpiderBossHandTest, OnlyTheFourthModelCarriesRockets) {
    // Three steps up bring four models to index 3, while three models stop at index 2 and so never
    // reach the rockets.
    for (const int models : {3, 4}) {
        SCOPED_TRACE(models);
        SpiderBossHand& gear = Gear(models);
        for (int i = 0; i < 3; ++i) {
            Meet(gear, PlusOrMinus(1));
            RunSeconds(1.1f);
        }
        EXPECT_EQ(gear.shootRocket, models == 4);
        gear.Object().Destroy();
        RunFrames(1);
    }
}

TEST_F(SpiderBossHandTest, StepingDownFromTheWeakestEndsTheRun) {
    SpiderBossHand& gear = Gear(4);
    Meet(gear, PlusOrMinus(-2));
    RunFrames(2);
    // The index stays at 0 and does not fall to -1, which would point at no model.
    EXPECT_EQ(gear.handIndex, 0);
    EXPECT_EQ(State(), GameStateName::GameOver);
}

}  // namespace
