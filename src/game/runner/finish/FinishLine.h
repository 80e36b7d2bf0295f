#pragma once

#include "engine/Core.h"

/// The end of the level's road: it stops the feed, clears away what drifts over it and greets the row with confetti.
class FinishLine : public engine::Component {
public:
    engine::List<engine::Ref<engine::SceneObject>> _confettis;

    void ShowConfettis();

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
