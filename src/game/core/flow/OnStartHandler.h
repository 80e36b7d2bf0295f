#pragma once

#include "game/core/flow/EventManager.h"

/// Lets a scene react to the start of a run without a class of its own.
class OnStartHandler : public engine::Component {
public:
    engine::Event<> OnStart;

    void FireEvent() { OnStart.Raise(); }

private:
    void OnEnable() override { EventManager::OnClickStart.Join(this, &OnStartHandler::FireEvent); }
    void OnDisable() override { EventManager::OnClickStart.Leave(this, &OnStartHandler::FireEvent); }
};
