#pragma once

#include "engine/Core.h"

class HandSocket;
class HandUpgradePreviewArea;

/// Keeps the hands tab up to date. It stays active while that tab is hidden, since a win reads the experience bars to
/// see whether a hero is due.
class HandSwitchPanel : public engine::Component {
public:
    static inline engine::Ref<HandSwitchPanel> instance;

    engine::List<engine::Ref<HandSocket>> HandSockets;  ///< In the roster's order.
    engine::List<engine::Ref<HandUpgradePreviewArea>> HandUpgradePreviewAreas;
    engine::Ref<engine::SceneObject> handsPanel;

    /// The socket of the next hero to unlock, if there is one.
    engine::Ref<HandSocket> GetNext() const;
    /// Shows which heroes are unlocked and which is chosen.
    void RefreshSockets();
    void UnSelectAll();
    void CheckProgress();
    void CheckPreviewProgress();

    // For buttons.
    void LevelUpWeapon(int highestHero);
    void OpenHandPanel();
    void DelayedWin();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override { RefreshSockets(); }
    void OnFrame() override;
};
