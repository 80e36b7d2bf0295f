/*
 * Fixes the order and lifetime of scheduled calls, sequences, tweens and millisecond waits. Actors
 * append single characters to a string owned by the fixture, so one comparison shows what ran, in
 * which order and what did not. Small coroutines stop, fault or end themselves at awkward moments.
 * The last cases count allocations, which must not rise once the engine is warm or its sequences
 * are prepared.
 */
#include "engine/core/System.h"
#include "instruments/Allocations.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Actor : Component {
    // Must be set before the first note, which writes through it without a check.
    std::string* notes = nullptr;
    SequenceHandle current;

    void Note(char note) { *notes += note; }
    void NoteA() { Note('a'); }
    void NoteB() { Note('b'); }

    // The wait is taken by value, so it lives in the coroutine and may come from a temporary.
    Sequence After(detail::Wait wait, char note) {
        co_await wait;
        Note(note);
    }
};

class Timing : public EngineTest {
protected:
    Actor& NewActor() {
        Actor& actor = CreateObject("Actor").Add<Actor>();
        actor.notes = &notes;
        return actor;
    }

    std::string notes;
};

TEST_F(Timing, WhatSurvivesWhat) {
    // m: millisecond wait, c: scheduled call, s: sequence, u: unscaled sequence, t: tween
    const std::tuple<const char*, void (*)(Actor&), const char*> cases[] = {
        {"nothing", [](Actor&) {}, "mcsut"},
        {"deactivated", [](Actor& a) { a.Object().SetActive(false).SetActive(true).SetActive(false); }, "mct"},
        {"disabled", [](Actor& a) { a.SetEnabled(false); }, "mcsut"},
        {"destroyed", [](Actor& a) { a.Object().Destroy(); }, ""},
        {"component removed", [](Actor& a) { a.RemoveComponent(); }, ""},
        {"sequences stopped", [](Actor& a) { a.StopSequences(); }, "mct"},
        {"calls cancelled", [](Actor& a) { a.CancelScheduled(); }, "msut"},
        {"time stopped", [](Actor&) { Time::SetScale(0); }, "mu"},
    };
    for (const auto& [name, disturb, expected] : cases) {
        Actor& actor = NewActor();
        tween::Wait(actor, 0.5f).OnComplete(actor, &Actor::Note, 't');
        actor.Run(actor.After(Seconds(0.5f), 's'));
        actor.Run(actor.After(UnscaledSeconds(0.5f), 'u'));
        actor.Schedule(0.5f, [&] { actor.Note('c'); });
        actor.RunAsync(actor.After(Milliseconds(500), 'm'));
        disturb(actor);
        // Half a second is reached on the thirtieth frame, so nothing may arrive during the first
        // 29.
        RunFrames(29);
        EXPECT_EQ(notes, "") << name;
        RunFrames();
        EXPECT_EQ(std::exchange(notes, {}), expected) << name;
    }
}

TEST_F(Timing, OneFrameGoesInThePromisedOrder) {
    struct Stepper : Actor {
        void OnFirstFrame() override { Note('2'); }
        // Notes '?' if the time step seen here is not the fixed one. The frame of 0.045 s has room
        // for two such steps, hence "33".
        void OnPhysicsStep() override { Note(Time::Delta() == Time::PhysicsStep ? '3' : '?'); }
        void OnFrame() override { Note('4'); }
        void OnLateFrame() override { Note('8'); }
        void OnDestroy() override { Note('.'); }
    };
    Stepper& actor = CreateObject().Add<Stepper>();
    actor.notes = &notes;
    // Asked for first but carried out last: the object still goes through its whole frame. The
    // waits below are also started in reverse, so the result cannot come from the order of the
    // requests.
    actor.Object().Destroy();
    actor.Run(actor.After(EndOfFrame(), '9'));
    tween::Wait(actor, 0).OnComplete(actor, &Actor::Note, '7');
    actor.Run(actor.After(NextFrame(), '6'));
    actor.Schedule(0, [&] { actor.Note('5'); });
    actor.RunAsync(actor.After(Milliseconds(1), '1'));
    actor.RunAsync(actor.After(Milliseconds(0), '0'));
    runtime->RunFrame(0.045f);
    EXPECT_EQ(notes, "01233456789.");
}

TEST_F(Timing, WhatComesOutInAFrameStepHasItsFirstFrameBeforeTheSequencesResume) {
    // As a city tutorial waits for a hut to be placed and then reads the worker that the hut's first frame sends out.
    struct Newcomer : Actor {
        void OnFirstFrame() override { Note('f'); }
    };
    struct Maker : Actor {
        Ref<Newcomer> made;
        void OnFrame() override {
            // One newcomer is enough; without this, every frame would make another.
            if (made) return;
            made = CreateObject("Newcomer").Add<Newcomer>();
            made->notes = notes;
        }
    };
    Maker& maker = CreateObject("Maker").Add<Maker>();
    maker.notes = &notes;
    Actor& waiter = NewActor();
    // The lambda captures nothing and takes parameters, because the closure is a temporary that is
    // gone before the coroutine resumes.
    waiter.Run([](Actor& actor, const Maker& maker) -> Sequence {
        co_await Until([&] { return bool(maker.made); });
        actor.Note('s');
    }(waiter, maker));
    RunFrames();
    EXPECT_EQ(notes, "fs");
}

Sequence Nest(Actor& actor, const bool& open) {
    actor.Note('1');
    // A wait of zero milliseconds goes straight on, so '2' is noted within Run. The negative
    // number of seconds after it still waits for a frame.
    co_await actor.After(Milliseconds(0), '2');
    co_await actor.After(Seconds(-1), '3');
    co_await Until([&] { return open; });
    // Waits for a sequence that runs on its own, through its handle.
    co_await actor.Run(actor.After(Seconds(0.1f), '4'));
    actor.Note('5');
}

