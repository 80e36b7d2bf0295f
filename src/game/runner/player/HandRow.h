#pragma once

#include "engine/Core.h"
#include "game/runner/GateEnumType.h"
#include "game/runner/SuperHeroType.h"

class Hand;

/// What every row of hands does to its hands alike, whichever player carries them.
namespace HandRow {

/// Moves it up or down within its parent, keeping its place across and along.
void SetLocalHeight(engine::SceneObject& object, float y);
/// Turns it to face that point within a tenth of a second.
void TurnTowards(engine::SceneObject& object, engine::Vec3 point);
/// Sends every hand back to its pool, and empties the list.
void SendToPool(engine::List<engine::Ref<Hand>>& hands);
/// Stands each hand at `handX` of its place in its container, square to it, every other one mirrored.
void LayOut(const engine::List<engine::Ref<Hand>>& hands, float (*handX)(int index));
/// Takes the upgrades and the colours of every hand back to its own.
void ResetColors(const engine::List<engine::Ref<Hand>>& hands);
/// Shows the gadgets of that level of a marketing view on the hands that carry an upgrader.
void SetCPIView(const engine::List<engine::Ref<Hand>>& hands, int level);
/// A marketing row's hands come up into line, upright and animated, with the hero's own touches.
void Join(const engine::List<engine::Ref<Hand>>& hands, SuperHeroType hero);
/// A marketing row's hands sink out of the shot, pointing down.
void Dispose(const engine::List<engine::Ref<Hand>>& hands);

/// What a gate of that kind and count does to a row, whichever player carries it: a stat counter, one hand more, or
/// another hero for every hand.
template <class Row>
void PassGate(Row& row, GateEnumType kind, int count) {
    switch (kind) {
        case GateEnumType::Damage: return row.SetDamageCount(count);
        case GateEnumType::FireRate: return row.SetFireRateCount(count);
        case GateEnumType::Range: return row.SetRangeCount(count);
        case GateEnumType::AddWeapon: return row.SetWeapons(row.WeaponCount() + 1, row.HeroType);
        default:
            if (const auto hero = HeroOf(kind)) row.SetWeapons(row.WeaponCount(), *hero);
    }
}

}  // namespace HandRow
