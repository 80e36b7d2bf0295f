#pragma once

#include "engine/Core.h"

/// Developer keys that give the runner a gate's effect on demand, for trying things out and for recording footage:
/// Space adds a hand, F, G and H raise fire rate, range and damage, and the arrows up and down change the hero. Each
/// press is a gate to the runner, so within a second of another it is ignored.
class CheatMenu : public engine::Component {
public:
    static constexpr int StatStep = 50;

    bool EnableHeroButtons = true;
    bool _showHints = true;
    int _currentWeapon = 0;
    engine::Ref<engine::SceneObject> _hints;  ///< The key legend, shown while `_showHints` is set.

    /// Switches the hands to the hero of that number, kept within the roster; a hero that no gate leads to is skipped.
    void SetWeapon(int target);
    void SwitchHand(int index) { SetWeapon(index); }

private:
    void OnFrame() override;
};