TEST_F(Timing, ASequenceRunsToItsFirstWaitAndCanWaitForOthers) {
    Actor& actor = NewActor();
    bool open = false;
    const SequenceHandle handle = actor.Run(Nest(actor, open));
    EXPECT_EQ(notes, "12");
    RunSeconds(1);
    EXPECT_EQ(notes, "123");
    open = true;
    RunSeconds(0.2f);
    EXPECT_EQ(notes, "12345");

    // Its slot is taken by the next one, which the old handle must not stop.
    const SequenceHandle next = actor.Run(actor.After(NextFrame(), '6'));
    handle.Stop();
    EXPECT_TRUE(next.IsRunning());
    actor.Object().SetActive(false);
    // On an inactive object the sequence does not start at all; even the '1' before its first wait
    // is missing.
    EXPECT_FALSE(actor.Run(Nest(actor, open)).IsRunning());
    EXPECT_EQ(notes, "12345");
}

Sequence EndOneself(Actor& actor, void (*end)(Actor&)) {
    co_await NextFrame();
    // Ending the sequence from within takes effect at the next wait, so 'a' is still noted and '!'
    // is not.
    end(actor);
    actor.Note('a');
    co_await NextFrame();
    actor.Note('!');
}

TEST_F(Timing, ASequenceThatEndsItselfRunsOnToItsNextWait) {
    // The plus signs turn the lambdas into plain function pointers, giving the list a single
    // element type.
    for (auto end : {+[](Actor& a) { a.current.Stop(); }, +[](Actor& a) { a.StopSequences(); },
                     +[](Actor& a) { a.Object().SetActive(false); }}) {
        Actor& actor = NewActor();
        actor.current = actor.Run(EndOneself(actor, end));
    }
    RunFrames(5);
    EXPECT_EQ(notes, "aaa");
}

Sequence EndWhileAsking(Actor& actor) {
    // A shared pointer calls its deleter even for null, so this notes '.' when the coroutine's
    // locals are destroyed. Coming after 'a', it shows that they outlast the condition that ended
    // the sequence.
    const std::shared_ptr<void> lifetime(nullptr, [&](void*) { actor.Note('.'); });
    co_await Until([&] {
        actor.StopSequences();
        actor.Note('a');
        return true;
    });
    actor.Note('!');
}

TEST_F(Timing, AConditionThatEndsItsSequenceIsAskedToTheEnd) {
    Actor& actor = NewActor();
    actor.Run(EndWhileAsking(actor));
    RunFrames(2);
    EXPECT_EQ(notes, "a.");
}

Sequence AroundAFault(Actor& actor) {
    // The fault occurs in the inner sequence and must end the outer one too, so neither 'a' nor
    // '!' appears.
    co_await EndOneself(actor, [](Actor& a) { a.Object().Child(0); });
    actor.Note('!');
}

TEST_F(Timing, AFaultEndsTheWholeSequenceAndNoOther) {
    Actor& actor = NewActor();
    actor.Run(AroundAFault(actor));
    actor.Run(actor.After(NextFrame(), 'b'));
    RunFrames(3);
    EXPECT_EQ(notes, "b");
    expectedFaults = 1;
}

TEST_F(Timing, ScheduledCallsStackRepeatAndAreCancelledByName) {
    Actor& actor = NewActor();
    actor.Schedule(0.1f, &Actor::NoteA);
    actor.Schedule(0.1f, &Actor::NoteA);
    // Fires at 0.2, 0.7 and 1.2 s; the next call, at 1.7 s, is cancelled at 1.5 s.
    actor.ScheduleRepeating(0.2f, 0.5f, &Actor::NoteB);
    actor.Schedule(2, &Actor::NoteA);
    RunSeconds(1.5f);
    actor.CancelScheduled(&Actor::NoteB);
    EXPECT_TRUE(actor.IsScheduled(&Actor::NoteA) && !actor.IsScheduled(&Actor::NoteB));
    RunSeconds(2);
    EXPECT_EQ(notes, "aabbba");
}

TEST_F(Timing, AWarmFrameAllocatesNothing) {
    struct Busy : Actor {
        void OnFrame() override {
            Object().Child(0).SetActive(Time::Frame() % 2);
            // Completion stops the sequences started below, so their number levels off instead of
            // growing each frame.
            tween::MoveX(Object(), 1, 0.1f).OnComplete(this, &Actor::StopSequences);
            tween::Chain(*this).ThenWait(0.1f).ThenCall([] {});
            Schedule(0.1f, [] {});
            Run(After(Seconds(9), '!'));
        }
    };
    CreateObject().Add<Busy>().Object().AddChild("blinker").Add<Actor>();
    // The first second fills whatever storage the engine reuses; only the second one is measured.
    RunSeconds(1);
    const size_t before = instruments::AllocationCount();
    RunSeconds(1);
    EXPECT_EQ(instruments::AllocationCount(), before);
}

TEST_F(Timing, PreparedSequencesStartWithoutAllocatingAndRunAsUsual) {
    constexpr int Count = 50;
    Actor& actor = NewActor();
    // Prepares the same coroutine that is run below, as many times as it is started. The 'x' must
    // never appear, even after its half second has passed.
    PrepareSequences(Count, [&] { return actor.After(Seconds(0.5f), 'x'); });
    EXPECT_EQ(notes, "") << "made, but never run";

    const size_t before = instruments::AllocationCount();
    for (int i = 0; i < Count; ++i) actor.RunAsync(actor.After(Seconds(0.5f), 's'));
    EXPECT_EQ(instruments::AllocationCount(), before);
    RunSeconds(1);
    EXPECT_EQ(notes, std::string(Count, 's'));
}

}  // namespace
