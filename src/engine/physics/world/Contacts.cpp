#include "engine/physics/world/Contacts.h"

namespace engine::physics {
namespace {

/// Where along their motions two colliders came into touch, if they were apart before.
std::optional<Impact> FirstTouch(const Presence& a, const Presence& b) {
    if (a.volume.kind == Volume::Kind::Surface && b.volume.kind != Volume::Kind::Surface) return FirstTouch(b, a);
    return Sweep(a.volume.MovedBy(-a.motion), a.motion - b.motion, b.volume.MovedBy(-b.motion));
}

void Deliver(const Collision& collision, bool isTrigger, bool entered) {
    const auto deliver = [&](SceneObject& object) {
        if (!object.IsActive()) return;
        if (isTrigger)
            Component::SendTrigger(object, collision.other, entered);
        else
            Component::SendCollision(object, collision, entered);
    };
    SceneObject& object = collision.own.Object();
    const Ref<RigidBody> body = collision.own.Body();
    deliver(object);
    if (body && &body->Object() != &object) deliver(body->Object());
}

void WakeBodyOf(const Ref<Collider>& collider) {
    if (const Ref<RigidBody> body = collider ? collider->Body() : nullptr) body->WakeUp();
}

}  // namespace

void Contacts::TestTrigger(const Presence& a, const Presence& b) {
    if (std::ranges::binary_search(_touching, KeyOf(a, b, true), {}, &Touch::key)) {
        if (Overlap(a.volume, b.volume)) Add(a, b, true, {});
    } else if (const std::optional<Impact> impact = FirstTouch(a, b)) {
        Add(a, b, true, *impact);
    } else if (Overlap(a.volume, b.volume) ||
               (a.motion != b.motion && Overlap(a.volume.MovedBy(-a.motion), b.volume.MovedBy(-b.motion)))) {
        // The second case is a bullet that was born inside its target and is already through.
        Add(a, b, true, {});
    }
}

void Contacts::AddCollision(const Presence& a, const Presence& b, const Impact& impact) {
    Add(a, b, false, impact);
}

void Contacts::Report() {
    // A touch is large, and a busy step finds thousands, most of them again and again: their places are sorted
    // instead, and each pair's first is moved once.
    _order.clear();
    for (uint32_t i = 0; i < _found.size(); ++i) _order.push_back({_found[i].key, _found[i].impact.fraction, i});
    std::ranges::sort(_order, {}, [](const Place& place) { return std::tie(place.key, place.fraction, place.index); });
    _sorted.clear();
    for (const Place& place : _order)
        if (_sorted.empty() || _sorted.back().key != place.key) _sorted.push_back(std::move(_found[place.index]));
    _found.swap(_sorted);
    _sorted.clear();

    _left.clear();
    _entered.clear();
    std::ranges::set_difference(_touching, _found, std::back_inserter(_left), {}, &Touch::key, &Touch::key);
    std::ranges::set_difference(_found, _touching, std::back_inserter(_entered), {}, &Touch::key, &Touch::key);
    std::ranges::sort(_entered, {}, [](const Touch& touch) { return std::tie(touch.impact.fraction, touch.key); });
    _touching.swap(_found);
    _found.clear();

    for (const Touch& touch : _left) {
        // Whatever lay on the other must not be left asleep in the air.
        if (!touch.key.isTrigger) {
            WakeBodyOf(touch.older);
            WakeBodyOf(touch.newer);
        }
        Send({touch.key, touch.older, touch.newer}, false);
    }
    for (const Touch& touch : _entered) Send(touch, true);
}

bool Contacts::Touch::BothStillOn() const {
    return older && newer && older->Serial() == key.older && newer->Serial() == key.newer;
}

Contacts::Key Contacts::KeyOf(const Presence& a, const Presence& b, bool isTrigger) {
    const uint64_t first = a.collider->Serial(), second = b.collider->Serial();
    return {std::min(first, second), std::max(first, second), isTrigger};
}

void Contacts::Send(const Touch& touch, bool entered) {
    // Asked once for the pair: a target that switches a bullet off must not keep the bullet from hearing of it.
    if (!touch.BothStillOn()) return;
    Collider& older = *touch.older;
    Collider& newer = *touch.newer;
    const Impact& at = touch.impact;
    Deliver({older, newer, at.point, at.normal, touch.relativeVelocity}, touch.key.isTrigger, entered);
    Deliver({newer, older, at.point, -at.normal, -touch.relativeVelocity}, touch.key.isTrigger, entered);
}

void Contacts::Add(const Presence& a, const Presence& b, bool isTrigger, const Impact& impact) {
    if (a.collider->Serial() > b.collider->Serial())
        return Add(b, a, isTrigger, {impact.fraction, impact.point, -impact.normal});
    _found.push_back({KeyOf(a, b, isTrigger), a.collider, b.collider, impact, b.velocity - a.velocity});
}

}  // namespace engine::physics
