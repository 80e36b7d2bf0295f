/*
 * Keeps the running tweens in one pool and advances them once a frame. Start adds a Motion, and
 * the Tween methods change it through its handle, doing nothing once it is gone. Run adds the
 * frame's time and calls Play, which calls Seek to write a value or, for a chain, to seek its
 * steps. Steps live in the same pool but are marked `chained`, so that their chain alone moves
 * them. Retire merely marks a motion dead; the slots are swept after the pass.
 */
#include "engine/tween/Tween.h"

#include "engine/core/SlotPool.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// In seconds. Frame times added together can fall a hair short of a start or an end, which would
// otherwise be reached a frame late.
constexpr float Slack = 1e-5f;

/// One entry of a chain: a tween that it drives, or a call.
struct Step {
    // Seconds from the beginning of the chain's loop.
    float start;
    Handle tween;
    Callback<> call;
    bool done = false;
};

/// A tween, or with no `write` a chain.
struct Motion {
    Ref<Entity> target;
    // A double, because a float that has counted for days can no longer take in the small step of
    // a frame.
    double elapsed = 0;
    float delay = 0;
    float duration = 0;  ///< Of one loop.
    int loops = 1;
    // The loop a chain last showed, by which Seek notices that a new one has begun.
    int cycle = 0;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false, unscaled = false, paused = false, started = false, chained = false, completing = false;
    tween::Span span;
    Function<void(const tween::Span&, float)> write;
    Function<float(float)> curve;
    Callback<> onUpdate;
    Function<Vec4()> read;
    Callback<> onStart, onComplete;
    std::vector<Step> steps;
    // Where With places its step: beside the one that Then, or ThenWait, put last.
    float lastStepStart = 0;

    // The delay counts once: 0.5 of delay and 3 loops of 2 seconds make 6.5.
    float Length() const { return loops == Tween::Forever ? Infinity : delay + duration * float(loops); }
};

/// Steps every tween once a frame, in the order they were started.
class Tweener : public System {
public:
    using Slot = SlotPool<Motion>::Slot;

    Tweener() { Join(Stage::Tweens); }

    void Run(Stage) override {
        pool.ForEach([this](Slot& motion) {
            // When the target has gone the tween ends quietly, without its completion call.
            if (!motion.target) return Retire(motion);
            if (motion.chained || motion.paused) return;
            motion.elapsed += motion.unscaled ? Time::UnscaledDelta() : Time::Delta();
            Play(motion);
        });
        pool.Sweep();
    }

    Slot* Find(Handle id) {
        Slot* motion = pool.Find(id);
        return motion && motion->target ? motion : nullptr;
    }

    /// A step of a chain ends with its chain. Completing makes the update call, which may well ask for it again.
    void Complete(Slot& motion) {
        if (motion.loops == Tween::Forever || motion.chained || std::exchange(motion.completing, true)) return;
        // Goes through Play like an ordinary last frame, so a tween that has not begun still gets
        // its start call before the completion call.
        motion.elapsed = motion.Length();
        Play(motion);
    }

    void Retire(Slot& motion) {
        motion.live = false;
        for (const Step& step : motion.steps) {
            // Asks the pool rather than this class's Find, which would pass over steps whose own
            // target is gone.
            if (Slot* inner = pool.Find(step.tween)) Retire(*inner);
        }
    }

    SlotPool<Motion> pool;

private:
    void Play(Slot& motion) {
        bool ended = false;
        const bool sound = Contain(motion.target.Pointer(), [&] { ended = Seek(motion, motion.elapsed); });
        // A tween killed by one of its own callbacks stops here and gets no completion call.
        if (!motion.live || (sound && !ended)) return;
        // Retired before the completion call, so that the callback finds the tween already over.
        Retire(motion);
        if (sound) motion.onComplete();
    }

