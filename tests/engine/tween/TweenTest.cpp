/*
 * Runs tweens on scene objects through the engine's frames and compares positions, angles and
 * callbacks with values worked out by hand. Callbacks add letters to one shared string, so its
 * text shows both how often and in which order they ran. Other tests stop or complete a tween from
 * inside its own callbacks, and the last one samples the easing curves directly, without an
 * engine.
 */
#include "instruments/Allocations.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Tweens : public EngineTest {
protected:
    auto Note(char note) {
        return [this, note] { notes += note; };
    }

    SceneObject& object = CreateObject("Moved");
    std::string notes;
};

TEST_F(Tweens, EaseOutQuadFromWhereTheDelayEnds) {
    tween::MoveX(object, 4, 1).Relative().Delayed(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    // Set after the tween is made but before its delay ends, so the move must start from 10. Half
    // a second into it the curve stands at 1 - 0.5 * 0.5 = 0.75, and 10 + 0.75 * 4 = 13.
    object.SetPosition({10, 1, 0});
    RunSeconds(1);
    EXPECT_THAT(object.Position(), IsNear({13, 1, 0}));
    EXPECT_EQ(notes, "s");
    RunSeconds(0.5f);
    EXPECT_EQ(object.Position().x, 14);
    EXPECT_EQ(notes, "sc");
}

TEST_F(Tweens, TheLaterOneWritesLastAndNeitherIsReplaced) {
    tween::MoveX(object, 100, 2).Eased(Ease::Linear);
    tween::MoveX(object, -1, 1);
    RunSeconds(1);
    // The first tween is at 50 by now, but the second writes after it. Once the second has ended
    // the first shows again: 75 after 1.5 of its 2 seconds.
    EXPECT_EQ(object.Position().x, -1);
    RunSeconds(0.5f);
    EXPECT_NEAR(object.Position().x, 75, 0.01f);
}

TEST_F(Tweens, KillingSkipsCompletionEvenFromItsOwnCallback) {
    SceneObject &other = CreateObject(), &doomed = CreateObject();
    tween::MoveX(object, 1, 0.1f).OnComplete(Note('!')).Kill();
    tween::Scale(other, 2, 0).OnUpdate([&] { tween::Kill(other); }).OnComplete(Note('!'));
    tween::Scale(doomed, 2, 0.1f).OnComplete(Note('!'));
    // Even a tween of no length waits for a frame to complete, so nothing is noted yet when the
    // string is checked below.
    tween::Scale(object, 2, 0).OnComplete(Note('c'));
    doomed.Destroy();
    EXPECT_EQ(notes, "");
    RunSeconds(1);
    EXPECT_EQ(notes, "c");
}

TEST_F(Tweens, LoopsEndWhereTheirKindSays) {
    // After four loops Restart stands at its end, Yoyo is back at its start because four is even,
    // and Incremental has added 1 four times.
    for (const auto& [loop, end] : {std::pair{Loop::Restart, 1.0f}, {Loop::Yoyo, 0.0f}, {Loop::Incremental, 4.0f}}) {
        // Unscaled lets it run although the time scale is 0. The loops take 0.52 s, well within
        // the second.
        tween::MoveX(object.SetPosition({}), 1, 0.13f).Looped(4, loop).Unscaled();
        Time::SetScale(0);
        RunSeconds(1);
        EXPECT_EQ(object.Position().x, end);
    }
}

TEST_F(Tweens, AChainPlaysItsStepsInTurnOnEveryLoop) {
    // One loop takes 2 s: the moves along x and y start together and last 1 s, then come the note,
    // the wait of 0.5 s and the relative move. At 2.5 s y is 1, halfway from 0 again and not
    // resting at 2. The relative move starts from 1 in both loops, so x ends at 4.
    tween::Chain(object)
        .Then(tween::MoveX(object, 1, 0.5f).OnComplete(Note('a')))
        .With(tween::MoveY(object, 2, 1).Eased(Ease::Linear))
        .ThenCall(Note('b'))
        .ThenWait(0.5f)
        .Then(tween::MoveX(object, 3, 0.5f).Relative())
        .Looped(2)
        .OnComplete(Note('c'));
    RunSeconds(2.5f);
    EXPECT_THAT(object.Position(), IsNear({1, 1, 0}));
    RunSeconds(1.5f);
    EXPECT_THAT(object.Position(), IsNear({4, 2, 0}));
    EXPECT_EQ(notes, "ababc");
}

TEST_F(Tweens, AChainInsideALoopingChainStartsOverToo) {
    const Tween inner = tween::Chain(object).Then(tween::MoveX(object, 1, 1).Eased(Ease::Linear)).ThenCall(Note('a'));
    // Each loop takes 2 s, so at 2.5 s the inner move is halfway through its second run.
    tween::Chain(object).Then(inner).ThenWait(1).Looped(2);
    RunSeconds(2.5f);
    EXPECT_NEAR(object.Position().x, 0.5f, 0.01f);
    RunSeconds(2);
    EXPECT_EQ(notes, "aa");
}

TEST_F(Tweens, CompletingEndsEverythingOnceEvenFromItsOwnCallback) {
    const auto complete = [&] { tween::Complete(object); };
    // Each case completes the object's tweens from a different place inside them. The long wait
    // must be skipped, and in the last case the step's own Complete comes when it may already be
    // done, yet "c" may be noted only once.
    const std::function<Tween(Tween)> cases[] = {
        [&](Tween move) { return move.OnStart(complete); },
        [&](Tween move) { return move.OnUpdate(complete); },
        [&](Tween move) { return tween::Chain(object).Then(move.OnUpdate(complete)); },
        [&](Tween move) { return tween::Chain(object).ThenCall(complete).ThenWait(1000.1f).Then(move); },
        [&](Tween move) {
            return tween::Chain(object).Then(move).ThenCall([=] { move.Complete(); }).OnStart(complete);
        },
    };
    for (const auto& arrange : cases) {
        const Tween whole = arrange(tween::MoveX(object.SetPosition({}), 1, 0.3f).OnComplete(Note('c')));
        RunFrames();
        EXPECT_FALSE(whole.IsActive());
        EXPECT_EQ(object.Position().x, 1);
        EXPECT_EQ(std::exchange(notes, {}), "c");
    }
}

TEST_F(Tweens, TurnsTakeTheWayTheyAreAsked) {
    // All start at 10 degrees. The shortest way to 350 is 20 back, so halfway is 0; going on to
    // 410 is 400 forward, halfway 210; adding 360 gives 190.
    const std::tuple<tween::Turn, float, float> cases[] = {
        {tween::Turn::Shortest, 350, 0}, {tween::Turn::Past360, 410, 210}, {tween::Turn::AddLocal, 360, 190}};
    for (const auto& [turn, yaw, halfway] : cases) {
        const Tween spin = tween::Rotate(object.SetAngles({0, 10, 0}), {0, yaw, 0}, 1, turn).Eased(Ease::Linear);
        RunSeconds(0.5f);
        EXPECT_NEAR(DeltaAngle(object.Angles().y, halfway), 0, 0.01f);
        // Half the turn is still to run and would disturb the next round.
        spin.Kill();
    }
}

TEST_F(Tweens, JumpsAndPathsPassThroughTheirPoints) {
    SceneObject& flyer = CreateObject();
    tween::Jump(object, {0, 0, 4}, 3, 1, 1);
    tween::Path(flyer, {{0, 1, 5}, {0, 0, 10}}, 1, 0.01f).Eased(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_THAT(object.Position(), IsNear({0, 3, 2}));
    EXPECT_THAT(flyer.Position(), IsNear({0, 1, 5}));
    RunSeconds(0.5f);
    EXPECT_THAT(object.Position(), IsNear({0, 0, 4}));
    EXPECT_THAT(flyer.Position(), IsNear({0, 0, 10}));

    // A path that starts once another has ended flies on what that one kept, from where it stands now.
    RunFrames(1);
    // Counted before the path is made, so neither making it nor any frame of its flight may
    // allocate.
    const size_t before = instruments::AllocationCount();
    tween::Path(flyer, {{0, 2, 15}, {0, 0, 20}}, 1).Eased(Ease::Linear);
    RunSeconds(1);
    EXPECT_EQ(instruments::AllocationCount(), before);
    EXPECT_THAT(flyer.Position(), IsNear({0, 0, 20}));
}

TEST(Easing, EveryCurveIsUnbroken) {
    // Covers every curve only while InOutBounce has the highest number.
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
        // Neighbouring samples are 0.001 apart, so a steep curve passes, but a jump of more than
        // 0.05 does not.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(Ease(ease), float(i) / 1000), Eased(Ease(ease), float(i + 1) / 1000), 0.05f) << ease;
    }
}

}  // namespace
