#pragma once

#include <initializer_list>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class Loop { Restart, Yoyo, Incremental };

/// A running tween or chain. It ends silently when its target is destroyed, and the handle is harmless afterwards.
///
///     _flight = tween::MoveZ(Object(), end, seconds).Eased(Ease::Linear).OnComplete(this, &Bullet::Close);
class Tween {
public:
    static constexpr int Forever = -1;

    Tween(Handle id = {}) : _id(id) {}

    /// Out-quad unless said.
    Tween Eased(Ease ease) const;
    /// By a curve of one's own, from 0..1 to about 0..1.
    Tween Eased(Function<float(float)> curve) const;
    /// The start value is read when the delay ends.
    Tween Delayed(float seconds) const;
    Tween Looped(int times, Loop loop = Loop::Restart) const;
    /// The end value is an offset from the start value.
    Tween Relative() const;
    Tween Unscaled(bool unscaled = true) const;

    /// Each takes the arguments of a `Callback`, and replaces the one given before.
    template <class... Call>
    Tween OnStart(Call&&... call) const {
        return Set(Moment::Start, Callback<>(std::forward<Call>(call)...));
    }
    template <class... Call>
    Tween OnUpdate(Call&&... call) const {
        return Set(Moment::Update, Callback<>(std::forward<Call>(call)...));
    }
    template <class... Call>
    Tween OnComplete(Call&&... call) const {
        return Set(Moment::Complete, Callback<>(std::forward<Call>(call)...));
    }

    // On a `tween::Chain`, which takes over the tweens it is given.

    /// After everything so far.
    Tween Then(Tween step) const;
    /// Together with the last `Then`.
    Tween With(Tween step) const;
    Tween At(float seconds, Tween step) const;
    Tween ThenWait(float seconds) const;
    template <class... Call>
    Tween ThenCall(Call&&... call) const {
        return Set(Moment::Step, Callback<>(std::forward<Call>(call)...));
    }

    bool IsActive() const;
    bool IsPlaying() const;
    /// Leaves the value where it is and skips the completion call.
    void Kill() const;
    /// Jumps to the end and makes the completion call. Nothing for one that loops for ever.
    void Complete() const;
    void SetPaused(bool paused) const;

    Handle Id() const { return _id; }

    /// A sequence may wait for it to end.
    auto operator co_await() const { return Until(HasEnded{_id}); }

private:
    enum class Moment { Start, Update, Complete, Step };
    struct HasEnded {
        Handle id;
        bool operator()() const { return !Tween(id).IsActive(); }
    };

    Tween Set(Moment moment, Callback<> call) const;

    RunningHandle _id;
};

namespace tween {

/// How a rotation gets to its angles.
enum class Turn {
    Shortest,
    Past360,   ///< Through the plain difference of the angles, however large.
    AddLocal,  ///< By the angles, about the object's own axes.
    AddWorld,
};

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween MoveZ(SceneObject& object, float to, float seconds);
Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
Tween MoveLocalX(SceneObject& object, float to, float seconds);
Tween MoveLocalY(SceneObject& object, float to, float seconds);
Tween MoveLocalZ(SceneObject& object, float to, float seconds);
/// In arcs of that height; at an even pace unless eased.
Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
Tween JumpLocal(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
/// Along a smooth curve from where it is through the points. With a `lookAhead` above 0 it faces the point that lies
/// that fraction of the path further on.
Tween Path(SceneObject& object, std::initializer_list<Vec3> points, float seconds, float lookAhead = 0);
/// Room for that many paths through that many points each to run at once without allocating. For while a level is
/// built.
void PreparePaths(int count, int points);

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(SceneObject& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateTo(SceneObject& object, Quat to, float seconds);
Tween RotateLocalTo(SceneObject& object, Quat to, float seconds);

Tween Scale(SceneObject& object, Vec3 to, float seconds);
inline Tween Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}
Tween ScaleX(SceneObject& object, float to, float seconds);
Tween ScaleY(SceneObject& object, float to, float seconds);
Tween ScaleZ(SceneObject& object, float to, float seconds);

/// A wobble that dies away and leaves the local value as it was.
Tween PunchScale(SceneObject& object, Vec3 by, float seconds, int swings = 3);
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int swings = 10);
Tween ShakeRotation(SceneObject& object, Vec3 degrees, float seconds, int swings = 10);

/// An empty chain, to be filled with `Then`, `With`, `ThenWait` and `ThenCall`.
Tween Chain(Entity& owner);
/// Moves nothing; for its completion call.
Tween Wait(Entity& owner, float seconds);

/// Every tween and chain of that target. An object and each of its components are different targets.
void Kill(const Entity& target);
void Complete(const Entity& target);
bool IsTweening(const Entity& target);

/// The two ends of a tween, whatever kind of value it moves.
struct Span {
    Vec4 from, to;

    Vec4 At(float t) const { return t == 1 ? to : LerpUnclamped(from, to, t); }
};

/// What all the others are made of: `read` gives the start value, and `write` is called with the eased progress.
Tween Start(Entity& target, Vec4 to, float seconds, Function<Vec4()> read, Function<void(const Span&, float)> write);

inline Vec4 Pack(float value) {
    return {value, 0, 0, 0};
}
inline Vec4 Pack(int value) {
    return Pack(float(value));
}
inline Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
inline Vec4 Pack(Vec3 value) {
    return {value, 0};
}
inline Vec4 Pack(Color value) {
    return value.ToVec4();
}

template <class T>
T Unpack(Vec4 packed) {
    if constexpr (std::is_same_v<T, float>) {
        return packed.x;
    } else if constexpr (std::is_same_v<T, int>) {
        return RoundToInt(packed.x);
    } else if constexpr (std::is_same_v<T, Color>) {
        return {packed.x, packed.y, packed.z, packed.w};
    } else {
        return T(packed);
    }
}

/// Any float, int, vector or colour, through a getter and a setter. They are not called once `target` is gone.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween Property(Entity& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
    return Start(
        target, Pack(to), seconds, [get] { return Pack(get()); },
        [set](const Span& span, float t) { set(Unpack<T>(span.At(t))); });
}

/// Hands `set` each value between two ends.
template <class T, class Setter>
Tween Value(Entity& owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    return Property(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

/// A field of `target` itself.
template <class T>
Tween Field(Entity& target, T& field, std::type_identity_t<T> to, float seconds) {
    return Property(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// The `color` of an image, text or sprite.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return Field(target, target.color, to, seconds);
}

/// The `alpha` of a group, or that of the `color` of anything else.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    if constexpr (requires { target.alpha; }) {
        return Field(target, target.alpha, to, seconds);
    } else {
        return Field(target, target.color.a, to, seconds);
    }
}

template <class T>
Tween Fill(T& image, float to, float seconds) {
    return Field(image, image.fill, to, seconds);
}

/// A named value of a renderer's or image's material. `name` must be a literal.
template <class T>
Tween MaterialFloat(T& target, const char* name, float to, float seconds) {
    return Property(
        target, [&target, name] { return target.GetFloat(name); },
        [&target, name](float value) { target.SetFloat(name, value); }, to, seconds);
}
template <class T>
Tween MaterialColor(T& target, const char* name, Color to, float seconds) {
    return Property(
        target, [&target, name] { return target.GetColor(name); },
        [&target, name](Color value) { target.SetColor(name, value); }, to, seconds);
}

}  // namespace tween
}  // namespace engine