    /// Shows the motion as it is `time` after it was started. True when that is its end.
    bool Seek(Slot& motion, double time, bool rewinding = false) {
        if (!motion.started && (time + Slack < motion.delay || !Begin(motion))) return false;

        // With delay 0.5, duration 2 and 3 loops, time 5 gives 4.5 / 2 = 2.25: cycle 2, progress
        // 0.25. At the end, cycle and progress are set to the last loop and 1, since 6.5 would
        // otherwise open a fourth loop at 0. No duration means an immediate end, unless the tween
        // loops for ever.
        const bool ended = motion.duration <= 0 ? motion.loops != Tween::Forever : time + Slack >= motion.Length();
        const double cycles = motion.duration > 0 ? std::max(time - motion.delay, 0.0) / motion.duration : 0;
        const int cycle = ended ? motion.loops - 1 : int(cycles);
        const float progress = ended ? 1 : float(cycles - cycle);
        const bool backwards = motion.loop == Loop::Yoyo && cycle % 2 == 1;

        if (motion.write) {
            const float t = backwards ? 1 - progress : progress;
            const float eased = motion.curve ? motion.curve(t) : Eased(motion.ease, t);
            // Incremental loops carry on where the last one stopped: the second runs from 1 to 2,
            // beyond the span's end.
            motion.write(motion.span, motion.loop == Loop::Incremental ? eased + float(cycle) : eased);
        } else {
            // The new cycle is stored even when rewinding; only the turn-over is left out then.
            if (std::exchange(motion.cycle, cycle) != cycle && !rewinding) TurnOver(motion, backwards);
            const float at = Eased(motion.ease, backwards ? 1 - progress : progress) * motion.duration;
            // Rewinding a loop that runs backwards means playing its steps forwards, hence the
            // comparison.
            backwards != rewinding ? SeekStepsBack(motion, at) : SeekSteps(motion, at);
        }
        if (motion.live) motion.onUpdate();
        return ended;
    }

    /// False when the start call killed it.
    static bool Begin(Slot& motion) {
        // Set before any callback runs, so that the start cannot happen twice. The start value is
        // read after the delay, and a relative target is added to it before the start call.
        motion.started = true;
        if (motion.read) motion.span.from = motion.read();
        if (motion.relative) motion.span.to += motion.span.from;
        motion.onStart();
        return motion.live;
    }

    /// Finishes a chain's last loop before the next one begins.
    void TurnOver(Slot& chain, bool backwards) {
        // `backwards` is the direction of the new loop. Restart finishes all steps and then
        // rewinds them; Yoyo does only one of the two, since its next loop sets out from where the
        // last one ended.
        if (backwards || chain.loop != Loop::Yoyo) SeekSteps(chain, chain.duration);
        if (!backwards) SeekStepsBack(chain, 0);
    }

    void SeekSteps(Slot& chain, float time) {
        // Goes by index and asks for the size each time, because a callback may add steps to this
        // chain.
        for (size_t i = 0; i < chain.steps.size() && chain.live; ++i) {
            Step& step = chain.steps[i];
            if (step.done || time + Slack < step.start) continue;
            if (Slot* inner = Find(step.tween)) {
                // The chain's end is the end of every step, however the sum of their lengths was rounded.
                if (!Seek(*inner, time < chain.duration ? time - step.start : inner->Length())) continue;
                // Looked up again, as a callback during Seek may have made the list move. The
                // inner tween is not retired, since a later loop may need it.
                chain.steps[i].done = true;
                if (inner->live) inner->onComplete();
            } else {
                step.done = true;
                // Runs a copy, so that the callback survives if the list moves while it runs.
                Callback<>(step.call)();
            }
        }
    }

    void SeekStepsBack(Slot& chain, float time) {
        // Last step first, so that where several steps changed one value, the earliest start value
        // is written last.
        for (size_t i = chain.steps.size(); i-- > 0 && chain.live;) {
            Step& step = chain.steps[i];
            Slot* inner = Find(step.tween);
            // Steps that ended before this time stay done. The others may play again, and those
            // that had started are shown at their earlier time; before their start that is their
            // first value.
            if (time > step.start + (inner ? inner->Length() : 0)) continue;
            step.done = false;
            if (inner && inner->started) Seek(*inner, time - step.start, true);
        }
    }
};

template <class Change>
Tween Edit(Tween tween, Change change) {
    if (Tweener::Slot* motion = Use<Tweener>().Find(tween.Id())) change(*motion);
    return tween;
}

template <class Visit>
void ForEachOf(const Entity& target, Visit visit) {
    Use<Tweener>().pool.ForEach([&](Tweener::Slot& motion) {
        if (motion.target.Id() == target.Id()) visit(motion);
    });
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
    return Edit(*this, [=](Motion& m) { m.ease = ease; });
}
Tween Tween::Eased(Function<float(float)> curve) const {
    return Edit(*this, [&](Motion& m) { m.curve = std::move(curve); });
}
Tween Tween::Delayed(float seconds) const {
    return Edit(*this, [=](Motion& m) { m.delay = std::max(seconds, 0.0f); });
}
Tween Tween::Relative() const {
    return Edit(*this, [](Motion& m) { m.relative = true; });
}
Tween Tween::Unscaled(bool unscaled) const {
    return Edit(*this, [=](Motion& m) { m.unscaled = unscaled; });
}

