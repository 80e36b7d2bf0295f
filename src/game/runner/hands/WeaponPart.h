#pragma once

#include <string>

#include "engine/Core.h"

class HandDissolve;

/// A piece of a hand whose model follows the crystal in one merge slot.
class WeaponPart {
public:
    std::string GridId;                                       ///< The slot's cell.
    engine::List<engine::Ref<engine::SceneObject>> Upgrades;  ///< A model, or none, for each step; 0 is the bare look.
    engine::List<engine::Vec3> UpgradeScales;                 ///< The full size of each of the models.
    engine::Ref<engine::SceneObject> CurrentUpgrade;
    bool Cumulative = false;  ///< Earlier steps stay on show.
    bool skipScale = false;
    bool SkipUpgrades = false;
    bool skipDissolve = false;
    engine::List<engine::Ref<HandDissolve>> _handDissolve;  ///< By step; may be empty.

    void GetScales();
    /// Shows the model for the saved crystal, and grants hero experience for a level not seen before.
    void Reset(bool playAnimation);

private:
    void ShowNothing();
    void ShowUpTo(int lastStep, int step, float seconds);
    void ShowOnly(int step, float seconds);
    void SwapDissolves(int from, int to);
    void DissolveIn(int step);
    void Shrink(engine::SceneObject& model, float seconds) const;
    engine::Ref<HandDissolve> DissolveAt(int step) const;
};
