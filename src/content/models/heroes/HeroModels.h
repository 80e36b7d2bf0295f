#pragma once

#include "content/models/heroes/HandRig.h"
#include "game/runner/SuperHeroType.h"

namespace models {

/// How often each of a hero's two weapon parts can be upgraded.
inline constexpr int UpgradeSteps = 3;

/// The whole look of a hero. The hand and what it wears are in palm widths, its shots in world units.
struct HeroModel {
    engine::Color color;   ///< Of its trails and effects.
    engine::Color accent;  ///< Their second colour.
    kit::Shape crumb;      ///< What flies from its hits, about one unit across.
    HandPose rest, strike;
    kit::Shape hand;                                  ///< Each vertex in the space of its bone.
    std::array<kit::Shape, UpgradeSteps> armour;      ///< On the forearm; each step adds to the earlier ones.
    std::array<kit::Shape, UpgradeSteps + 1> weapon;  ///< On the hand; each step takes the place of the last.
    std::vector<kit::Shape> shots;                    ///< One, or one for each step of a weapon that is thrown.
    engine::Vec3 muzzle{0, 0, 1.9f};                  ///< Where shots leave, seen from the wrist.

    /// The hand at rest with its armour and weapon at these steps, in one piece.
    kit::Shape Dressed(int armourStep, int weaponStep) const;
};

/// A weapon's model at each of its steps.
inline std::array<kit::Shape, UpgradeSteps + 1> EachStep(const std::function<kit::Shape(int)>& modelAt) {
    return {modelAt(0), modelAt(1), modelAt(2), modelAt(3)};
}

/// The model of a roster entry, built when it is first asked for.
const HeroModel& Hero(SuperHeroType hero);

HeroModel Weblin();   ///< The knitter, who nets people in yarn.
HeroModel Gauntor();  ///< The geode golem.
HeroModel Ferrox();   ///< The magnet robot.
HeroModel Rakken();   ///< The jade dragon.
HeroModel Volter();   ///< The electrician, with a battery for a mallet.
HeroModel Brunt();    ///< The prize-fighting bull.
HeroModel Merculo();  ///< The juggler.
HeroModel Duskar();   ///< The evening moth.
HeroModel Aegisor();  ///< The sunflower knight.
HeroModel Tidor();    ///< The keeper of the reef.
HeroModel Mystaro();  ///< The stargazer.
HeroModel Glace();    ///< The glacier.
HeroModel Rokuren();  ///< The blossom swordsman.
HeroModel Onyxar();   ///< The volcano.
HeroModel Gomuro();   ///< The jelly sweet.

}  // namespace models