Tween Tween::Looped(int times, Loop loop) const {
    return Edit(*this, [=](Motion& m) {
        // Any negative number means for ever, and 0 counts as one loop.
        m.loops = times < 0 ? Forever : std::max(times, 1);
        m.loop = loop;
    });
}

Tween Tween::Set(Moment moment, Callback<> call) const {
    return Edit(*this, [&](Motion& m) {
        switch (moment) {
            case Moment::Start: m.onStart = std::move(call); break;
            case Moment::Update: m.onUpdate = std::move(call); break;
            case Moment::Complete: m.onComplete = std::move(call); break;
            // Placed at the chain's present end without lengthening it: after a first step of 1
            // second, the call comes at 1.
            case Moment::Step: m.steps.push_back({m.duration, {}, std::move(call)}); break;
        }
    });
}

Tween Tween::Then(Tween step) const {
    // After Then with 1 second and With with 2, both starting at 0, the chain lasts 2 and the next
    // Then starts at 2.
    return Edit(*this, [&](Motion& chain) { At(chain.lastStepStart = chain.duration, step); });
}

Tween Tween::With(Tween step) const {
    return Edit(*this, [&](Motion& chain) { At(chain.lastStepStart, step); });
}

Tween Tween::At(float seconds, Tween step) const {
    return Edit(*this, [&](Motion& chain) {
        Edit(step, [&](Motion& inner) {
            if (inner.loops == Forever) throw Fault("a chain cannot hold a tween that loops for ever");
            inner.chained = true;
            chain.steps.push_back({seconds, step.Id()});
            // The step's length is read now, so its delay and loops must be set before it is
            // added. One without end is refused above, before anything has changed.
            chain.duration = std::max(chain.duration, seconds + inner.Length());
        });
    });
}

Tween Tween::ThenWait(float seconds) const {
    // Adds no step, only time. A With that follows starts together with the wait.
    return Edit(*this,
                [=](Motion& chain) { chain.lastStepStart = std::exchange(chain.duration, chain.duration + seconds); });
}

bool Tween::IsActive() const {
    return Use<Tweener>().Find(_id);
}
bool Tween::IsPlaying() const {
    return IsActive() && !Use<Tweener>().Find(_id)->paused;
}
void Tween::Kill() const {
    Edit(*this, [](Tweener::Slot& m) { Use<Tweener>().Retire(m); });
}
void Tween::Complete() const {
    Edit(*this, [](Tweener::Slot& m) { Use<Tweener>().Complete(m); });
}
void Tween::SetPaused(bool paused) const {
    // Run alone looks at this flag, so it holds a tween or a whole chain, but not a single step
    // within one.
    Edit(*this, [=](Motion& m) { m.paused = paused; });
}

Tween tween::Start(Entity& target, Vec4 to, float seconds, Function<Vec4()> read,
                   Function<void(const Span&, float)> write) {
    Tweener::Slot& motion = Use<Tweener>().pool.Add();
    // A slot keeps its room from one tween to the next, so one made with room for a short chain never allocates for
    // the pops and pulses that come and go all through a run.
    constexpr size_t ShortChain = 4;
    if (motion.steps.capacity() == 0) motion.steps.reserve(ShortChain);
    motion.target = target;
    motion.duration = seconds > 0 ? seconds : 0;
    motion.span.to = to;
    motion.read = std::move(read);
    motion.write = std::move(write);
    return motion.id;
}

Tween tween::Chain(Entity& owner) {
    // Linear, so that steps run at their own pace instead of following the default curve.
    return Start(owner, {}, 0, {}, {}).Eased(Ease::Linear);
}
Tween tween::Wait(Entity& owner, float seconds) {
    return Chain(owner).ThenWait(seconds);
}

void tween::Kill(const Entity& target) {
    ForEachOf(target, [](Tweener::Slot& motion) { Use<Tweener>().Retire(motion); });
}

void tween::Complete(const Entity& target) {
    // Endless tweens and steps of a chain are left as they are by Tweener::Complete.
    ForEachOf(target, [](Tweener::Slot& motion) { Use<Tweener>().Complete(motion); });
}

bool tween::IsTweening(const Entity& target) {
    bool found = false;
    ForEachOf(target, [&](Motion&) { found = true; });
    return found;
}

}  // namespace engine
