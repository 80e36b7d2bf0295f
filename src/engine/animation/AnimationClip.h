#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A motion of named objects, written in code. Every value is measured from the object's rest pose, and every moment
/// is a phase: 0 at the clip's start, 1 at its end.
///
///     AnimationClip::Loop(0.6f).Swing("LegL", {40, 0, 0}).Swing("LegR", {-40, 0, 0})
///                              .Move("Hips", [](float phase) { return Vec3(0, 0.04f * Sine(2 * phase), 0); });
///     AnimationClip::Once(0.3f).Turn("Wrist", {{0, {}}, {0.2f, {-25, 0, 0}}, {1, {}}}).Call(0.2f, &Gun::Fire);
///
/// A name means the first object of that name below the animator; "" is the animator's own object. Names that a model
/// lacks are passed over. Motions of one object add up.
class AnimationClip {
public:
    enum class Channel : uint8_t { Position, Rotation, Scale };

    struct Key {
        float phase;
        Vec3 value;
    };

    /// A value over the phase: a function, a constant, or keys in rising order, which are joined smoothly and never
    /// overshot. In a loop the last key leads back to the first.
    class Curve {
    public:
        Curve(std::initializer_list<Key> keys) : _keys(keys) {}
        Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
        Curve(Vec3 constant) : _keys{{0, constant}} {}
        Curve(float x, float y, float z) : Curve(Vec3(x, y, z)) {}
        template <std::invocable<float> Function>
        Curve(Function function) : _function(std::move(function)) {}

        Vec3 At(float phase, bool loops) const;

    private:
        std::vector<Key> _keys;
        std::function<Vec3(float)> _function;
    };

    /// One channel of one object, sampled evenly from phase 0 to phase 1. Rotations are Euler angles.
    struct Track {
        std::string target;
        Channel channel;
        std::vector<Vec3> samples;
    };

    struct Cue {
        float phase;
        std::function<void(SceneObject&)> call;
    };

    /// The rest pose.
    AnimationClip() = default;
    static AnimationClip Loop(float seconds) { return {seconds, true}; }
    /// Holds its last pose.
    static AnimationClip Once(float seconds) { return {seconds, false}; }

    /// An offset along the parent's axes.
    AnimationClip& Move(std::string_view target, const Curve& offset);
    /// Degrees about the object's own axes.
    AnimationClip& Turn(std::string_view target, const Curve& degrees);
    /// A factor for each axis.
    AnimationClip& Scale(std::string_view target, const Curve& factors);
    /// Turns to `degrees`, to its opposite and back, `cycles` times, `lag` of a cycle late.
    AnimationClip& Swing(std::string_view target, Vec3 degrees, float lag = 0, float cycles = 1);
    /// The same for an offset.
    AnimationClip& Bob(std::string_view target, Vec3 offset, float lag = 0, float cycles = 1);

    /// Calls out, with the animator's object, each time the clip passes `phase`.
    AnimationClip& Call(float phase, std::function<void(SceneObject&)> call);
    /// Calls a method of the nearest such component on or above the animator's object, if there is one.
    template <class T>
    AnimationClip& Call(float phase, void (T::*method)()) {
        return Call(phase, [method](SceneObject& object) {
            if (const auto receiver = object.GetInParent<T>()) ((*receiver).*method)();
        });
    }

    float Length() const { return _seconds; }
    bool Loops() const { return _loops; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    /// In the order of their phases.
    const std::vector<Cue>& Cues() const { return _cues; }

private:
    AnimationClip(float seconds, bool loops) : _seconds(std::max(seconds, 0.001f)), _loops(loops) {}

    AnimationClip& Add(std::string_view target, Channel channel, const Curve& curve);

    float _seconds = 1;
    bool _loops = true;
    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
};

/// A sine that goes round once as the phase goes from 0 to 1.
inline float Sine(float phase) {
    return std::sin(2 * Pi * phase);
}

}  // namespace engine
