/*
 * Builds the tweens that move, turn and scale a SceneObject. The public functions pick a Channel
 * (a getter and setter pair) and a curve such as Straight, Arcs or Wobble; Drive joins the two
 * into the read and write callbacks that Start takes. The start value is read when the tween
 * begins, not when it is made. Path goes to Start directly and walks a Spline, borrowed through
 * SplineHold from a shared store so that its lists can be used again.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>
#include <initializer_list>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine::tween {
namespace {

/// One of an object's placement values.
template <class T>
struct Channel {
    T (SceneObject::*get)() const;
    SceneObject& (SceneObject::*set)(T);
};

// These channels need static lifetime, because the callbacks made in Drive keep references to them
// long after it has returned.
constexpr Channel<Vec3> WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel<Vec3> LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel<Vec3> LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Channel<Vec3> WorldAngles{&SceneObject::Angles, &SceneObject::SetAngles};
constexpr Channel<Vec3> LocalAngles{&SceneObject::LocalAngles, &SceneObject::SetLocalAngles};
constexpr Channel<Quat> WorldRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Channel<Quat> LocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

using tween::Pack;
// Stored as x, y, z, w, while the quaternion's constructor takes w first; ToQuat has to undo
// exactly this order.
Vec4 Pack(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Quat ToQuat(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

/// Starts from the channel's value and sets it to `valueAt(span, t)`.
template <class T, class ValueAt>
Tween Drive(SceneObject& object, const Channel<T>& channel, Vec4 to, float seconds, ValueAt valueAt) {
    // Both callbacks refer to `object` and `channel` themselves, so a temporary channel would
    // dangle. `valueAt` is copied, and must hold by value whatever is local to its maker.
    return Start(
        object, to, seconds, [&] { return Pack((object.*channel.get)()); },
        [&object, &channel, valueAt](const Span& span, float t) { (object.*channel.set)(valueAt(span, t)); });
}

Tween Straight(SceneObject& object, const Channel<Vec3>& channel, Vec3 to, float seconds) {
    return Drive(object, channel, Pack(to), seconds, [](const Span& span, float t) { return Vec3(span.At(t)); });
}

/// Leaves the other two axes to whoever else moves them.
Tween OneAxis(SceneObject& object, const Channel<Vec3>& channel, int index, float to, float seconds) {
    // The target fills all four components, so whichever index is asked for finds it. The value is
    // read afresh on every step, which lets MoveX and MoveY run on one object at once; writing
    // back a remembered vector would undo the other's work.
    return Drive(object, channel, Vec4(to), seconds, [&object, &channel, index](const Span& span, float t) {
        Vec3 value = (object.*channel.get)();
        value[index] = span.At(t)[index];
        return value;
    });
}

Tween Arcs(SceneObject& object, const Channel<Vec3>& channel, Vec3 to, float height, int jumps, float seconds) {
    const auto valueAt = [=](const Span& span, float t) {
        // Each hop is a parabola added to the straight line: 0 at both ends and `height` in the
        // middle. With 2 jumps and height 3, t = 0.25 gives hop = 0.5 and a lift of 4 * 3 * 0.5 *
        // 0.5 = 3. Fewer than one jump counts as one.
        const float hop = Repeat(t * float(std::max(jumps, 1)), 1);
        return Vec3(span.At(t)) + axis::Up * (4 * height * hop * (1 - hop));
    };
    // The default ease would make the hops uneven in time, so it is replaced; a later Eased call
    // on the tween still overrides this.
    return Drive(object, channel, Pack(to), seconds, valueAt).Eased(Ease::Linear);
}

Tween Spin(SceneObject& object, const Channel<Vec3>& angles, const Channel<Quat>& rotation, Vec3 degrees, float seconds,
           Turn turn) {
    // Angles are interpolated as plain numbers here, so a turn of 720 degrees really goes round
    // twice.
    if (turn == Turn::Past360) return Straight(object, angles, degrees, seconds);
    if (turn == Turn::Shortest) {
        return Drive(object, angles, Pack(degrees), seconds, [](const Span& span, float t) {
            return Vec3(span.from) + t * Vec3(DeltaAngle(span.from.x, span.to.x), DeltaAngle(span.from.y, span.to.y),
                                              DeltaAngle(span.from.z, span.to.z));
        });
    }
    // The added turn grows from none to `degrees` on top of the starting rotation. Multiplied on
    // the right it turns about the object's own axes, on the left about the outer ones. The span's
    // end is unused, so the empty target does no harm.
    return Drive(object, rotation, {}, seconds, [=](const Span& span, float t) {
        return turn == Turn::AddLocal ? ToQuat(span.from) * Euler(degrees * t) : Euler(degrees * t) * ToQuat(span.from);
    });
}

// Quaternions are blended with slerp, which takes the shorter way round and keeps an even turning
// speed.
Tween Swing(SceneObject& object, const Channel<Quat>& channel, Quat to, float seconds) {
    return Drive(object, channel, Pack(to), seconds,
                 [](const Span& span, float t) { return glm::slerp(ToQuat(span.from), ToQuat(span.to), t); });
}

/// `pace` is the number of swings on each axis.
Tween Wobble(SceneObject& object, const Channel<Vec3>& channel, Vec3 strength, Vec3 pace, float seconds) {
    // The sine is 0 at the start and the factor (1 - t) is 0 at the end, so the value returns to
    // where it began whatever the pace. With strength 0.2 and pace 5, t = 0.1 gives sin(pi / 2) =
    // 1 and an offset of 0.2 * 0.9 = 0.18.
    const auto valueAt = [=](const Span& span, float t) {
        return Vec3(span.from) + strength * glm::sin(pace * (Pi * t)) * (1 - t);
    };
    return Drive(object, channel, {}, seconds, valueAt).Eased(Ease::Linear);
}

/// Paces that never line up look random, and leave the game's generator alone.
Vec3 ShakePace(int swings) {
    // Ten swings give paces of 10, -13.7 and 8.3; the negative one sends its axis the other way
    // first.
    return Vec3(1, -1.37f, 0.83f) * float(swings);
}

/// A smooth curve through points, walked at an even pace. Its lists are kept for the next path once its tween is done.
class Spline {
public:
    /// Where it goes after where it starts, which is known only once its tween starts.
    void Keep(std::initializer_list<Vec3> points) {
        // Must be followed by StartAt before At is called. Assigning keeps the room of the lists
        // from an earlier path.
        Reserve(points.size());
        _points.assign(points.begin(), points.end());
    }

    /// Room for a path through that many points after its start.
    void Reserve(size_t points) {
        _points.reserve(points + 1);
        // Four points after the start make four legs of ten samples, and the leading zero makes 41
        // distances.
        _distances.reserve(points * Resolution + 1);
    }

    void StartAt(Vec3 from) {
        // A path whose first point is already the starting place is not given a leg of no length.
        if (_points.empty() || _points.front() != from) _points.insert(_points.begin(), from);
        _distances.assign(1, 0.0f);
        for (int i = 1; i <= (_points.Count() - 1) * Resolution; ++i) {
            // Entry i is the length walked from the start to sample i, measured along straight
            // pieces between samples.
            _distances.push_back(_distances.back() + Distance(Sample(float(i - 1)), Sample(float(i))));
        }
    }

    Vec3 At(float fraction) const {
        // Lands exactly on the last point, and also covers a path with no length, where the search
        // below would have nothing to divide by.
        if (fraction >= 1 || _distances.back() == 0) return _points.back();
        const float distance = Clamp01(fraction) * _distances.back();
        // Finds the first sample beyond the distance; the leading 0 keeps `next` at 1 or more.
        // With distances 0, 2, 6 and fraction 0.5, distance 3 gives next = 2 and a quarter of the
        // way from sample 1 to sample 2, so step 1.25.
        const int next =
            std::min(int(std::ranges::upper_bound(_distances, distance) - _distances.begin()), _distances.Count() - 1);
        return Sample(float(next - 1) + InverseLerp(_distances[next - 1], _distances[next], distance));
    }

    // Counted by SplineHold with a plain int, so holds must stay on one thread.
    int owners = 0;

private:
    static constexpr int Resolution = 10;

    Vec3 Sample(float step) const {
        // Step 23 is leg 2 at 0.3, between points 2 and 3, shaped by points 1 and 4. At the ends
        // the missing neighbour is replaced by the end point itself.
        const int leg = int(step) / Resolution;
        const auto point = [&](int offset) { return _points[std::clamp(leg + offset, 0, _points.Count() - 1)]; };
        return glm::catmullRom(point(-1), point(0), point(1), point(2), step / Resolution - float(leg));
    }

    List<Vec3> _points;
    List<float> _distances;
};

/// A spline taken from those kept, which goes back once the last holder lets go, so that a path that starts takes
/// nothing new once as many have run at once; and small enough for a tween's callback to hold without allocating.
class SplineHold {
public:
    SplineHold() : _spline(Take()) {}
    // There is no move constructor, so moving a callback copies the hold too, and the count stays
    // right as each copy dies.
    SplineHold(const SplineHold& other) : _spline(other._spline) { ++_spline->owners; }
    SplineHold& operator=(const SplineHold&) = delete;
    ~SplineHold() {
        // Does not allocate, because Prepare and Take keep room in `spare` for every spline in
        // `all`.
        if (--_spline->owners == 0) Kept().spare.push_back(_spline);
    }

    Spline& operator*() const { return *_spline; }
    Spline* operator->() const { return _spline; }

    /// Makes that many ready, each with room for that many points.
    static void Prepare(int count, int points) {
        Splines& kept = Kept();
        kept.all.reserve(kept.all.size() + size_t(std::max(count - int(kept.spare.size()), 0)));
        while (int(kept.spare.size()) < count)
            kept.spare.push_back(kept.all.emplace_back(std::make_unique<Spline>()).get());
        kept.spare.reserve(kept.all.capacity());
        // Splines that were spare already get the room as well; those in use at this moment do
        // not.
        for (Spline* spline : kept.spare) spline->Reserve(size_t(std::max(points, 0)));
    }

private:
    struct Splines {
        // Owns the splines through pointers, so those in `spare` and in holds stay valid when this
        // list grows.
        std::vector<std::unique_ptr<Spline>> all;
        std::vector<Spline*> spare;
    };

    static Splines& Kept() {
        static Splines splines;
        return splines;
    }

    static Spline* Take() {
        Splines& kept = Kept();
        if (kept.spare.empty()) {
            kept.spare.push_back(kept.all.emplace_back(std::make_unique<Spline>()).get());
            kept.spare.reserve(kept.all.capacity());
        }
        Spline* spline = kept.spare.back();
        kept.spare.pop_back();
        // Counts the hold being constructed, which is why that constructor does not raise the
        // number itself.
        spline->owners = 1;
        return spline;
    }

    Spline* _spline;
};

}  // namespace

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, WorldPosition, to, seconds);
}
Tween MoveX(SceneObject& object, float to, float seconds) {
    return OneAxis(object, WorldPosition, 0, to, seconds);
}
Tween MoveY(SceneObject& object, float to, float seconds) {
    return OneAxis(object, WorldPosition, 1, to, seconds);
}
Tween MoveZ(SceneObject& object, float to, float seconds) {
    return OneAxis(object, WorldPosition, 2, to, seconds);
}
Tween MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, LocalPosition, to, seconds);
}
Tween MoveLocalX(SceneObject& object, float to, float seconds) {
    return OneAxis(object, LocalPosition, 0, to, seconds);
}
Tween MoveLocalY(SceneObject& object, float to, float seconds) {
    return OneAxis(object, LocalPosition, 1, to, seconds);
}
Tween MoveLocalZ(SceneObject& object, float to, float seconds) {
    return OneAxis(object, LocalPosition, 2, to, seconds);
}
Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    return Arcs(object, WorldPosition, to, height, jumps, seconds);
}
Tween JumpLocal(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    return Arcs(object, LocalPosition, to, height, jumps, seconds);
}

void PreparePaths(int count, int points) {
    SplineHold::Prepare(count, points);
}

Tween Path(SceneObject& object, std::initializer_list<Vec3> points, float seconds, float lookAhead) {
    SplineHold spline;
    spline->Keep(points);
    // The curve can be finished only on the first step, when the start is known; `started` keeps
    // later steps and loops from building it again. The position is set before LookAt so that the
    // object faces ahead from its new place. Past the end, the point ahead is the last point.
    auto follow = [&object, spline, lookAhead, started = false](const Span& span, float t) mutable {
        if (!std::exchange(started, true)) spline->StartAt(span.from);
        object.SetPosition(spline->At(t));
        if (lookAhead > 0) object.LookAt(spline->At(t + lookAhead));
    };
    return Start(
        object, {}, seconds, [&object] { return Pack(object.Position()); }, std::move(follow));
}

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, Turn turn) {
    return Spin(object, WorldAngles, WorldRotation, degrees, seconds, turn);
}
Tween RotateLocal(SceneObject& object, Vec3 degrees, float seconds, Turn turn) {
    return Spin(object, LocalAngles, LocalRotation, degrees, seconds, turn);
}
Tween RotateTo(SceneObject& object, Quat to, float seconds) {
    return Swing(object, WorldRotation, to, seconds);
}
Tween RotateLocalTo(SceneObject& object, Quat to, float seconds) {
    return Swing(object, LocalRotation, to, seconds);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, LocalScale, to, seconds);
}
Tween ScaleX(SceneObject& object, float to, float seconds) {
    return OneAxis(object, LocalScale, 0, to, seconds);
}
Tween ScaleY(SceneObject& object, float to, float seconds) {
    return OneAxis(object, LocalScale, 1, to, seconds);
}
Tween ScaleZ(SceneObject& object, float to, float seconds) {
    return OneAxis(object, LocalScale, 2, to, seconds);
}

// One pace for all three axes makes them swing together, so the scale moves back and forth along
// `by`.
Tween PunchScale(SceneObject& object, Vec3 by, float seconds, int swings) {
    return Wobble(object, LocalScale, by, Vec3(float(swings)), seconds);
}
// Writes the whole local position from its own starting value, so if a local move runs on the same
// object, whichever writes last in a frame wins.
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int swings) {
    return Wobble(object, LocalPosition, strength, ShakePace(swings), seconds);
}
Tween ShakeRotation(SceneObject& object, Vec3 degrees, float seconds, int swings) {
    return Wobble(object, LocalAngles, degrees, ShakePace(swings), seconds);
}

}  // namespace engine::tween
