#pragma once

#include "engine/Core.h"

class HandSocket;

/// The hands tab: one socket for each hero.
class HandSwitchPanel : public engine::Component {
public:
    static inline engine::Ref<HandSwitchPanel> instance;

    engine::List<engine::Ref<HandSocket>> HandSockets;

    /// The socket of the next hero to unlock, if there is one.
    engine::Ref<HandSocket> GetNext() const;
    /// Shows which heroes are unlocked and which is chosen.
    void RefreshSockets();
    void CheckProgress() {}
    void CheckPreviewProgress() {}

private:
    void OnCreate() override { instance = this; }
};
