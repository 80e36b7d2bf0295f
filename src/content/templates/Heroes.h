#pragma once

#include "engine/render/surfaces/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/runner/SuperHeroType.h"

class Hand;

// Everything here takes any hero of the roster. At scale 1 a hand is a left one, palm down, about 0.3 wide and 0.9
// long, and points along z; its origin is just above the back of the hand.

namespace templates {

/// The pooled hand that runs in the row, and that stands as the prize after `SetFinishWeapon`.
Hand& HeroHand(SuperHeroType hero);
/// The same under another name, with more on it, for a scene whose row carries more than the roster's hands.
Hand& HeroHand(SuperHeroType hero, std::string_view variant, const engine::Recipe& dress);
/// The hands that belong to no roster entry.
engine::List<engine::Ref<Hand>> SpareHands();
/// Adds a hand for the menus, centred on its origin. It shows the weapon it throws and dissolves between upgrades.
Hand& AddDisplayHand(engine::SceneObject& parent, SuperHeroType hero);

/// Each hand has two weapon parts: 0 is its armour, 1 its weapon, which for some heroes is also the ammunition.
/// This is the id of the merge cell that drives one.
std::string HeroGridId(SuperHeroType hero, int part);
/// How many models each part has, the one before any upgrade included.
inline constexpr int HeroPartModels = 4;

/// The pooled effect of a hero's hit, on a human or a bridge. Its origin is on the ground.
engine::SceneObject& HeroHitEffect(SuperHeroType hero);

/// The hand with its weapon, for gates, sockets and popups.
engine::Sprite HeroIcon(SuperHeroType hero);
/// The hand with one part at one of its steps, for the preview strips.
engine::Sprite HeroUpgradeIcon(SuperHeroType hero, int part, int step);
/// The colour by which a hero's shots and effects are known.
engine::Color HeroColor(SuperHeroType hero);

}  // namespace templates
