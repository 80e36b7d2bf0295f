#pragma once

#include "engine/physics/world/Presence.h"

namespace engine::physics {

/// Remembers which colliders are in touch, and tells their objects when that changes.
class Contacts {
public:
    /// Notes that a trigger and another collider touch in this step, if they do.
    void TestTrigger(const Presence& a, const Presence& b);
    /// Notes that two solids touch in this step. The impact's normal points towards `a`; of several notes for one
    /// pair, that with the lowest fraction holds.
    void AddCollision(const Presence& a, const Presence& b, const Impact& impact);

    /// Ends the step: sends the exits, then the entries in the order in which they came about.
    void Report();

private:
    /// The serials of the two colliders, the older first.
    struct Key {
        uint64_t older, newer;
        bool isTrigger;

        auto operator<=>(const Key&) const = default;
    };

    struct Touch {
        Key key;
        Ref<Collider> older, newer;
        Impact impact;  ///< As the older one feels it, like the velocity.
        Vec3 relativeVelocity;

        bool BothStillOn() const;
    };

    /// A touch found in this step, by where it lies in `_found`.
    struct Place {
        Key key;
        float fraction;
        uint32_t index;
    };

    static Key KeyOf(const Presence& a, const Presence& b, bool isTrigger);
    static void Send(const Touch& touch, bool entered);
    void Add(const Presence& a, const Presence& b, bool isTrigger, const Impact& impact);

    std::vector<Touch> _touching;  ///< After the last step, sorted by key.
    std::vector<Touch> _found;     ///< In this step.
    std::vector<Touch> _entered, _left;
    std::vector<Place> _order;
    std::vector<Touch> _sorted;  ///< Room for `_found`'s next sorting.
};

}  // namespace engine::physics
