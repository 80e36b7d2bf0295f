#pragma once

#include "engine/Core.h"

namespace engine {
class VirtualCamera;
}

class IdlePlayer;

/// The idle prototype's switch from the city view to play. It is started by a control only.
class IdleGameManager : public engine::Component {
public:
    static inline engine::Ref<IdleGameManager> Instance;

    bool IsInGamePlayMode = false;  ///< The row moves only while it is set.
    engine::Ref<engine::VirtualCamera> IdleVcam, GameVcam;
    engine::Ref<engine::SceneObject> IdleCanvas;  ///< The city's interface.
    engine::Ref<::IdlePlayer> IdlePlayer;

    void StartGame();

private:
    void OnCreate() override { Instance = this; }
};
