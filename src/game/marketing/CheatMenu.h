#pragma once

#include <array>

#include "engine/Core.h"
#include "game/runner/GateEnumType.h"

/// Keys that give the runner gate effects on demand, for trying things out and for recording: more hands, fire rate,
/// range, damage and another hero. Each press is a gate, so the row's one-second gate lock holds them back too.
class CheatMenu : public engine::Component {
public:
    /// The lines of the key legend, from the top.
    static constexpr std::array Hints{
        "Add Weapon: \t(Space)",
        "Fire / Range / Damage: \t(F / G / H)",
        "Change Weapons: \t(Arrow Up / Down)",
    };
    static constexpr int StatKeyCount = 50;  ///< What each stat key adds to its counter.

    bool EnableHeroButtons = false;  ///< The keys work only when set.
    bool _showHints = false;
    engine::Ref<engine::SceneObject> _legend;  ///< Shows the hints; its texts are the scene's.
    int _currentWeapon = 0;

    /// Turns the row into that hero, kept within the roster; a hero without a gate of its own changes nothing.
    void SetWeapon(int target);
    void SwitchHand(int index) { SetWeapon(index); }

private:
    void OnFrame() override;
    /// A stat key as a stat gate: the counter goes up, the row pulses and says over itself what it gained.
    void GiveStat(GateEnumType kind);
};
